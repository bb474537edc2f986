"""One run of the game binary, seen through the accessibility tree and driven
with real mouse clicks and key presses at the screen places of its controls."""

import os
import re
from dataclasses import dataclass

from control_places import PLACES
from harness import (
    GAME_BINARY_NAME,
    LEFT_BUTTON,
    MAIN_WINDOW_TITLE,
    RESULTS_WINDOW_TITLE,
    GameEnded,
    StepFailed,
    check,
    check_equal,
    wait_until,
)


@dataclass(frozen=True)
class Control:
    """What the accessibility tree tells about one widget, in screen pixels."""

    role: str
    text: str  # a label's or a board cell's text, a button's caption, a window's title
    description: str  # what the control is for, for screen readers
    x: int
    y: int
    width: int
    height: int
    showing: bool

    @property
    def centre(self):
        return self.x + self.width // 2, self.y + self.height // 2


def _client_origin(frame, controls):
    """The top-left corner of a window's client area, below its menu bar
    where it has one."""
    bars = [c for c in controls if c.role == "menu bar" and c.showing]
    return frame.x, bars[0].y + bars[0].height if bars else frame.y


def _hidden(role):
    """What stands in for a control where none shows at its place."""
    return Control(role=role, text="", description="", x=0, y=0, width=0, height=0,
                   showing=False)


def _walk(accessible):
    """The accessible's descendants."""
    pending = [accessible.get_child_at_index(i) for i in range(accessible.get_child_count())]
    while pending:
        child = pending.pop()
        yield child
        pending.extend(child.get_child_at_index(i) for i in range(child.get_child_count()))


# What a board cell's name says after its place, in either language, and
# the caption the cell shows for it.
_CAPTIONS_OF_NAMES = {
    "空き": "", "見えない": "", "印": "", "empty": "", "sees nobody": "", "marked": "",
    **dict(zip("ABCDE", "ＡＢＣＤＥ")), "slash mirror": "／", "backslash mirror": "＼",
}
_PLACE_END = re.compile("：|: ")
# The object names of the board's cells.
_BOARD_CELL = re.compile(r"bo\d{1,2}")


def shown_text(accessible):
    """What a control shows: a board cell's caption, read from its name
    after its place; every other control's name is its caption."""
    name = accessible.get_name() or ""
    if accessible.get_role_name() == "table cell":
        shown = _PLACE_END.split(name, maxsplit=1)[-1] if name else ""
        return _CAPTIONS_OF_NAMES.get(shown, shown)
    return name


def read_control(accessible, atspi):
    extents = accessible.get_extents(atspi.CoordType.SCREEN)
    return Control(
        role=accessible.get_role_name(),
        text=shown_text(accessible),
        description=accessible.get_description() or "",
        x=extents.x,
        y=extents.y,
        width=extents.width,
        height=extents.height,
        showing=accessible.get_state_set().contains(atspi.StateType.SHOWING),
    )


class Window:
    """A snapshot of a top-level window and every widget in it."""

    def __init__(self, accessible, atspi):
        self.frame = read_control(accessible, atspi)
        self.controls = [read_control(child, atspi) for child in _walk(accessible)]
        self.origin = _client_origin(self.frame, self.controls)

    @property
    def title(self):
        return self.frame.text

    def __getitem__(self, name):
        """The game window's control of that object name: the one showing at
        its place, else a hidden one without text."""
        role, left, top = PLACES[name]
        return self.at(left, top, role) or _hidden(role)

    def text(self, name):
        return self[name].text

    def at(self, left, top, role="label"):
        """The showing control of that role whose top-left corner lies at
        (left, top) in the window's client area (pixels at 100 %)."""
        for control in self.controls:
            if (control.role == role and control.showing
                    and control.x - self.origin[0] == left and control.y - self.origin[1] == top):
                return control
        return None

    def shown(self, role, text):
        """The showing controls of that role and text."""
        return [c for c in self.controls if c.showing and c.role == role and c.text == text]


