"""The game played by ear with the Orca screen reader: each key's effect as
Orca says it, read from its debug log, in Japanese and in English."""

import itertools
import re

import play
from game import Game
from harness import check, check_equal, fresh_game_directory, step, wait_until
from orca_speech import Orca, orca_word
from scenarios_screen_reader import CURSOR_START, ENGLISH_TITLE
from screen_reader import cursor_keys, cursor_path, heard_name
from sight import PERSONS, find_placement, views

_TITLE = "ソラリト１a (Tavin)"
# The table's name, which Orca says before its size, and what the game says
# of F2's puzzle.
_BOARD = {"ja": "盤", "en": "Board"}
_NEW_PUZZLE = {"ja": "新しい問題（初級）", "en": "New puzzle (Easy)"}


class Listener:
    """A player at the keyboard who hears Orca."""

    def __init__(self, session, orca, language):
        self.session = session
        self.orca = orca
        self.language = language
        self.cursor = CURSOR_START
        self.mirrors = {}
        self.placed = {}  # the persons placed, by cell
        self.chosen = PERSONS[0]  # a new puzzle chooses Ａ

    def name(self, cell, caption=None):
        shown = self.board.get(cell, "") if caption is None else caption
        return heard_name(self.language, *cell, shown)

    @property
    def board(self):
        """The inner cells' symbols as the player left them."""
        return {**self.mirrors, **self.placed}

    def press(self, key):
        self.orca.skip_what_was_said()
        self.session.press_key(key)

    def hear(self, text):
        return self.orca.hear_said(text)

    def move_right(self):
        """Presses Right and hears the new cell's name."""
        self.cursor = cursor_path(self.cursor, ["Right"])[0]
        self.press("Right")
        return self.hear(self.name(self.cursor))

    def go_to(self, cell):
        """Moves the cursor to the inner cell by arrow keys, hearing its name
        (after a whole row, when the cursor goes up or down)."""
        keys = cursor_keys(self.cursor, cell)
        if not keys:
            return
        self.orca.skip_what_was_said()
        for key in keys:
            self.session.press_key(key)
        self.cursor = cell
        self.hear(self.name(cell))

    def choose(self, person):
        if person != self.chosen:
            self.press("abcde"[PERSONS.index(person)])
            self.hear(_CHOSEN[self.language].format(person=_LETTER[self.language][person]))
            self.chosen = person

    def place(self, person, cell):
        """Goes to the cell, chooses the person and places it with Space,
        hearing the cell's new name; a person placed again leaves its old
        cell."""
        self.go_to(cell)
        self.choose(person)
        self.press("space")
        self.placed = {at: shown for at, shown in self.placed.items() if shown != person}
        self.placed[cell] = person
        self.hear(self.name(cell))

    def take_off(self, cell):
        """Goes to the cell and takes its person off with Delete."""
        self.go_to(cell)
        self.press("Delete")
        del self.placed[cell]
        self.hear(self.name(cell))

    def hear_window(self, game, titled, labels=True):
        """Gives the keyboard to the game's new window, whose title
        titled(title) accepts, as a window manager would; hears Orca say its
        title and, with `labels`, every text of its labels, since the last
        key. Returns the title and the texts."""
        found = wait_until(lambda: next((w for w in game.windows() if titled(w.title)), None),
                           "the new window")
        texts = [c.text for c in found.controls if c.showing and c.role == "label" and c.text]
        self.session.focus_window(found.title)
        self.orca.hear(lambda said: found.title in said, f"the title {found.title!r}")
        for text in texts if labels else ():
            flat = " ".join(text.split())
            self.orca.hear(lambda said, flat=flat: flat in " ".join(said.split()), repr(text))
        return found.title, texts

    def read_box(self, game):
        """Hears the message box that opened, then closes it with Enter."""
        title, texts = self.hear_window(game, lambda title: title != game.title)
        self.press("Return")
        game.wait_for_window_gone(title)
        self.session.focus_window(game.title)
        return texts

    def hear_no_other_cell(self, said, cell):
        """Of the cells, Orca named only `cell` in `said`."""
        others = {heard_name(self.language, x, y, caption)
                  for x in range(10) for y in range(10) for caption in ("", "／", "＼", *PERSONS)
                  if (x, y) != cell} - {""}
        spoken = [line for line in said if line.rstrip(". ") in others]
        check(not spoken, f"Orca named other cells too: {spoken!r}")


