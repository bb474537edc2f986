"""The game played in a real X window, with real clicks and key presses.

usage: e2e_test.py SCENARIO PATH-OF-THE-BUILT-GAME
"""

import functools
import os
import random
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
    wait_until,
)
from sight import FALLING_MIRROR, RISING_MIRROR, find_placement, views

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


def has_ink(screen, control, background):
    """Whether any pixel inside the control differs from its background."""
    box = (control.x + 1, control.y + 1, control.x + control.width - 1,
           control.y + control.height - 1)
    colours = screen.crop(box).getcolors(maxcolors=1 << 16)
    return colours is None or any(colour != background for _, colour in colours)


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

    with step("the mirrors drawn on screen, and nothing else on the inner cells"):
        screen = game.session.screenshot()
        for x in range(1, 9):
            for y in range(1, 9):
                check_equal(has_ink(screen, game.control(play.cell_name(x, y)), CYAN),
                            (x, y) in mirrors, f"something drawn on cell ({x}, {y})")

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


LEVELS = [
    # name, how a player starts it, mirrors, the name typed for its time
    ("初級", lambda game: game.click("kaisi"), 3, "初級の星"),
    ("中級", lambda game: game.choose_menu_item("レベル", "中級"), 8, "中級の星"),
    ("上級", lambda game: game.choose_menu_item("レベル", "上級"), 13, "上級の星"),
]


def only_mirrors(inner_cells, count):
    symbols = set(inner_cells.values())
    if len(inner_cells) == count and symbols <= {RISING_MIRROR, FALLING_MIRROR}:
        return inner_cells
    return None


def scenario_generated_levels(session, binary):
    directory = fresh_game_directory(session, binary, "generated")
    with step("starting the game"):
        game = Game(session, directory)
    for level, (level_name, start, mirror_count, player) in enumerate(LEVELS):
        with step(f"starting a {level_name} puzzle"):
            start(game)
            game.wait_for_text("kaisi", f"開始：{level_name}")
            mirrors = wait_until(lambda: only_mirrors(play.shown_inner_cells(game), mirror_count),
                                 f"{mirror_count} mirrors and nothing else on the inner cells")
        with step(f"finding persons for the {level_name} puzzle's views"):
            shown = play.shown_views(game)
            placement = find_placement(mirrors, shown)
            check(placement is not None, f"no placement gives the views {shown}")
        with step(f"placing the persons of the {level_name} puzzle and solving it"):
            play.place_all(game, placement)
            play.wait_for_clock(game, 2)
            solved_in = play.check_answer_right(game)
        check_results_after_solve(game, solved_in, level_name)
        with step(f"entering the {level_name} time's name"):
            play.enter_name(game, player)
            check_equal(ranking.record(read_ranking_file(directory), 5 * level),
                        (ranking.encoded_name(player), solved_in), f"record {5 * level + 1}")
    with step("ending the game"):
        game.quit()


def solve_composition(game):
    """Composes the known puzzle, solves it and returns the seconds taken."""
    compose_puzzle(game, COMPOSED_MIRRORS, COMPOSED_PERSONS)
    with step("solving the composition"):
        play.place_all(game, COMPOSED_PERSONS)
        play.wait_for_clock(game, 2)
        return play.check_answer_right(game)


def possible_entry_rows(data, new_seconds):
    """The rows of level 0 where a new time may enter a ranking read from data;
    None stands for not entering. A record cut short by the end of the file
    may read as anything."""
    rows = set()
    for row in range(ranking.RANKS_PER_LEVEL):
        if len(data) > ranking.RECORD_SIZE * row and ranking.record(data, row) is None:
            rows.add(row)
            continue
        stored = ranking.record(data, row)
        seconds = 3600 if stored is None or stored[1] == 0 else stored[1]
        if seconds >= new_seconds:
            rows.add(row)
            return rows
    rows.add(None)
    return rows


DAMAGED_RANKING_FILES = {
    "random-bytes": lambda: random.Random(73526).randbytes(180),
    # ソラ, AB and a lead byte whose second byte is missing
    "seven-bytes": lambda: bytes.fromhex("835c8389414282"),
    "one-mebibyte": lambda: random.Random(1).randbytes(1 << 20),
}


