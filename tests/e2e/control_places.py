"""Where the game window's controls stand at 100 %. Qt 6.4's accessibility
bridge tells neither a control's object name nor an id, and the descriptions
are texts for screen readers, so a control is found by its role and the
top-left corner of its place in the client area instead.
The board's cells are the cells of a table, headed by the row and column
numbers."""

# The board's template cell, bo0, and the cells' pitch: a cell's size and the gap.
_TEMPLATE_LEFT, _TEMPLATE_TOP, _PITCH = 32, 288, 28
_PALETTE_TOP, _PALETTE_STEP = 56, 35

PLACES = {
    "kaisi": ("push button", 8, 8),
    "hyouka": ("push button", 96, 8),
    "sakusei": ("push button", 144, 8),
    "itiran": ("push button", 192, 8),
    "owari": ("push button", 240, 8),
    "jikan": ("label", 320, 8),
    "Label1": ("label", 368, 32),
    "Label2": ("label", 408, 32),
}
for _i in range(8):
    _top = _PALETTE_TOP + _PALETTE_STEP * _i
    PLACES[f"kigou{_i}"] = ("radio button", 320, _top)
    PLACES[f"kix{_i}"] = ("label", 360, _top)
    PLACES[f"kiy{_i}"] = ("label", 400, _top)
    # The row numbers stand left of the rows, the column numbers below the columns.
    PLACES[f"tsu{_i}"] = ("table row header", 10, 264 - _PITCH * _i)
    PLACES[f"ysu{_i}"] = ("table column header", 66 + _PITCH * _i, 320)
# Cell (x, y), "bo" followed by 10 x + y, stands x pitches right of the
# template and y pitches above it; the template is cell (0, 0).
for _x in range(10):
    for _y in range(10):
        PLACES[f"bo{10 * _x + _y}"] = ("table cell", _TEMPLATE_LEFT + _PITCH * _x,
                                       _TEMPLATE_TOP - _PITCH * _y)
