"""The game played in a real X window, with real clicks and key presses.

usage: e2e_test.py SCENARIO PATH-OF-THE-BUILT-GAME
"""

import os
import signal
import sys

import play
import ranking
from game import Game
from harness import (
    MAIN_WINDOW_TITLE,
    RANKING_FILE_NAME,
    RIGHT_BUTTON,
    Session,
    StepFailed,
    check,
    check_equal,
    current_step,
    fresh_game_directory,
    step,
)
from sight import FALLING_MIRROR, RISING_MIRROR, views

GREEN = (0, 128, 0)
MAGENTA = (255, 0, 255)
CYAN = (0, 255, 255)
EMPTY_TIME = "1:00:00"
BLANK_RECORD = (b" " * 10, 3600)  # an empty row as a save writes it back

# A composed puzzle of level 0: three mirrors, every person seen somewhere.
COMPOSED_MIRRORS = {(3, 2): RISING_MIRROR, (6, 5): FALLING_MIRROR, (2, 7): RISING_MIRROR}
COMPOSED_PERSONS = {(3, 6): "Ａ", (5, 2): "Ｂ", (6, 7): "Ｃ", (8, 4): "Ｄ", (1, 1): "Ｅ"}
PLAYER_NAME = "ソラ太郎"  # 8 bytes in code page 932


