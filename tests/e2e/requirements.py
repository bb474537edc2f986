"""What the end-to-end tests need besides the game (tools/packages/e2e.list).
A test that lacks any of it ends as skipped, with status 77, which CTest's
SKIP_RETURN_CODE takes, and says what is missing. Nothing here imports more
than the standard library, so that the check runs before anything that needs
the missing part."""

import importlib
import shutil
import sys

SKIPPED = 77
# Xvfb, a session bus, real input and the screenshots.
PROGRAMS = ("Xvfb", "dbus-daemon", "xdotool", "import")
# The pixels, a window's close as a window manager asks it.
MODULES = ("PIL", "Xlib")


def _has_module(name):
    try:
        importlib.import_module(name)
    except ImportError:
        return False
    return True


def _has_accessibility_bindings():
    try:
        import gi

        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi  # noqa: F401
    except (ImportError, ValueError):
        return False
    return True


def skip_unless_present(programs=()):
    """Ends the test as skipped unless every program of PROGRAMS and
    `programs`, every module of MODULES and the accessibility bindings are
    there."""
    missing = [program for program in (*PROGRAMS, *programs) if shutil.which(program) is None]
    missing += [f"the Python module {name}" for name in MODULES if not _has_module(name)]
    if not _has_accessibility_bindings():
        missing.append("the accessibility bindings (Atspi 2.0 through python3-gi)")
    if missing:
        print(f"SKIPPED: missing {', '.join(missing)} (tools/packages/e2e.list)", flush=True)
        sys.exit(SKIPPED)
