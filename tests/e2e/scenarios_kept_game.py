"""The game in progress survives the window's closing: a second run finds it
with "続きから", its persons in place and its clock going on."""

import subprocess

import play
from game import Game
from harness import MAIN_WINDOW_TITLE, check, check_equal, fresh_game_directory, step, wait_until


def scenario_kept_game(session, binary):
    directory = fresh_game_directory(session, binary, "kept-game")
    with step("starting the game and a puzzle"):
        game = Game(session, directory)
        mirrors = play.start_puzzle(game)
    with step("placing a person and letting the clock run"):
        free = next((x, y) for x in range(1, 9) for y in range(1, 9) if (x, y) not in mirrors)
        play.place(game, "Ａ", *free)
        play.wait_for_clock(game, 3)
    with step("closing the window with its close button"):
        code = None
        # Without a window manager, a request to close the window is now and
        # then not taken up; a player would press the close button again.
        for attempt in range(5):
            session.close_window(MAIN_WINDOW_TITLE)
            try:
                code = game.process.wait(timeout=10)
                break
            except subprocess.TimeoutExpired:
                continue
        check_equal(code, 0, "the game's exit code after closing its window")
    with step("a second run, and 続きから"):
        game = Game(session, directory)
        check_equal(play.shown_inner_cells(game), {}, "the start-up board")
        game.choose_menu_item("ゲーム", "続きから")
        wait_until(lambda: play.shown_inner_cells(game).get(free) == "Ａ",
                   f"Ａ back at {free}")
        check_equal({cell: symbol for cell, symbol in play.shown_inner_cells(game).items()
                     if cell != free}, mirrors, "the mirrors of the kept puzzle")
        seconds = play.clock_seconds(game)
        check(seconds >= 3, f"the clock went back to {seconds} s")
    with step("the clock going on"):
        play.wait_for_clock(game, seconds + 2)
    with step("ending the game"):
        game.quit()
