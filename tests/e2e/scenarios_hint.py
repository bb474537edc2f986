"""A hint in play: the H key climbs its rungs, where to look, what follows,
then a question whether to mark or the person and the cell; the cell is
framed on screen, and a time solved after it is not ranked."""

import re

import play
from game import Game
from harness import check, check_equal, fresh_game_directory, step, wait_until
from sight import find_placement

HINT_TITLE = "ヒント"
NOT_RANKED_TITLE = "記録"
NOT_RANKED_TEXT = "ヒントを使ったので、この時間は記録に残りません。"
HINT_BLUE = (0, 0, 255)
SIGHT_YELLOW = (255, 255, 160)
# "Ｂ は 横 3、縦 5 にいます。" or, with several answers, "… Ｂ を 横 3、縦 5 に置くと答え…"
HINT_PLACE = re.compile(r"(.) (?:は 横 (\d)、縦 (\d) にいます。|を 横 (\d)、縦 (\d) に置くと答え)")
LOOK_HERE = "を見てください（"
MOST_RUNGS = 300


def read_hint(game):
    """Presses H in play until a rung names a person and a cell, marking the
    cells found empty when asked; the first rung says where to look. Returns
    the person and the cell."""
    for rung in range(MOST_RUNGS):
        # A closed box leaves the keyboard with no window: a click on the game
        # window's empty ground gives it back.
        frame = game.main().frame
        game.session.click(frame.x + frame.width - 8, frame.y + frame.height - 8)
        game.session.press_key("h")
        box, texts = game.wait_for_message(HINT_TITLE)
        if rung == 0:
            check(any(LOOK_HERE in text for text in texts), f"the first rung shows {texts!r}")
        named = next((HINT_PLACE.search(t) for t in texts if HINT_PLACE.search(t)), None)
        if named is not None:
            game.answer_message(HINT_TITLE, named.string)
            digits = [int(d) for d in named.groups()[1:] if d is not None]
            return named.group(1), digits[0], digits[1]
        game.answer_message(HINT_TITLE, texts[0])  # OK: mark when asked
    check(False, f"no rung of {MOST_RUNGS} named a person and a cell")


def check_framed(game, x, y):
    """The cell's edge is drawn in the hint's blue, its inside is not: it keeps
    its own colour, or the light of a line of sight the hint rests on."""
    cell = game.main()[play.cell_name(x, y)]
    screen = game.session.screenshot()
    edges = [(cell.x, cell.y + cell.height // 2), (cell.x + cell.width // 2, cell.y),
             (cell.x + cell.width - 1, cell.y + cell.height // 2),
             (cell.x + cell.width // 2, cell.y + cell.height - 1)]
    for point in edges:
        check_equal(screen.getpixel(point), HINT_BLUE, f"the frame of cell ({x}, {y}) at {point}")
    inside = screen.getpixel((cell.x + cell.width // 4, cell.y + cell.height // 4))
    check(inside in (play.CYAN, SIGHT_YELLOW), f"the inside of cell ({x}, {y}) is {inside}")


def scenario_hint(session, binary):
    directory = fresh_game_directory(session, binary, "hint")
    with step("starting the game and a puzzle"):
        game = Game(session, directory)
        mirrors = play.start_puzzle(game)
    with step("climbing the hint's rungs with the H key"):
        person, x, y = read_hint(game)
        check(person in "ＡＢＣＤＥ", f"the hint names {person!r}")
        check_equal(play.shown_inner_cells(game).get((x, y)), None, "the framed cell's caption")
    with step("the framed cell on screen"):
        wait_until(lambda: check_framed(game, x, y) is None, f"the frame of cell ({x}, {y})")
    with step("solving the puzzle after the hint"):
        placement = find_placement(mirrors, play.shown_views(game))
        check(placement is not None, "no placement gives the views")
        play.place_all(game, placement)
        game.click("hyouka")
        game.answer_message(play.RIGHT_ANSWER_TITLE, play.RIGHT_ANSWER_TEXT)
    with step("the time is not ranked"):
        game.answer_message(NOT_RANKED_TITLE, NOT_RANKED_TEXT)
        check(play.RESULTS_WINDOW_TITLE not in [w.title for w in game.windows()],
              "the results window opened after a hint")
    with step("ending the game"):
        game.quit()
