"""An independent tracer of the lines of sight, and a search for placements of
the five persons that reproduce a set of views.

A board is a dict {(x, y): symbol} of its inner cells (1..8 each, y upward);
symbols are "Ａ".."Ｅ", "／" and "＼", and empty cells are left out.
"""

import itertools

PERSONS = "ＡＢＣＤＥ"
RISING_MIRROR = "／"
FALLING_MIRROR = "＼"


def viewing_cells():
    """Each viewing cell with the first inner cell and the step of its line."""
    for y in range(1, 9):
        yield (0, y), (1, y), (1, 0)
        yield (9, y), (8, y), (-1, 0)
    for x in range(1, 9):
        yield (x, 0), (x, 1), (0, 1)
        yield (x, 9), (x, 8), (0, -1)


def _line(board, start, direction):
    """The cells a line passes, the last one the person it ends at or the
    viewing cell it leaves the grid by; and that person ("" when it leaves)."""
    (x, y), (dx, dy) = start, direction
    passed = []
    while 1 <= x <= 8 and 1 <= y <= 8:
        passed.append((x, y))
        symbol = board.get((x, y), "")
        if symbol and symbol in PERSONS:
            return passed, symbol
        if symbol == RISING_MIRROR:
            dx, dy = dy, dx
        elif symbol == FALLING_MIRROR:
            dx, dy = -dy, -dx
        x, y = x + dx, y + dy
    return passed + [(x, y)], ""


def walk(board, start, direction):
    """The cells a line passes, up to and including the person it ends at,
    and that person ("" when the line leaves the grid)."""
    cells, seen = _line(board, start, direction)
    return (cells if seen else cells[:-1]), seen


def lit_cells(board, viewing_cell):
    """The cells lit for a viewing cell: itself and every cell its line passes
    and ends on."""
    start, step = next((s, d) for cell, s, d in viewing_cells() if cell == viewing_cell)
    return {viewing_cell, *_line(board, start, step)[0]}


def views(board):
    """{viewing cell: person seen, or ""} for all 32 viewing cells."""
    return {cell: walk(board, start, step)[1] for cell, start, step in viewing_cells()}


def find_placement(mirrors, target_views):
    """Cells for the five persons among the mirrors such that the board shows
    target_views, or None. A person seen from some viewing cell stands on
    each of those lines; a person seen from none stands where no line reaches."""
    empty_board_lines = {
        cell: walk(mirrors, start, step)[0] for cell, start, step in viewing_cells()
    }
    free = {(x, y) for x in range(1, 9) for y in range(1, 9)} - set(mirrors)
    for cell, seen in target_views.items():
        if seen == "":
            free -= set(empty_board_lines[cell])

    seen_persons = sorted({p for p in target_views.values() if p})
    candidates = []
    for person in seen_persons:
        cells = set(free)
        for cell, seen in target_views.items():
            if seen == person:
                cells &= set(empty_board_lines[cell])
        candidates.append(sorted(cells))

    hidden_persons = [p for p in PERSONS if p not in seen_persons]
    for chosen in itertools.product(*candidates):
        if len(set(chosen)) != len(chosen):
            continue
        board = dict(mirrors)
        board.update(zip(chosen, seen_persons))
        if views(board) != target_views:
            continue
        reached = set()
        for _, start, step in viewing_cells():
            reached.update(walk(board, start, step)[0])
        hideouts = sorted(free - reached - set(chosen))
        if len(hideouts) >= len(hidden_persons):
            board.update(zip(hideouts, hidden_persons))
            return {cell: s for cell, s in board.items() if s in PERSONS}
    return None
