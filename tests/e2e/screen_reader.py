"""What a screen reader finds of the board and hears from the game: the board's
table, the names its cells should have in each language, the cursor's keys,
and a listener on the accessibility bus."""

from game import read_control
from harness import check, check_equal, wait_until

# A cell's name in each language: its place, then what it shows.
_WORDS = {
    "ja": {"inner": "横 {x}、縦 {y}：{shown}", "empty": "空き", "nobody": "見えない",
           "bottom": "下の {n}：{shown}", "top": "上の {n}：{shown}",
           "left": "左の {n}：{shown}", "right": "右の {n}：{shown}"},
    "en": {"inner": "x {x}, y {y}: {shown}", "empty": "empty", "nobody": "sees nobody",
           "bottom": "bottom {n}: {shown}", "top": "top {n}: {shown}",
           "left": "left {n}: {shown}", "right": "right {n}: {shown}"},
}
# English names the board's symbols in plain letters and words.
_PLAIN = {**dict(zip("ＡＢＣＤＥ", "ABCDE")), "／": "slash mirror", "＼": "backslash mirror"}


def heard_name(language, x, y, caption):
    """The name of cell (x, y) showing `caption`; a corner has none."""
    words = _WORDS[language]
    shown = _PLAIN.get(caption, caption) if language == "en" else caption
    if x in (0, 9) and y in (0, 9):
        return ""
    if 1 <= x <= 8 and 1 <= y <= 8:
        return words["inner"].format(x=x, y=y, shown=shown or words["empty"])
    shown = shown or words["nobody"]
    if y == 0:
        return words["bottom"].format(n=x, shown=shown)
    if y == 9:
        return words["top"].format(n=x, shown=shown)
    return words["left" if x == 0 else "right"].format(n=y, shown=shown)


def table_place(x, y):
    """The row and column of cell (x, y) in the board's table: row 0 on top."""
    return 9 - y, x


def board_table(game):
    """The board's accessible, the one table of the game window."""
    pending = [game.main_accessible()]
    while pending:
        accessible = pending.pop()
        if accessible.get_role_name() == "table":
            return accessible
        pending.extend(accessible.get_child_at_index(i)
                       for i in range(accessible.get_child_count()))
    check(False, "the game window shows no table")
    return None


def cursor_keys(start, target):
    """The arrow keys that move the cursor from one cell to another through
    the inner cells: across first, then up or down."""
    (x, y), (to_x, to_y) = start, target
    keys = ["Right" if to_x > x else "Left"] * abs(to_x - x)
    return keys + ["Up" if to_y > y else "Down"] * abs(to_y - y)


def cursor_path(start, keys):
    """The cells the cursor stands on after each of the keys."""
    steps = {"Right": (1, 0), "Left": (-1, 0), "Up": (0, 1), "Down": (0, -1)}
    (x, y), path = start, []
    for key in keys:
        x, y = x + steps[key][0], y + steps[key][1]
        path.append((x, y))
    return path


class Heard:
    """One event as a screen reader gets it: what it is, and the name and
    states of its source at that moment."""

    def __init__(self, event, atspi):
        self.type = event.type
        self.detail = event.detail1
        self.source = event.source
        self.name = event.source.get_name() or ""
        states = event.source.get_state_set()
        self.focused = states.contains(atspi.StateType.FOCUSED)
        self.selected = states.contains(atspi.StateType.SELECTED)

    def __repr__(self):
        return f"{self.type}({self.detail}) {self.name!r}"


class KeyPressed:
    """A key press as a screen reader's keystroke listener gets it."""

    type = "key-pressed"

    def __init__(self, device_event):
        self.key = device_event.event_string

    def __repr__(self):
        return f"{self.type} {self.key!r}"


# A screen reader listens to the keys under every combination of the eight
# modifiers, so that a held Num Lock changes nothing.
_ALL_MODIFIER_MASKS = range(256)


