# Sourced by the start-up benchmark's scripts: builds the game if it is missing
# and the benchmark's own programs, starts a private Xvfb with a session bus of
# its own and points the environment at them. Sets `root`, `game`, `tools` and
# `work` (a scratch directory); stops what it started when the script exits.
#
# SORARITO_GAME names the game binary (build/app/sorarito unless set,
# built when missing).
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
game="${SORARITO_GAME:-$root/build/app/sorarito}"
tools="$root/build-startup-bench"

if [ -z "${SORARITO_GAME:-}" ] && [ ! -x "$game" ]; then
    cmake -S "$root" -B "$root/build" -G Ninja >/dev/null
    cmake --build "$root/build" --target sorarito
fi
[ -x "$game" ] || { echo "no game binary at $game" >&2; exit 1; }
cmake -S "$here" -B "$tools" -G Ninja >/dev/null
cmake --build "$tools" >/dev/null

work="$(mktemp -d)"
servers=()
cleanup() {
    local server
    for server in "${servers[@]}"; do
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

# Starts a server in the background that writes a line to its descriptor 3
# once it is ready, and sets `ready` to that line.
start_server() {
    local name="$1" _
    shift
    "$@" 3>"$work/$name.ready" >"$work/$name.log" 2>&1 &
    servers+=($!)
    for _ in $(seq 200); do
        if [ -s "$work/$name.ready" ]; then
            ready="$(head -n 1 "$work/$name.ready")"
            return
        fi
        kill -0 "${servers[-1]}" 2>/dev/null || break
        sleep 0.05
    done
    echo "$name did not start:" >&2
    cat "$work/$name.log" >&2
    exit 1
}

# Xvfb picks a free display itself. A desktop session always has a D-Bus
# session bus; without one Qt and GTK would try to start one at every start,
# a cost that no desktop pays.
start_server Xvfb Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp
export DISPLAY=":$ready"
start_server dbus-daemon dbus-daemon --session --nofork --nopidfile --print-address=3
export DBUS_SESSION_BUS_ADDRESS="$ready"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb GDK_BACKEND=x11
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"

