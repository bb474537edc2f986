"""Scenarios of bad input: the game started beside a damaged ranking file and
from a directory that it cannot write."""

import os
import random

import play
import ranking
from composing import PLAYER_NAME, solve_composition
from game import Game
from harness import check, check_equal, fresh_game_directory, step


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
    path = os.path.join(directory, ranking.RANKING_FILE_NAME)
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
        check_equal(ranking.read_file(directory), damaged, "the file after 一覧 and 戻る")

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
        data = ranking.read_file(directory)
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
    with open(os.path.join(directory, ranking.RANKING_FILE_NAME), "wb") as file:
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
            check_equal(ranking.read_file(directory), earlier, "the file beside the program")
            data_home = session.env["XDG_DATA_HOME"]
            kept = [os.path.join(folder, ranking.RANKING_FILE_NAME)
                    for folder, _, files in os.walk(data_home) if ranking.RANKING_FILE_NAME in files]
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