def scenario_damaged_ranking_file(session, binary, kind):
    directory = fresh_game_directory(session, binary, kind)
    damaged = DAMAGED_RANKING_FILES[kind]()
    path = os.path.join(directory, RANKING_FILE_NAME)
    with open(path, "wb") as file:
        file.write(damaged)
    with step(f"starting the game beside a ranking file of {kind}"):
        game = Game(session, directory)

    with step("一覧 with the damaged file"):
        game.click("itiran")
        results = play.read_results(game)
        results.check_layout()
        check_equal(results.new_time, "0:00:00", "the new time")
        play.leave_results(game)
        check_equal(read_ranking_file(directory), damaged, "the file after 一覧 and 戻る")

    solved_in = solve_composition(game)
    with step("the results window after a solve, with the damaged file"):
        results = play.read_results(game)
        results.check_layout()
        check_equal(results.new_time, play.time_display(solved_in), "the new time")
        allowed = possible_entry_rows(damaged, solved_in)
        row = None if results.prompt is None else results.prompt_row()
        check(row in allowed, f"the new time entered row {row}, expected one of {allowed}")
        if row is None:
            play.leave_results(game)
        else:
            play.enter_name(game, PLAYER_NAME)

    with step("the damaged ranking file after the save"):
        data = read_ranking_file(directory)
        check_equal(len(data), max(len(damaged), 180), "the file's length")
        check(data[180:] == damaged[180:], "the bytes after record 15 changed")
        if row is not None:
            check_equal(ranking.record(data, row),
                        (ranking.encoded_name(PLAYER_NAME), solved_in), f"record {row + 1}")
    with step("ending the game"):
        game.quit()


def read_only_launcher(directory):
    """How to start the game so that its directory cannot be written. Root
    may write anywhere, so for root the directory is bound read-only in a
    mount namespace of the game's own."""
    if os.geteuid() != 0:
        os.chmod(directory, 0o555)
        return ()
    return ("unshare", "--mount", "--", "sh", "-c",
            'mount --bind "$0" "$0" && mount -o remount,bind,ro "$0" && exec "$1"', directory)


def scenario_read_only_directory(session, binary):
    directory = fresh_game_directory(session, binary, "read-only")
    earlier = ranking.records_bytes([("先客", 1000)] + [("", 0)] * 14)
    with open(os.path.join(directory, RANKING_FILE_NAME), "wb") as file:
        file.write(earlier)
    try:
        with step("starting the game from a read-only directory"):
            game = Game(session, directory, launcher=read_only_launcher(directory))
        with step("一覧 from a read-only directory shows the earlier entry"):
            game.click("itiran")
            results = play.read_results(game)
            check_equal((results.names[0].rstrip(" "), results.times[0]), ("先客", "0:16:40"),
                        "rank 1")
            play.leave_results(game)

        solved_in = solve_composition(game)
        with step("the results window after a solve, from a read-only directory"):
            results = play.read_results(game)
            check_equal(results.prompt_row(), 0, "the new time's row")
            play.enter_name(game, PLAYER_NAME)

        with step("the records kept in the user's data directory"):
            check_equal(read_ranking_file(directory), earlier, "the file beside the program")
            data_home = session.env["XDG_DATA_HOME"]
            kept = [os.path.join(folder, RANKING_FILE_NAME)
                    for folder, _, files in os.walk(data_home) if RANKING_FILE_NAME in files]
            check_equal(len(kept), 1, f"ranking files under {data_home}")
            with open(kept[0], "rb") as file:
                data = file.read()
            check_equal(ranking.record(data, 0), (ranking.encoded_name(PLAYER_NAME), solved_in),
                        "record 1")
            check_equal(ranking.record(data, 1), (ranking.encoded_name("先客"), 1000), "record 2")
        with step("ending the game"):
            game.quit()
    finally:
        os.chmod(directory, 0o755)


SCENARIOS = {
    "compose-and-rank": scenario_compose_and_rank,
    "generated-levels": scenario_generated_levels,
    "read-only-directory": scenario_read_only_directory,
}
for _kind in DAMAGED_RANKING_FILES:
    SCENARIOS[f"damaged-ranking-file-{_kind}"] = functools.partial(
        scenario_damaged_ranking_file, kind=_kind)


def keep_screenshot(session, scenario):
    """Leaves the screen as the failure found it in the working directory."""
    if session is None:
        return
    path = os.path.abspath(f"e2e-failure-{scenario}.png")
    try:
        session.screenshot().save(path)
        print(f"the screen at the failure: {path}")
    except Exception as error:
        print(f"no screenshot of the failure: {error}")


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
        keep_screenshot(session, scenario)
        sys.exit(1)
    finally:
        if session is not None:
            session.close()
    print(f"PASSED: {scenario}")


if __name__ == "__main__":
    main(sys.argv[1:])