class Game:
    """The game started from its own directory, on the session's display."""

    def __init__(self, session, directory, launcher=(), arguments=(), language=None,
                 title=MAIN_WINDOW_TITLE):
        """`language` the first of the interface languages (LANGUAGE), `title`
        the game window's title in it."""
        self.session = session
        self.directory = directory
        self.title = title
        env = dict(session.env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        if language:
            env["LANGUAGE"] = language
        self.process = session.start(
            [*launcher, os.path.join(directory, GAME_BINARY_NAME), *arguments], env=env,
            cwd=directory
        )
        self.wait_for_window(title)
        # The game window's widgets live as long as the game: each is found
        # once and read on its own after that, instead of walking the whole
        # tree for every look.
        self._found = {}
        top = wait_until(lambda: self._main_accessible(), "the game window's accessible")
        self._menu_items = {a.get_name(): a for a in _walk(top)
                            if a.get_role_name() == "menu item"}
        self._find_shown_controls()

    # -- reading --------------------------------------------------------------

    def _application(self):
        desktop = self.session.atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            application = desktop.get_child_at_index(i)
            if application is not None and application.get_process_id() == self.process.pid:
                application.set_cache_mask(self.session.atspi.Cache.NONE)
                return application
        return None

    def _check_alive(self):
        code = self.process.poll()
        if code is not None:
            raise GameEnded(f"the game ended with exit code {code}")

    def _top_levels(self):
        """The accessibles of the game's showing top-level windows."""
        self._check_alive()
        application = self._application()
        if application is None:
            return []
        showing = self.session.atspi.StateType.SHOWING
        tops = (application.get_child_at_index(i) for i in range(application.get_child_count()))
        return [top for top in tops if top.get_state_set().contains(showing)]

    def windows(self):
        return [Window(top, self.session.atspi) for top in self._top_levels()]

    def window(self, title):
        for top in self._top_levels():
            if top.get_name() == title:
                return Window(top, self.session.atspi)
        return None

    def _main_accessible(self):
        for top in self._top_levels():
            if top.get_name() == self.title:
                return top
        return None

    def main_accessible(self):
        """The game window's accessible, to walk it as a screen reader does."""
        top = self._main_accessible()
        check(top is not None, "the game window is not shown")
        return top

    def _find_shown_controls(self):
        """Notes the accessible of every object name whose place now shows a
        control of its role."""
        top = self.main_accessible()
        found = [(a, read_control(a, self.session.atspi)) for a in _walk(top)]
        left, top_edge = _client_origin(read_control(top, self.session.atspi),
                                        [c for _, c in found])
        at_place = {(c.role, c.x - left, c.y - top_edge): a for a, c in found if c.showing}
        for name, place in PLACES.items():
            if name not in self._found and place in at_place:
                self._found[name] = at_place[place]

    def _board_cell(self, name):
        """A board cell's accessible, by its row and column in the board's
        table, wherever the window's size has put it."""
        number = int(name.removeprefix("bo"))
        x, y = divmod(number, 10)
        table = next((a for a in _walk(self.main_accessible()) if a.get_role_name() == "table"),
                     None)
        return table.get_accessible_at(9 - y, x) if table is not None else None

    def _accessible(self, name):
        self._check_alive()
        if name not in self._found:
            self._find_shown_controls()
        if name not in self._found and _BOARD_CELL.fullmatch(name):
            found = self._board_cell(name)
            if found is not None:
                self._found[name] = found
        if name not in self._found:
            raise StepFailed(f"the game window shows no control {name!r}")
        return self._found[name]

    def _read(self, name, reading):
        """reading(the control's accessible); the board makes the cursor's
        cell anew to have a screen reader say it again, which ends the
        accessible found before: the cell is then found again."""
        from gi.repository import GLib
        try:
            return reading(self._accessible(name))
        except GLib.Error:
            self._found.pop(name, None)
            return reading(self._accessible(name))

    def control(self, name):
        """A fresh reading of one control of the game window, by its object name."""
        return self._read(name, lambda accessible: read_control(accessible, self.session.atspi))

    def text(self, name):
        return self._read(name, shown_text)

    def checked_controls(self, names):
        """Which of the named controls of the game window are checked."""
        checked = self.session.atspi.StateType.CHECKED
        return [name for name in names
                if self._accessible(name).get_state_set().contains(checked)]

    def checked_menu_items(self, items):
        """Which of the named menu items carry the check mark."""
        checked = self.session.atspi.StateType.CHECKED
        return [item for item in items
                if self._menu_items[item].get_state_set().contains(checked)]

    def wait_for_window(self, title):
        return wait_until(lambda: self.window(title), f"the window {title!r}")

    def wait_for_window_gone(self, title):
        wait_until(lambda: self.window(title) is None, f"the window {title!r} to close")

    def main(self):
        window = self.window(self.title)
        check(window is not None, "the game window is not shown")
        return window

    def wait_for_text(self, name, expected):
        """Waits until the game window's control shows the expected text."""
        wait_until(lambda: self.text(name) == expected,
                   f"{name} to show {expected!r}")

    # -- pressing -------------------------------------------------------------

    def click_control(self, control, button=LEFT_BUTTON):
        check(control.showing, f"{control.text or control.role!r} is not shown")
        self.session.click(*control.centre, button=button)

    def click(self, name, button=LEFT_BUTTON):
        self.click_control(self.control(name), button)

    def click_cell(self, x, y, button=LEFT_BUTTON):
        self.click(f"bo{10 * x + y}", button)

    def choose_menu_item(self, menu, item):
        """Opens the menu bar's menu and clicks its item, as a player would."""
        bar_entry = wait_until(lambda: _one(self.main().shown("menu item", menu)),
                               f"the menu {menu!r} in the menu bar")
        self.session.click(*bar_entry.centre)
        entry = wait_until(lambda: self._shown_menu_item(item), f"the menu item {item!r}")
        self.session.click(*entry.centre)

    def _shown_menu_item(self, item):
        # The open menu may be a window of its own or a part of the game window.
        for window in self.windows():
            entry = _one(window.shown("menu item", item))
            if entry is not None:
                return entry
        return None

    # -- message boxes and the results window ---------------------------------

    def wait_for_message(self, title):
        """The modal message box of that title, and the texts of its labels."""
        box = self.wait_for_window(title)
        texts = [c.text for c in box.controls if c.showing and c.role == "label" and c.text]
        return box, texts

    def answer_message(self, title, expected_text, button="OK"):
        box, texts = self.wait_for_message(title)
        check(expected_text in texts,
              f"the {title!r} box shows {texts!r}, not {expected_text!r}")
        self.click_control(_only(box.shown("push button", button), f"{button} in {title!r}"))
        self.wait_for_window_gone(title)

    def results_window(self):
        return self.wait_for_window(RESULTS_WINDOW_TITLE)

    def quit(self):
        """Ends the game with its own button and checks that it ended cleanly."""
        self.click("owari")
        try:
            code = self.process.wait(timeout=60)
        except Exception:
            raise StepFailed("the game did not end after 終了") from None
        check_equal(code, 0, "the game's exit code after 終了")


def _one(controls):
    return controls[0] if len(controls) == 1 else None


def _only(controls, what):
    check(len(controls) == 1, f"expected one {what}, found {len(controls)}")
    return controls[0]
