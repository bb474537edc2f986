"""The game played by ear with the Orca screen reader: each key's effect as
Orca says it, read from its debug log, in Japanese and in English."""

import re

import play
from game import Game
from harness import check, check_equal, fresh_game_directory, step
from orca_speech import Orca
from scenarios_screen_reader import CURSOR_START, ENGLISH_TITLE, start_by_keyboard
from screen_reader import cursor_path, heard_name

# The table's name, which Orca says before its size; what the game says of
# F2's puzzle and of a choice of Ｂ.
_BOARD = {"ja": "盤", "en": "Board"}
_NEW_PUZZLE = {"ja": "新しい問題（初級）", "en": "New puzzle (Easy)"}
_B_CHOSEN = {"ja": "Ｂ を選びました", "en": "B chosen"}


class Listener:
    """A player at the keyboard who hears Orca."""

    def __init__(self, session, orca, language):
        self.session = session
        self.orca = orca
        self.language = language
        self.cursor = CURSOR_START
        self.mirrors = {}

    def name(self, cell, caption=None):
        shown = self.mirrors.get(cell, "") if caption is None else caption
        return heard_name(self.language, *cell, shown)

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

    def hear_no_other_cell(self, said, cell):
        """Of the cells, Orca named only `cell` in `said`."""
        others = {heard_name(self.language, x, y, caption)
                  for x in range(10) for y in range(10) for caption in ("", *self.mirrors.values())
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
        player.mirrors = start_by_keyboard(session, game)
        orca.hear(lambda said: said.startswith(title), f"the title {title!r}")
        player.hear(_BOARD[language])
        player.hear(_NEW_PUZZLE[language])
    with step("Right, twice: each new cell's name once, no other cell's"):
        player.move_right()  # the cursor shows: Orca reads the cursor's row
        said = player.move_right()
        player.hear_no_other_cell(said, player.cursor)
        while player.cursor in player.mirrors:
            player.move_right()
        free = player.cursor
    with step("B: the choice said, and Ｂ's palette button alone checked"):
        player.press("b")
        player.hear(_B_CHOSEN[language])
        check_equal(game.checked_controls([f"kigou{i}" for i in range(5)]), ["kigou1"],
                    "the checked palette buttons")
    with step("Space: the person placed, heard by the cell's new name"):
        player.press("space")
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
        player.press("Up")  # Orca reads the whole top row: no step to hear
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
    with step("F2 with the cursor shown: the new puzzle, then the cursor's cell"):
        player.press("F2")
        player.hear(_NEW_PUZZLE[language])
        place = re.split("[：:]", player.name(player.cursor, ""))[0]
        orca.hear(lambda said: said.startswith(place), f"the cursor's cell {place!r}")
    with step("ending the game"):
        game.quit()


# How a line of sight from top viewing cell n starts, and how it ends: where
# it leaves, or at a person.
_LINE = {"ja": ("上の {n} から：", re.compile(r"；[^；]+ (に出ます|で止まります)$")),
         "en": ("From top {n}: ", re.compile(r"; (leaves at|stops at) [^;]+$"))}
# The clock's time as the game says it, after Orca's word for a notification.
_TIME = {"ja": re.compile(r"経過時間 (\d+) 分 (\d+) 秒$"),
         "en": re.compile(r"Time: (\d+) minutes? (\d+) seconds?$")}
# A blank inner cell's name with the player's mark.
_EMPTY_TO_MARKED = {"ja": ("空き", "印"), "en": ("empty", "marked")}


def scenario_played_with_orca(session, binary):
    play_by_ear(session, binary, "ja", "ソラリト１a (Tavin)")


def scenario_played_with_orca_english(session, binary):
    play_by_ear(session, binary, "en", ENGLISH_TITLE)