def play_by_ear(session, binary, language, title):
    directory = fresh_game_directory(session, binary, f"orca-{language}")
    with step("Orca, then the game: its title, the board, a named table, and F2's puzzle"):
        orca = Orca(session, language)
        game = Game(session, directory, language=language, title=title)
        player = Listener(session, orca, language)
        orca.skip_what_was_said()
        session.focus_window(title)
        orca.hear(lambda said: said.startswith(title), f"the title {title!r}")
        player.hear(_BOARD[language])
        # Orca reads the cursor's row as it enters the table.
        player.hear(player.name(CURSOR_START, ""))
        player.press("F2")
        player.hear(_NEW_PUZZLE[language])
        player.mirrors = wait_until(lambda: play.shown_inner_cells(game) or None,
                                    "the puzzle's mirrors")
        player.hear(player.name(CURSOR_START))
    with step("Right, twice: each new cell's name once, no other cell's"):
        player.move_right()
        said = player.move_right()
        player.hear_no_other_cell(said, player.cursor)
        while player.cursor in player.mirrors:
            player.move_right()
        free = player.cursor
    with step("B: the choice said, and Ｂ's palette button alone checked"):
        player.choose("Ｂ")
        check_equal(game.checked_controls([f"kigou{i}" for i in range(5)]), ["kigou1"],
                    "the checked palette buttons")
    with step("Space: the person placed, heard by the cell's new name"):
        player.press("space")
        player.hear(player.name(free, "Ｂ"))
    with step("Ctrl+Z: the placement undone; Ctrl+Y: done again"):
        player.press("ctrl+z")
        player.hear(player.name(free, ""))
        player.press("ctrl+y")
        player.hear(player.name(free, "Ｂ"))
    with step("Delete: the person taken off"):
        player.press("Delete")
        player.hear(player.name(free, ""))
    with step("X: the cell's mark, in its name; X again: the mark gone"):
        player.press("x")
        player.hear(player.name(free).replace(*_EMPTY_TO_MARKED[language]))
        player.press("x")
        player.hear(player.name(free, ""))
    with step("Up onto the top viewing cell, then L: its line of sight to where it ends"):
        player.cursor = cursor_path(player.cursor, ["Up"])[0]
        player.press("Up")
        player.hear(player.name(player.cursor, shown_view(game, player.cursor)))
        player.press("l")
        start, end = _LINE[language]
        top = start.format(n=player.cursor[0])
        line = orca.hear(lambda said: top in said, f"the line from {top!r}")[-1].rstrip(". ")
        check(end.search(line), f"the line ends so: {line!r}")
    with step("T: the clock's time"):
        player.press("t")
        time = orca.hear(lambda said: _TIME[language].search(said.rstrip(". ")), "the time")[-1]
        minutes, seconds = map(int, _TIME[language].search(time.rstrip(". ")).groups())
        check(60 * minutes + seconds <= play.clock_seconds(game),
              f"Orca said {time!r}, later than the clock")
    with step("H: the hint's box, read in full"):
        player.press("h")
        check(player.read_box(game), "the hint's box says nothing")
    with step("F2 with the cursor shown: the new puzzle, then the cursor's cell"):
        player.press("F2")
        player.hear(_NEW_PUZZLE[language])
        player.placed, player.chosen = {}, PERSONS[0]
        player.mirrors = play.shown_inner_cells(game)
        player.hear(player.name(player.cursor, shown_view(game, player.cursor)))
    solve_by_ear(game, player)
    walk_the_menus(player)
    with step("ending the game"):
        game.quit()


def walk_the_menus(player):
    start, level, easy = _MENU_WORDS[player.language]
    with step("F10, Down: the first item with its key"):
        player.press("F10")
        player.press("Down")
        player.hear(f"{start} F2")
    with step("Right: the next menu's name, then its first item, checked"):
        player.press("Right")
        player.hear(level)
        player.hear(f"{easy} {orca_word(player.language, 'checkbox', 'checked')}")
    with step("Escape twice: back to the board"):
        player.press("Escape")
        player.press("Escape")
        player.hear(_BOARD[player.language])


# The first item of the first menu, the second menu, its first item.
_MENU_WORDS = {"ja": ("開始", "レベル", "初級"), "en": ("Start", "Level", "Easy")}


def shown_view(game, cell):
    """What the viewing cell shows now."""
    return play.shown_views(game)[cell]


