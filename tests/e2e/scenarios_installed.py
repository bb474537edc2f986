"""The installed game reads the ranking file an earlier version left beside
it, and keeps the records in the player's data directory instead."""

import os

import play
import ranking
from game import Game
from harness import check_equal, step

# Each record of the file beside the program.
EARLIER_RECORD = ("EARLIER", 123)


def scenario_installed(session, program):
    directory = os.path.dirname(program)
    with step("starting the installed game and opening the results"):
        game = Game(session, directory)
        game.click("itiran")
        results = play.read_results(game)
        check_equal((results.names[0] or "").strip(), EARLIER_RECORD[0],
                    "the first name of the earlier version's file")
        play.leave_results(game)
    with step("ending the game"):
        game.quit()
    with step("the ranking in the player's data directory"):
        kept = os.path.join(session.env["XDG_DATA_HOME"], "sorarito")
        data = ranking.read_file(kept)
        check_equal(ranking.record(data, 0), (ranking.encoded_name(EARLIER_RECORD[0]),
                                              EARLIER_RECORD[1]),
                    "the first record of the data directory's file")