def check_start_up_window(session, game):
    with step("the start-up window's title"):
        check(MAIN_WINDOW_TITLE in session.window_titles(),
              f"no X window titled {MAIN_WINDOW_TITLE!r}: {session.window_titles()}")
        window = game.main()
        check_equal(window.title, MAIN_WINDOW_TITLE, "the accessible window title")

    with step("the start-up window's 96 blank cells"):
        shown = [c for c in window.controls if c.name.startswith("bo") and c.showing]
        check_equal(len(shown), 96, "the number of cells shown")
        check(not window["bo0"].showing, "the template cell bo0 is shown")
        check_equal({c.text for c in shown}, {""}, "the cells' captions")

    with step("the colours of the cells and corners on screen"):
        screen = session.screenshot()
        for x in range(10):
            for y in range(10):
                column, row = window[f"bo{10 * x + 1}"], window[f"bo{10 + y}"]
                left, top, size = column.x, row.y, column.width
                corner = (x in (0, 9)) and (y in (0, 9))
                viewing = x in (0, 9) or y in (0, 9)
                expected = GREEN if corner else MAGENTA if viewing else CYAN
                for dx, dy in ((2, 2), (size - 3, 2), (size // 2, size // 2),
                               (2, size - 3), (size - 3, size - 3)):
                    check_equal(screen.getpixel((left + dx, top + dy)), expected,
                                f"the colour of cell ({x}, {y}) at +({dx}, {dy})")

    with step("the start-up palette, readouts, clock and numbers"):
        for i, symbol in enumerate(play.PALETTE):
            button, shown = window[f"kigou{i}"], i < 5
            check_equal((button.text, button.showing), (symbol, shown), f"kigou{i}")
            for readout in (f"kix{i}", f"kiy{i}"):
                check_equal((window.text(readout), window[readout].showing), ("", shown),
                            readout)
        check_equal(window.text("jikan"), "Time: 0:00:00", "the clock")
        check_equal(window.text("kaisi"), "開始：初級", "the start button")
        numbers = ["１"] + [play.number_text(n) for n in range(2, 9)]
        check_equal([window.text(f"tsu{i}") for i in range(8)], numbers, "the row numbers")
        check_equal([window.text(f"ysu{i}") for i in range(8)], numbers, "the column numbers")


def compose_puzzle(game, mirrors, persons):
    """Composes the puzzle in create mode and publishes it with 終."""
    with step("entering create mode"):
        game.click("sakusei")
        game.answer_message(play.CREATE_TITLE, play.CREATE_TEXT)
        window = game.main()
        for i in range(8):
            check_equal(window[f"kigou{i}"].showing, True, f"kigou{i} in create mode")
        check_equal([window[f"kix{i}"].showing for i in range(8)], [True] * 7 + [False],
                    "the x readouts shown in create mode")

    with step("placing the mirrors and removing one with the right button"):
        for (x, y), mirror in mirrors.items():
            play.place(game, mirror, x, y)
        play.place(game, FALLING_MIRROR, 4, 4)
        game.click_cell(4, 4, button=RIGHT_BUTTON)
        game.wait_for_text(play.cell_name(4, 4), "")
        check_equal(game.text("kix6"), "", "the readout of the removed mirror")

    with step("placing four persons and finishing too early"):
        ordered = sorted(persons.items(), key=lambda item: item[1])
        for (x, y), person in ordered[:4]:
            play.place(game, person, x, y)
        game.click("kigou7")
        game.answer_message(play.CREATE_TITLE, play.MISSING_PERSON_TEXT)

    with step("placing the fifth person and finishing"):
        (x, y), person = ordered[4]
        play.place(game, person, x, y)
        game.click("kigou7")
        game.answer_message(play.CREATE_TITLE, play.FINISH_TEXT)


def check_published(game, mirrors, persons):
    with step("the published composition: mirrors, hidden persons, palette"):
        game.wait_for_text(play.cell_name(*next(iter(persons))), "")
        check_equal(play.shown_inner_cells(game), mirrors, "the inner cells shown")
        window = game.main()
        check_equal([window[f"kigou{i}"].showing for i in range(8)], [True] * 5 + [False] * 3,
                    "the palette after the finish")
        check_equal([window.text(f"{readout}{i}") for readout in ("kix", "kiy") for i in range(7)],
                    [""] * 14, "the readouts after the finish")

    with step("the 32 views against our own tracer"):
        check_equal(play.shown_views(game), views({**mirrors, **persons}), "the views")


def swapped(persons, first, second):
    """The placement with two persons' cells exchanged."""
    cells = {symbol: cell for cell, symbol in persons.items()}
    cells[first], cells[second] = cells[second], cells[first]
    return {cell: symbol for symbol, cell in cells.items()}


def solve_wrongly_then_rightly(game, mirrors, persons):
    """Returns the seconds of the right answer."""
    wrong = swapped(persons, "Ａ", "Ｂ")
    expected = views({**mirrors, **persons})
    differing = sum(1 for cell, seen in views({**mirrors, **wrong}).items()
                    if seen != expected[cell])
    check(differing > 0, "the test's wrong placement gives the same views")

    with step("a wrong answer and its count"):
        play.place_all(game, wrong)
        play.check_answer_wrong(game, differing)

    with step("moving the persons to the right cells"):
        (a_cell,) = [c for c, s in persons.items() if s == "Ａ"]
        (b_cell,) = [c for c, s in persons.items() if s == "Ｂ"]
        spare = next((x, y) for x in range(8, 0, -1) for y in range(8, 0, -1)
                     if (x, y) not in mirrors and (x, y) not in persons)
        play.place(game, "Ａ", *spare)
        play.place(game, "Ｂ", *b_cell)
        play.place(game, "Ａ", *a_cell)

    with step("the right answer"):
        play.wait_for_clock(game, 2)  # a solve in 0 s hands over no time
        return play.check_answer_right(game)


def check_results_after_solve(game, solved_in, level_name):
    with step("the results window after the solve"):
        results = play.read_results(game)
        results.check_layout()
        shown = play.time_display(solved_in)
        check_equal(results.level, level_name, "the level")
        check_equal(results.new_time, shown, "the new time (jikan9)")
        check_equal(results.prompt, " 1番です。名前を入力して下さい。", "the prompt (Label6)")
        check_equal(results.names[0], "ここです！", "the new entry's name")
        check_equal(results.times, [shown] + [EMPTY_TIME] * 4, "the ranking's times")
        check_equal(results.run_times, [shown, EMPTY_TIME, EMPTY_TIME], "the run's times")


def read_ranking_file(directory):
    with open(os.path.join(directory, RANKING_FILE_NAME), "rb") as file:
        return file.read()


def scenario_compose_and_rank(session, binary):
    directory = fresh_game_directory(session, binary, "compose")
    with step("starting the game"):
        game = Game(session, directory)
    check_start_up_window(session, game)
    compose_puzzle(game, COMPOSED_MIRRORS, COMPOSED_PERSONS)
    check_published(game, COMPOSED_MIRRORS, COMPOSED_PERSONS)
    with step("the level of a three-mirror composition"):
        check_equal(game.text("kaisi"), "開始：初級", "the start button")
    solved_in = solve_wrongly_then_rightly(game, COMPOSED_MIRRORS, COMPOSED_PERSONS)
    check_results_after_solve(game, solved_in, "初級")
    with step("typing a name and pressing Enter"):
        play.enter_name(game, PLAYER_NAME)

    with step("the ranking file beside the program"):
        data = read_ranking_file(directory)
        check_equal(len(data), 180, "the file's length")
        check_equal(ranking.record(data, 0), (ranking.encoded_name(PLAYER_NAME), solved_in),
                    "record 1")
        for row in range(1, 15):
            check_equal(ranking.record(data, row), BLANK_RECORD, f"record {row + 1}")
    with step("ending the game"):
        game.quit()

    with step("a second start shows the entry in 一覧"):
        game = Game(session, directory)
        game.click("itiran")
        results = play.read_results(game)
        results.check_layout()
        check_equal(results.names[0].rstrip(" "), PLAYER_NAME, "the name at rank 1")
        check_equal(results.times[0], play.time_display(solved_in), "the time at rank 1")
        check_equal(results.new_time, "0:00:00", "the new time")
        check(results.prompt is None and results.name_box is None,
              "一覧 asks for a name although no time was solved")
        play.leave_results(game)
        check_equal(read_ranking_file(directory), data, "the file after 一覧 and 戻る")
        game.quit()


SCENARIOS = {
    "compose-and-rank": scenario_compose_and_rank,
}


def main(arguments):
    if len(arguments) != 2 or arguments[0] not in SCENARIOS:
        sys.exit(f"usage: e2e_test.py {{{'|'.join(SCENARIOS)}}} PATH-OF-THE-GAME")
    scenario, binary = arguments
    # A timeout's SIGTERM still cleans up everything the scenario started.
    signal.signal(signal.SIGTERM,
                  lambda *_: sys.exit(f"FAILED: terminated in step '{current_step()}'"))
    session = None
    try:
        with step("starting Xvfb and the accessibility bus"):
            session = Session()
        SCENARIOS[scenario](session, os.path.abspath(binary))
    except StepFailed as failure:
        print(f"FAILED: {failure}", flush=True)
        sys.exit(1)
    finally:
        if session is not None:
            session.close()
    print(f"PASSED: {scenario}")


if __name__ == "__main__":
    main(sys.argv[1:])
