"""A shared puzzle: its ID copied in one game, given to a second on its command
line and pasted into a third, all three showing the same mirrors and views; and
an ID that is none, on the command line."""

import re
import subprocess

import play
from game import Game
from harness import check, check_equal, fresh_game_directory, step, wait_until

PUZZLE_ID = re.compile(r"[A-Za-z0-9_-]{1,40}")
UNREADABLE_TEXT = "この文字列は問題として読めません。"


def clipboard_text(session):
    """The X clipboard's text, as another program would paste it."""
    read = subprocess.run(["xclip", "-selection", "clipboard", "-out"], env=session.env,
                          capture_output=True, text=True, timeout=10)
    return read.stdout if read.returncode == 0 else ""


def shown_puzzle(game):
    return play.shown_inner_cells(game), play.shown_views(game)


def wait_for_hard_puzzle(game):
    game.wait_for_text("kaisi", "開始：上級")
    return wait_until(lambda: len(play.shown_inner_cells(game)) == 13 and shown_puzzle(game),
                      "the 13 mirrors of a 上級 puzzle")


def scenario_share_a_puzzle(session, binary):
    directory = fresh_game_directory(session, binary, "share")
    with step("copying the ID of a 上級 puzzle"):
        first = Game(session, directory)
        first.choose_menu_item("レベル", "上級")
        puzzle = wait_for_hard_puzzle(first)
        first.choose_menu_item("編集", "問題をコピー")
        puzzle_id = wait_until(lambda: PUZZLE_ID.fullmatch(clipboard_text(session)) and
                               clipboard_text(session), "a puzzle ID on the clipboard")

    with step("a second game started with the ID on its command line"):
        second = Game(session, directory, arguments=[puzzle_id])
        check_equal(wait_for_hard_puzzle(second), puzzle, "the second game's puzzle")
        second.quit()

    with step("a third game pasting the ID"):
        third = Game(session, directory)
        third.choose_menu_item("編集", "問題を貼り付け")
        check_equal(wait_for_hard_puzzle(third), puzzle, "the third game's puzzle")
        third.quit()
        first.quit()

    with step("an ID that is none, on the command line"):
        game = Game(session, directory, arguments=[puzzle_id[:-1]])
        game.answer_message("問題", UNREADABLE_TEXT)
        check_equal(game.text("kaisi"), "開始：初級", "the start button")
        check_equal(play.shown_inner_cells(game), {}, "the inner cells")
        check(all(seen == "" for seen in play.shown_views(game).values()),
              "a view is shown without a puzzle")
        game.quit()
