"""The game played in a real X window, with real clicks and key presses.

usage: e2e_test.py SCENARIO PATH-OF-THE-BUILT-GAME
"""

import functools
import os
import signal
import sys

import scenarios_bad_input
import scenarios_hint
import scenarios_installed
import scenarios_kept_game
import scenarios_play
import scenarios_screen_reader
import scenarios_share
from harness import Session, StepFailed, current_step, step

SCENARIOS = {
    "compose-and-rank": scenarios_play.scenario_compose_and_rank,
    "generated-levels": scenarios_play.scenario_generated_levels,
    "hint": scenarios_hint.scenario_hint,
    "installed": scenarios_installed.scenario_installed,
    "kept-game": scenarios_kept_game.scenario_kept_game,
    "read-only-directory": scenarios_bad_input.scenario_read_only_directory,
    "screen-reader": scenarios_screen_reader.scenario_screen_reader,
    "screen-reader-english": scenarios_screen_reader.scenario_screen_reader_english,
    "share-a-puzzle": scenarios_share.scenario_share_a_puzzle,
}
for _kind in scenarios_bad_input.DAMAGED_RANKING_FILES:
    SCENARIOS[f"damaged-ranking-file-{_kind}"] = functools.partial(
        scenarios_bad_input.scenario_damaged_ranking_file, kind=_kind)


def keep_screenshot(session, scenario, binary):
    """Leaves the screen as the failure found it beside the built game."""
    if session is None:
        return
    path = os.path.join(os.path.dirname(os.path.abspath(binary)), f"e2e-failure-{scenario}.png")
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
        keep_screenshot(session, scenario, binary)
        sys.exit(1)
    finally:
        if session is not None:
            session.close()
    print(f"PASSED: {scenario}")


if __name__ == "__main__":
    main(sys.argv[1:])