def solve_by_ear(game, player):
    """Places an answer with two persons swapped and hears the check find it
    wrong, puts them right and hears it right, then the results window, and
    types a name there."""
    shown = play.shown_views(game)
    answer = find_placement(player.mirrors, shown)
    check(answer is not None, "no placement gives the views")
    # Two persons whose swap changes what some viewing cell sees.
    for first, second in itertools.combinations(sorted(answer), 2):
        swapped = {**answer, first: answer[second], second: answer[first]}
        differing = sum(seen != shown[cell]
                        for cell, seen in views({**player.mirrors, **swapped}).items())
        if differing:
            break
    with step("the persons placed by ear, two of them swapped; Ctrl+Enter: the wrong answer"):
        for cell, person in sorted(swapped.items(), key=lambda item: item[1]):
            player.place(person, cell)
        player.press("ctrl+Return")
        texts = player.read_box(game)
        if player.language == "ja":
            check(play.wrong_answer_text(differing) in texts, f"the wrong answer's box: {texts!r}")
    with step("the two put right; Ctrl+Enter: the right answer, then the results window"):
        player.take_off(first)
        player.place(answer[first], first)
        player.place(answer[second], second)
        player.press("ctrl+Return")
        player.read_box(game)
        title, _ = player.hear_window(game, lambda title: title not in (game.title, ""),
                                      labels=False)
        field = _FIELD[player.language]
        player.orca.hear(lambda said: said.startswith(field), f"the name box {field!r}")
        news = player.orca.hear(lambda said: _RANK_1[player.language].search(said),
                                "the rank and the time")[-1]
        minutes, seconds = map(int, _RANK_1[player.language].search(news).groups())
        check(60 * minutes + seconds <= play.clock_seconds(game), f"Orca said {news!r}")
    with step("typing the name, each letter heard; Enter: back to the board"):
        for letter in "ab":
            player.press(letter)
            player.orca.hear(lambda said, letter=letter: said.strip(" .") == letter,
                             f"the letter {letter!r}")
        wait_until(lambda: play.Results(game.window(title)).names[0] == "ab",
                   "the typed name in the first row")
        player.press("Return")
        game.wait_for_window_gone(title)
        player.session.focus_window(game.title)
        player.hear(player.name(player.cursor))


# A choice of a person, and the persons' letters, as the game says them.
_CHOSEN = {"ja": "{person} を選びました", "en": "{person} chosen"}
_LETTER = {"ja": {p: p for p in PERSONS}, "en": dict(zip(PERSONS, "ABCDE"))}
# The results window's name box, and what the window says of a first rank.
_FIELD = {"ja": "名前", "en": "Name"}
_RANK_1 = {"ja": re.compile(r"1 位です！ 名前を入力してください。 今回の記録は (\d+) 分 (\d+) 秒です。"),
           "en": re.compile(r"Rank 1! Please type your name\. Your time: (\d+) minutes? (\d+) seconds?\.")}
# How a line of sight from top viewing cell n starts, and how it ends: where
# it leaves, or at a person.
_LINE = {"ja": ("上の {n} から：", re.compile(r"；[^；]+ (に出ます|で止まります)$")),
         "en": ("From top {n}: ", re.compile(r"; (leaves at|stops at) [^;]+$"))}
# The clock's time as the game says it, after Orca's word for a notification.
_TIME = {"ja": re.compile(r"経過時間 (\d+) 分 (\d+) 秒$"),
         "en": re.compile(r"Time: (\d+) minutes? (\d+) seconds?$")}
# A blank inner cell's name with the player's mark.
_EMPTY_TO_MARKED = {"ja": ("空き", "印"), "en": ("empty", "marked")}


def scenario_rows_read_cell_by_cell(session, binary):
    """With Orca's preference to read a table's whole row turned off, Up and
    Down say the new cell alone, as Left and Right do."""
    directory = fresh_game_directory(session, binary, "orca-cell-by-cell")
    with step("Orca that reads a row's cells one by one, then the game and F2's puzzle"):
        orca = Orca(session, "ja", preferences={"readFullRowInGUITable": False})
        game = Game(session, directory, language="ja", title=_TITLE)
        player = Listener(session, orca, "ja")
        session.focus_window(_TITLE)
        player.hear(player.name(CURSOR_START, ""))
        player.press("F2")
        player.hear(_NEW_PUZZLE["ja"])
        player.mirrors = wait_until(lambda: play.shown_inner_cells(game) or None,
                                    "the puzzle's mirrors")
    with step("Down, then Up: each new cell's name once, no other cell's"):
        for key in ("Down", "Up"):
            player.cursor = cursor_path(player.cursor, [key])[0]
            player.press(key)
            said = player.hear(player.name(player.cursor))
            player.hear_no_other_cell(said, player.cursor)
    with step("ending the game"):
        game.quit()


def scenario_played_with_orca(session, binary):
    play_by_ear(session, binary, "ja", _TITLE)


def scenario_played_with_orca_english(session, binary):
    play_by_ear(session, binary, "en", ENGLISH_TITLE)
