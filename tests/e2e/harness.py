"""A private X display with an accessibility bus, the game started on it, and
the means to press its controls with real input and read what it shows.

Everything started here is a child of this process in its own process group,
killed together with it (also when this process dies abruptly) and stopped by
Session.close().
"""

import contextlib
import ctypes
import io
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

from PIL import Image

# A slow (sanitizer) build needs much longer than a normal one to react.
PATIENCE_SECONDS = 60
POLL_SECONDS = 0.1
GAME_BINARY_NAME = "sorarito"
MAIN_WINDOW_TITLE = "ソラリト１a (Tavin)"
RESULTS_WINDOW_TITLE = "結果一覧"
# xdotool's numbers of the mouse buttons
LEFT_BUTTON, RIGHT_BUTTON = 1, 3

_PR_SET_PDEATHSIG = 1
_libc = ctypes.CDLL(None, use_errno=True)


class StepFailed(Exception):
    """A step of a scenario did not do what it should."""


class GameEnded(StepFailed):
    """The game is gone: no waiting can bring back what it should show."""


_current_step = ["starting"]


def current_step():
    return _current_step[0]


@contextlib.contextmanager
def step(name):
    """Names the step that an error inside the block belongs to."""
    print(f"-- {name}", flush=True)
    _current_step[0] = name
    try:
        yield
    except StepFailed as failure:
        raise StepFailed(f"step '{name}': {failure}") from None
    except Exception as error:
        raise StepFailed(f"step '{name}': {type(error).__name__}: {error}") from error


def check(condition, message):
    if not condition:
        raise StepFailed(message)


def check_equal(actual, expected, what):
    if actual == expected:
        return
    if isinstance(actual, dict) and isinstance(expected, dict):
        differing = {key: (expected.get(key), actual.get(key))
                     for key in sorted(expected.keys() | actual.keys())
                     if expected.get(key) != actual.get(key)}
        raise StepFailed(f"{what} differ, as {{key: (expected, got)}}: {differing!r}")
    raise StepFailed(f"{what}: expected {expected!r}, got {actual!r}")


def wait_until(condition, what, timeout=PATIENCE_SECONDS):
    """Polls condition() until it returns something true and returns that."""
    deadline = time.monotonic() + timeout
    last_error = None
    while time.monotonic() < deadline:
        try:
            result = condition()
            if result:
                return result
        except GameEnded:
            raise
        except Exception as error:  # the tree may change under our feet
            last_error = error
        time.sleep(POLL_SECONDS)
    detail = f" (last error: {last_error})" if last_error else ""
    raise StepFailed(f"timed out after {timeout} s waiting for {what}{detail}")


def _die_with_parent():
    # Runs in the child between fork and exec: a hard kill of this script
    # must not leave the display, the buses or the game behind.
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGKILL)