class Listener:
    """Listens on the accessibility bus for the events a screen reader
    follows: the focus, names and the selection of the game's objects, and,
    between start_hearing_keys() and stop_hearing_keys(), every key press,
    with a synchronous keystroke listener as a screen reader has, which the
    game asks before it acts on the key. All are kept in the order they
    came."""

    EVENTS = ("focus:", "object:state-changed:focused", "object:state-changed:selected",
              "object:property-change:accessible-name")

    def __init__(self, session):
        from gi.repository import GLib

        self._atspi = session.atspi
        self._context = GLib.MainContext.default()
        self.events = []
        self._listener = session.atspi.EventListener.new(self._hear)
        for kind in self.EVENTS:
            self._listener.register(kind)
        self._keys = session.atspi.DeviceListener.new(self._hear_key)

    def start_hearing_keys(self):
        atspi = self._atspi
        for mask in _ALL_MODIFIER_MASKS:
            atspi.register_keystroke_listener(
                self._keys, None, mask, 1 << int(atspi.EventType.KEY_PRESSED_EVENT),
                atspi.KeyListenerSyncType.SYNCHRONOUS | atspi.KeyListenerSyncType.CANCONSUME)

    def stop_hearing_keys(self):
        """Stops listening to keys and answers every key the game still asks
        about: Qt's bridge keeps a copy of each key event until the listener
        answers, and loses those still waiting when the game ends."""
        atspi = self._atspi
        for mask in _ALL_MODIFIER_MASKS:
            atspi.deregister_keystroke_listener(
                self._keys, None, mask, 1 << int(atspi.EventType.KEY_PRESSED_EVENT))
        self._take_delivered()

    def _hear(self, event):
        self.events.append(Heard(event, self._atspi))

    def _hear_key(self, device_event):
        self.events.append(KeyPressed(device_event))
        return False  # the key goes on to the game

    def _take_delivered(self):
        while self._context.iteration(False):
            pass

    def clear(self):
        self._take_delivered()
        self.events.clear()

    def hear(self, wanted, what):
        """Waits for an event for which wanted(event) holds, and returns it."""
        def found():
            self._take_delivered()
            return next((event for event in self.events if wanted(event)), None)
        return wait_until(found, what)

    def hear_key_before(self, key, later):
        """Waits for the press of `key` and for an event for which later(event)
        holds, and checks that the press came first. Returns that event."""
        pressed = self.hear(lambda e: e.type == "key-pressed" and e.key == key,
                            f"the press of {key!r} (heard: {self.events})")
        following = self.hear(later, f"what {key!r} does (heard: {self.events})")
        check(self.events.index(pressed) < self.events.index(following),
              f"{following!r} came before the press of {key!r}: {self.events}")
        return following

    def hear_focus(self, name):
        heard = self.hear(lambda e: e.type == "focus:" and e.name == name,
                          f"the focus on {name!r} (heard: {self.events})")
        check(heard.focused, f"{name!r} took the focus without being focused")
        return heard

    def wait_until_the_game_listens(self):
        """The game learns of the listener's events a moment after they are
        registered, all of them each time; a name change of the running clock,
        the last kind registered, shows that it has."""
        self.hear(lambda e: e.type == "object:property-change:accessible-name"
                  and e.name.startswith("Time: "), "the clock's ticking")


def check_table(session, game, table, language):
    """The table's 10 rows and 10 columns, every cell at its place with
    its caption as its text and its name in `language`, the corners hidden,
    the child indexes agreeing with rows and columns; and the row and column
    numbers as headers. Returns the captions {(x, y): caption}."""
    atspi = session.atspi
    check_equal((table.get_n_rows(), table.get_n_columns()), (10, 10),
                "the table's rows and columns")
    window = game.main()
    captions = {}
    for x in range(10):
        for y in range(10):
            row, column = table_place(x, y)
            cell = table.get_accessible_at(row, column)
            shown = read_control(cell, atspi)
            check_equal(shown.role, "table cell", f"the role of cell ({x}, {y})")
            if x in (0, 9) and y in (0, 9):
                check(not shown.showing, f"the corner ({x}, {y}) is shown")
            else:
                check_equal(shown, window[f"bo{10 * x + y}"],
                            f"the table's cell at row {row}, column {column}")
            check_equal(cell.get_name(), heard_name(language, x, y, shown.text),
                        f"the name of cell ({x}, {y})")
            index = 10 * row + column
            check_equal((table.get_index_at(row, column), cell.get_index_in_parent(),
                         table.get_row_at_index(index), table.get_column_at_index(index)),
                        (index, index, row, column), f"the indexes of cell ({x}, {y})")
            captions[(x, y)] = shown.text
    for line in range(10):
        number = 9 - line  # the row's y, the column's x is `line`
        row_header, column_header = table.get_row_header(line), table.get_column_header(line)
        for header, name, numbered in (
                (row_header, f"tsu{number - 1}", 1 <= number <= 8),
                (column_header, f"ysu{line - 1}", 1 <= line <= 8)):
            if not numbered:
                check(header is None, f"{header and header.get_name()!r} heads line {line}")
                continue
            check(header is not None, f"no header where {name} stands")
            check_equal(read_control(header, atspi), window[name], name)
    return captions
