"""The game played in a real X window, with real clicks and key presses.

usage: e2e_test.py SCENARIO PATH-OF-THE-BUILT-GAME
"""

import functools
import importlib
import os
import signal
import sys

import requirements

# Each scenario as module.function; damaged-ranking-file-KIND takes each kind
# of scenarios_bad_input.DAMAGED_RANKING_FILES.
DAMAGED = "damaged-ranking-file-"
SCENARIOS = {
    "compose-and-rank": "scenarios_play.scenario_compose_and_rank",
    "generated-levels": "scenarios_play.scenario_generated_levels",
    "hint": "scenarios_hint.scenario_hint",
    "installed": "scenarios_installed.scenario_installed",
    "kept-game": "scenarios_kept_game.scenario_kept_game",
    "played-with-orca": "scenarios_orca.scenario_played_with_orca",
    "played-with-orca-english": "scenarios_orca.scenario_played_with_orca_english",
    "rows-read-cell-by-cell": "scenarios_orca.scenario_rows_read_cell_by_cell",
    "read-only-directory": "scenarios_bad_input.scenario_read_only_directory",
    "screen-reader": "scenarios_screen_reader.scenario_screen_reader",
    "screen-reader-english": "scenarios_screen_reader.scenario_screen_reader_english",
    "share-a-puzzle": "scenarios_share.scenario_share_a_puzzle",
    DAMAGED: "scenarios_bad_input.scenario_damaged_ranking_file",
}
# The programs a scenario needs beyond every scenario's.
EXTRA_PROGRAMS = {
    "share-a-puzzle": ("xclip",),  # reads the clipboard
    "read-only-directory": ("unshare",),  # binds the game's directory read-only
    "played-with-orca": ("orca",),  # the screen reader that speaks the game
    "played-with-orca-english": ("orca",),
    "rows-read-cell-by-cell": ("orca",),
}


def scenario_function(scenario):
    """The scenario's function, imported only once its tools are known to be
    there."""
    kind = scenario.removeprefix(DAMAGED) if scenario.startswith(DAMAGED) else None
    module, name = SCENARIOS[DAMAGED if kind else scenario].split(".")
    function = getattr(importlib.import_module(module), name)
    return functools.partial(function, kind=kind) if kind else function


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
    known = len(arguments) == 2 and (arguments[0] in SCENARIOS or arguments[0].startswith(DAMAGED))
    if not known:
        sys.exit(f"usage: e2e_test.py {{{'|'.join(SCENARIOS)}KIND}} PATH-OF-THE-GAME")
    scenario, binary = arguments
    requirements.skip_unless_present(EXTRA_PROGRAMS.get(scenario, ()))
    from harness import Session, StepFailed, current_step, step

    # A timeout's SIGTERM still cleans up everything the scenario started.
    signal.signal(signal.SIGTERM,
                  lambda *_: sys.exit(f"FAILED: terminated in step '{current_step()}'"))
    session = None
    try:
        with step("starting Xvfb and the accessibility bus"):
            session = Session()
        scenario_function(scenario)(session, os.path.abspath(binary))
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