class Session:
    """Xvfb, a private session bus and the accessibility bus on it."""

    def __init__(self):
        self._processes = []
        self.scratch = tempfile.mkdtemp(prefix="sorarito-e2e-")
        # The game must never see the user's own home, runtime or data dirs.
        self.home = os.path.join(self.scratch, "home")
        runtime = os.path.join(self.scratch, "runtime")
        os.makedirs(self.home)
        os.makedirs(runtime, mode=0o700)
        self.env = {
            "PATH": "/usr/bin:/bin:/usr/sbin:/sbin",
            "HOME": self.home,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_DATA_HOME": os.path.join(self.home, "data"),
            "XDG_CONFIG_HOME": os.path.join(self.home, "config"),
            "LANG": "C.UTF-8",
        }
        for passed in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if passed in os.environ:
                self.env[passed] = os.environ[passed]
        try:
            self._start_display()
            self._start_buses()
        except BaseException:
            self.close()
            raise

    def start(self, command, env=None, **options):
        process = subprocess.Popen(
            command,
            env=env or self.env,
            start_new_session=True,
            preexec_fn=_die_with_parent,
            **options,
        )
        self._processes.append(process)
        return process

    def _start_display(self):
        read_end, write_end = os.pipe()
        self.start(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
             "-nolisten", "tcp"],
            pass_fds=[write_end],
            stderr=subprocess.DEVNULL,
        )
        os.close(write_end)
        with os.fdopen(read_end) as display_number:
            number = display_number.readline().strip()
        check(number.isdigit(), "Xvfb did not report a display number")
        self.env["DISPLAY"] = ":" + number

    def _start_buses(self):
        bus = self.start(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
            text=True,
        )
        address = bus.stdout.readline().strip()
        check(address, "the session bus did not report its address")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        # The accessibility client library reads the buses from our environment.
        os.environ.update(self.env)
        import gi

        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi

        self.atspi = Atspi
        check(Atspi.init() in (0, 1), "the accessibility library did not start")
        # Asking for the desktop starts the accessibility bus and its registry.
        Atspi.get_desktop(0).get_child_count()

    def screenshot(self):
        png = subprocess.run(
            ["import", "-display", self.env["DISPLAY"], "-window", "root", "png:-"],
            check=True, capture_output=True, env=self.env,
        ).stdout
        return Image.open(io.BytesIO(png)).convert("RGB")

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], check=True, env=self.env,
                       capture_output=True)

    def click(self, x, y, button=LEFT_BUTTON):
        self.xdotool("mousemove", "--sync", str(x), str(y), "click", str(button))

    def type_text(self, text):
        self.xdotool("type", "--delay", "60", text)

    def press_key(self, key):
        self.xdotool("key", key)

    def _window_titled(self, title):
        """The X window id of the one mapped top-level window of that title."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                                f"^{re.escape(title)}$"],
                               capture_output=True, text=True, env=self.env)
        windows = found.stdout.split()
        check(len(windows) == 1, f"not one window titled {title!r}: {windows}")
        return windows[0]

    def focus_window(self, title):
        """Gives the keyboard to the top-level window of that title, as a
        window manager does with the window a player brings to the front."""
        self.xdotool("windowfocus", "--sync", self._window_titled(title))

    def close_window(self, title):
        """Asks the top-level window of that title to close, as a window
        manager's close button does: with a WM_DELETE_WINDOW message."""
        from Xlib import X, display, protocol

        screen = display.Display(self.env["DISPLAY"])
        window = screen.create_resource_object("window", int(self._window_titled(title)))
        protocols = screen.intern_atom("WM_PROTOCOLS")
        delete = screen.intern_atom("WM_DELETE_WINDOW")
        message = protocol.event.ClientMessage(window=window, client_type=protocols,
                                               data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(message, event_mask=X.NoEventMask)
        screen.flush()
        screen.close()

    def window_titles(self):
        """Titles of the mapped top-level X windows, as the X server has them."""
        found = subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", "."],
            capture_output=True, text=True, env=self.env,
        )
        titles = []
        for window in found.stdout.split():
            name = subprocess.run(["xdotool", "getwindowname", window],
                                  capture_output=True, text=True, env=self.env)
            titles.append(name.stdout.strip())
        return titles

    def close(self):
        for process in reversed(self._processes):
            _stop(process)
        self._processes.clear()
        shutil.rmtree(self.scratch, ignore_errors=True)


def _stop(process):
    if process.poll() is None:
        with contextlib.suppress(ProcessLookupError):
            os.killpg(process.pid, signal.SIGTERM)
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            with contextlib.suppress(ProcessLookupError):
                os.killpg(process.pid, signal.SIGKILL)
            process.wait()
    # Helpers a process started (the buses' services) share its group.
    with contextlib.suppress(ProcessLookupError, PermissionError):
        os.killpg(process.pid, signal.SIGKILL)


def fresh_game_directory(session, binary, name):
    """A new directory beside which the game keeps its ranking file."""
    directory = os.path.join(session.scratch, name)
    os.makedirs(directory)
    shutil.copy2(binary, os.path.join(directory, GAME_BINARY_NAME))
    return directory
