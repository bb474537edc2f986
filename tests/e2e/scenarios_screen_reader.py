"""The game as a screen reader meets it: the board a table of named cells, the
keyboard cursor its focus, and a whole game played from the keyboard alone
with every step heard, in Japanese and in English."""

import play
from game import Game
from harness import check, check_equal, fresh_game_directory, step, wait_until
from scenarios_hint import HINT_TITLE, NOT_RANKED_TEXT, NOT_RANKED_TITLE
from screen_reader import (
    Listener,
    board_table,
    check_table,
    cursor_keys,
    cursor_path,
    heard_name,
    table_place,
)
from sight import PERSONS, find_placement, lit_cells, viewing_cells

ENGLISH_TITLE = "Sorarito 1a (Tavin)"
CURSOR_START = (1, 8)  # the cursor's cell before the first arrow key shows it
ANSWER_COUNT_TITLE = "答えの数"


class Player:
    """A player at the keyboard, hearing what the listener hears."""

    def __init__(self, session, game, language):
        self.session = session
        self.game = game
        self.language = language
        self.listener = Listener(session)
        self.cursor = CURSOR_START
        self.captions = {}

    def press(self, key):
        self.listener.clear()
        self.session.press_key(key)

    def name(self, cell):
        return heard_name(self.language, *cell, self.captions[cell])

    def move_cursor(self, keys):
        """Presses each arrow key and hears the focus come to the cell the
        cursor moves onto."""
        for key, cell in zip(keys, cursor_path(self.cursor, keys)):
            self.press(key)
            self.listener.hear_focus(self.name(cell))
            self.cursor = cell

    def place(self, person, cell):
        """Goes to the cell, chooses the person with its letter key and places
        it with Space, hearing the cell come as the focus again by its new
        name."""
        self.move_cursor(cursor_keys(self.cursor, cell))
        self.press("abcde"[PERSONS.index(person)])
        self.press("space")
        self.captions[cell] = person
        self.listener.hear_focus(self.name(cell))

    def read_box(self, title):
        """The texts of the message box that opened, which it then closes with
        Enter. The keyboard goes to the box and back to the game window, as a
        window manager gives it."""
        _, texts = self.game.wait_for_message(title)
        self.session.focus_window(title)
        self.session.press_key("Return")
        self.game.wait_for_window_gone(title)
        self.session.focus_window(self.game.title)
        return texts

    def open_menu_item(self, keys, item):
        """F10 opens the menus; the keys go to the item, heard as the focus."""
        self.press("F10")
        for key in keys:
            self.press(key)
        self.listener.hear_focus(item)
        self.press("Return")


def start_by_keyboard(session, game):
    """Gives the keyboard to the game window and starts a puzzle with F2;
    returns its mirrors once shown."""
    session.focus_window(game.title)
    session.press_key("F2")
    return wait_until(lambda: play.shown_inner_cells(game) or None, "the puzzle's mirrors")


def check_selection(player, table, cells, selected):
    """The cells' selection was heard to change to `selected`, and the table's
    selected cells are those cells, or none."""
    for cell in cells:
        player.listener.hear(lambda e, name=player.name(cell): (
            e.type == "object:state-changed:selected" and e.detail == int(selected)
            and e.name == name), f"the selection of {cell} turning {selected}")
    found = {(x, y) for x in range(10) for y in range(10)
             if table.get_accessible_at(*table_place(x, y)).get_state_set().contains(
                 player.session.atspi.StateType.SELECTED)}
    check_equal(found, cells if selected else set(), "the selected cells")


def scenario_screen_reader(session, binary):
    directory = fresh_game_directory(session, binary, "screen-reader")
    with step("starting the game, and a puzzle with F2"):
        game = Game(session, directory)
        mirrors = start_by_keyboard(session, game)
        player = Player(session, game, "ja")
    with step("the board as a table: its cells' captions, places and names, and its headers"):
        table = board_table(game)
        player.captions = check_table(session, game, table, "ja")
    with step("a focus event naming the cell for each arrow key"):
        player.listener.wait_until_the_game_listens()
        player.move_cursor(["Right", "Down", "Left", "Up"])
        check_equal(player.cursor, CURSOR_START, "the cursor after a round")
    with step("a board key reaches the accessibility layer before the board acts on it"):
        player.listener.start_hearing_keys()
        moved_to = cursor_path(player.cursor, ["Right"])[0]
        player.press("Right")
        player.listener.hear_key_before("Right", lambda e: e.type == "focus:"
                                        and e.name == player.name(moved_to))
        player.cursor = moved_to
        player.press("a")
        player.listener.hear(lambda e: e.type == "key-pressed" and e.key == "a",
                             "the press of 'a'")
        player.move_cursor(["Left"])
        player.listener.stop_hearing_keys()
    with step("the cursor on a viewing cell: its line's cells are selected while lit"):
        player.move_cursor(["Up"])
        lit = lit_cells(mirrors, player.cursor)
        check_selection(player, table, lit, True)
        player.move_cursor(["Down"])
        check_selection(player, table, lit, False)
    with step("H: the hint, heard in its box"):
        player.press("h")
        texts = player.read_box(HINT_TITLE)
        check(any(texts), f"the hint's box says nothing: {texts!r}")
    with step("the answer count from the edit menu, heard in its box"):
        # From "ゲーム" past "レベル" and "評価" to "編集", whose first item
        # that can be chosen is the answer count.
        player.open_menu_item(["Right", "Right", "Right"], ANSWER_COUNT_TITLE)
        texts = player.read_box(ANSWER_COUNT_TITLE)
        check(any("この問題の答えは" in text for text in texts), f"the box says {texts!r}")
    with step("placing the persons from the keyboard, each heard"):
        shown_views = {cell: player.captions[cell] for cell, _, _ in viewing_cells()}
        placement = find_placement(mirrors, shown_views)
        check(placement is not None, "no placement gives the views")
        for cell, person in sorted(placement.items(), key=lambda item: item[1]):
            player.place(person, cell)
    with step("Ctrl+Enter: the check, heard in its boxes"):
        player.press("ctrl+Return")
        check(play.RIGHT_ANSWER_TEXT in player.read_box(play.RIGHT_ANSWER_TITLE),
              "the right answer's box")
        check(NOT_RANKED_TEXT in player.read_box(NOT_RANKED_TITLE), "the hint's time's box")
    with step("ending the game from the menu: Up goes to its last item"):
        player.open_menu_item(["Up"], "終了")
        check_equal(game.process.wait(timeout=60), 0, "the game's exit code")


def scenario_screen_reader_english(session, binary):
    directory = fresh_game_directory(session, binary, "screen-reader-english")
    with step("starting the game in English, and a puzzle with F2"):
        game = Game(session, directory, language="en", title=ENGLISH_TITLE)
        mirrors = start_by_keyboard(session, game)
        player = Player(session, game, "en")
    with step("the board's cells named in English"):
        player.captions = check_table(session, game, board_table(game), "en")
    with step("the cursor's cells and a placed person heard in English"):
        player.listener.wait_until_the_game_listens()
        free = next((x, y) for y in range(8, 0, -1) for x in range(2, 9)
                    if (x, y) not in mirrors)
        player.move_cursor(["Right"])
        player.place("Ａ", free)
    with step("ending the game"):
        game.quit()

