"""Starts Orca as its own launcher does, with two differences a test needs:
its debug log is written line by line, so that each utterance can be read as
soon as Orca says it, and it starts beside the Orca of another test, which
has a display and buses of its own (the launcher refuses to start while any
other Orca of the user runs).

usage: run_orca.py PATH-OF-ORCA'S-LAUNCHER ORCA'S-ARGUMENTS...
"""

import functools
import runpy
import sys

launcher, *arguments = sys.argv[1:]
main = runpy.run_path(launcher, run_name="orca_launcher")["main"]
main.__globals__["otherOrcas"] = lambda: []
main.__globals__["open"] = functools.partial(open, buffering=1)
sys.argv = [launcher, *arguments]
sys.exit(main())
