"""A hint in play: the H key asks for it, its box names a person and a cell,
the cell is framed on screen, and a time solved after it is not ranked."""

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
# "Ｂ は 横 3、縦 5 にいます。…" or, with several answers, "… Ｂ を 横 3、縦 5 に置くと…"
HINT_PLACE = re.compile(r"(.) (?:は|を) 横 (\d)、縦 (\d) に")


def read_hint(game):
    """Presses H in play and reads its box: the person and the cell it names."""
    game.session.press_key("h")
    box, texts = game.wait_for_message(HINT_TITLE)
    named = next((HINT_PLACE.search(text) for text in texts if HINT_PLACE.search(text)), None)
    check(named is not None, f"the hint names no person and cell: {texts!r}")
    game.answer_message(HINT_TITLE, named.string)
    return named.group(1), int(named.group(2)), int(named.group(3))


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
    with step("asking for a hint with the H key"):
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
