"""The puzzle this test composes by hand: composing and publishing it in
create mode, and checking how the game shows it afterwards."""

import play
from harness import RIGHT_BUTTON, check_equal, step
from sight import FALLING_MIRROR, RISING_MIRROR, views

# A composed puzzle of level 0: three mirrors, every person seen somewhere.
# Its views change if "／" turned a line wrongly from any side, or "＼" one
# that moves right or down; the generated puzzles try the other turns.
COMPOSED_MIRRORS = {(4, 7): RISING_MIRROR, (2, 6): FALLING_MIRROR, (5, 8): RISING_MIRROR}
COMPOSED_PERSONS = {(4, 8): "Ａ", (7, 3): "Ｂ", (5, 6): "Ｃ", (8, 7): "Ｄ", (2, 1): "Ｅ"}
# The name its solver types
PLAYER_NAME = "ソラ太郎"  # 8 bytes in code page 932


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
                check_equal(has_ink(screen, game.control(play.cell_name(x, y)), play.CYAN),
                            (x, y) in mirrors, f"something drawn on cell ({x}, {y})")

    with step("the 32 views against our own tracer"):
        check_equal(play.shown_views(game), views({**mirrors, **persons}), "the views")


def solve_composition(game):
    """Composes the known puzzle, solves it and returns the seconds taken."""
    compose_puzzle(game, COMPOSED_MIRRORS, COMPOSED_PERSONS)
    with step("solving the composition"):
        play.place_all(game, COMPOSED_PERSONS)
        play.wait_for_clock(game, 2)
        return play.check_answer_right(game)
