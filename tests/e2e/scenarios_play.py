"""Scenarios of a player's game: the start-up window, a composed puzzle solved
wrongly and rightly and its time ranked, and a generated puzzle of each level."""

import play
import ranking
from composing import (
    COMPOSED_MIRRORS,
    COMPOSED_PERSONS,
    PLAYER_NAME,
    check_published,
    compose_puzzle,
)
from game import Game
from harness import (
    MAIN_WINDOW_TITLE,
    check,
    check_equal,
    fresh_game_directory,
    step,
    wait_until,
)
from sight import FALLING_MIRROR, RISING_MIRROR, find_placement, views

BLANK_RECORD = (b" " * 10, 3600)  # an empty row as a save writes it back
LEVEL_NAMES = ["初級", "中級", "上級"]  # the レベル menu's items


def empty_cell(*boards):
    """An inner cell that none of the boards occupies, from the top right on."""
    return next((x, y) for x in range(8, 0, -1) for y in range(8, 0, -1)
                if all((x, y) not in board for board in boards))


def check_start_up_window(session, game):
    with step("the start-up window's title"):
        check(MAIN_WINDOW_TITLE in session.window_titles(),
              f"no X window titled {MAIN_WINDOW_TITLE!r}: {session.window_titles()}")
        window = game.main()
        check_equal(window.title, MAIN_WINDOW_TITLE, "the accessible window title")

    with step("the start-up window's 96 blank cells"):
        cells = [window[play.cell_name(x, y)] for x in range(10) for y in range(10)]
        shown = [c for c in cells if c.showing]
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
                expected = play.GREEN if corner else play.MAGENTA if viewing else play.CYAN
                for dx, dy in ((2, 2), (size - 3, 2), (size // 2, size // 2),
                               (2, size - 3), (size - 3, size - 3)):
                    check_equal(screen.getpixel((left + dx, top + dy)), expected,
                                f"the colour of cell ({x}, {y}) at +({dx}, {dy})")

    with step("the start-up palette, readouts, clock and numbers"):
        for i, symbol in enumerate(play.PALETTE):
            # Nothing shows at a hidden button's place (its caption: the window test).
            button, shown = window[f"kigou{i}"], i < 5
            check_equal((button.text, button.showing), (symbol if shown else "", shown),
                        f"kigou{i}")
            for readout in (f"kix{i}", f"kiy{i}"):
                check_equal((window.text(readout), window[readout].showing), ("", shown),
                            readout)
        check_equal(window.text("jikan"), "Time: 0:00:00", "the clock")
        check_equal(window.text("kaisi"), "開始：初級", "the start button")
        check_equal(game.checked_menu_items(LEVEL_NAMES), ["初級"], "the checked level")
        numbers = ["１"] + [play.number_text(n) for n in range(2, 9)]
        check_equal([window.text(f"tsu{i}") for i in range(8)], numbers, "the row numbers")
        check_equal([window.text(f"ysu{i}") for i in range(8)], numbers, "the column numbers")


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
        spare = empty_cell(mirrors, persons)
        play.place(game, "Ａ", *spare)
        play.place(game, "Ｂ", *b_cell)
        play.place(game, "Ａ", *a_cell)

    with step("the right answer"):
        play.wait_for_clock(game, 2)  # a solve in 0 s hands over no time
        return play.check_answer_right(game)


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
    with step("the results window after the solve"):
        play.check_results_of_first_time(game, solved_in, "初級")
    with step("typing a name and pressing Enter"):
        play.enter_name(game, PLAYER_NAME)

    with step("the ranking file beside the program"):
        data = ranking.read_file(directory)
        check_equal(len(data), 180, "the file's length")
        check_equal(ranking.record(data, 0), (ranking.encoded_name(PLAYER_NAME), solved_in),
                    "record 1")
        for row in range(1, 15):
            check_equal(ranking.record(data, row), BLANK_RECORD, f"record {row + 1}")

    with step("a solved puzzle refuses board presses and 評価"):
        free_cell = empty_cell(COMPOSED_MIRRORS, COMPOSED_PERSONS)
        game.click_cell(*free_cell)
        game.click("hyouka")
        # Had 評価 shown a box, the modal box would swallow this press.
        game.click("itiran")
        results = play.read_results(game)
        check_equal(results.run_times[0], play.time_display(solved_in), "the run's best time")
        play.leave_results(game)
        check_equal(game.text(play.cell_name(*free_cell)), "", "the pressed cell")
        check_equal([w.title for w in game.windows()], [MAIN_WINDOW_TITLE], "the windows shown")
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
        check_equal(ranking.read_file(directory), data, "the file after 一覧 and 戻る")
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
            check_equal(game.checked_menu_items(LEVEL_NAMES), [level_name], "the checked level")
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
        with step(f"the results window after the {level_name} solve"):
            play.check_results_of_first_time(game, solved_in, level_name)
        with step(f"entering the {level_name} time's name"):
            play.enter_name(game, player)
            check_equal(ranking.record(ranking.read_file(directory), 5 * level),
                        (ranking.encoded_name(player), solved_in), f"record {5 * level + 1}")
    with step("ending the game"):
        game.quit()
