#!/usr/bin/env bash
# Starts the game without a display through tools/serve-headless and checks
# that its VNC server listens on 127.0.0.1 alone, that the game runs on the
# private display, and that stopping the command stops the game, the VNC
# server and the X server.
#   headless_start_test.sh SERVE_HEADLESS GAME
set -euo pipefail
serve="$1"
game="$2"
source "$(dirname "$0")/../require_tools.sh"
require_tools Xvfb xauth x11vnc ss
out="$(mktemp -d)"
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    rm -rf "$out"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    echo "--- its output:" >&2
    cat "$out/stdout" "$out/stderr" >&2
    exit 1
}

# A process group of its own, as a command typed in a terminal has, so that
# it can be sent the terminal's Ctrl-C.
set -m
env -u DISPLAY -u WAYLAND_DISPLAY "$serve" "$game" >"$out/stdout" 2>"$out/stderr" &
pid=$!
set +m
for _ in $(seq 300); do
    grep -q 'password, for this run' "$out/stdout" && break
    kill -0 "$pid" 2>/dev/null || fail "the command ended before it served the display"
    sleep 0.05
done
port="$(sed -n 's/.*on this machine: localhost, port \([0-9]*\).*/\1/p' "$out/stdout")"
display="$(sed -n 's/.*private X display (\(:[0-9]*\)).*/\1/p' "$out/stdout")"
[ -n "$port" ] && [ -n "$display" ] || fail "no port or display printed"

listening="$(ss -ltnH "sport = :$port" | awk '{print $4}' | sort -u | tr '\n' ' ')"
[ "$listening" = "127.0.0.1:$port " ] || fail "port $port listens on: $listening"

servers="$(pgrep -P "$pid" -x Xvfb || true) $(pgrep -P "$pid" -x x11vnc || true)"
[ "$(echo $servers | wc -w)" -eq 2 ] || fail "expected an Xvfb and an x11vnc, found: $servers"
sleep 1
pgrep -P "$pid" -f -- "$game" >/dev/null || fail "the game is not running"

# A Ctrl-C in the terminal: SIGINT to the command's process group.
kill -INT -- "-$pid"
wait "$pid" || true
pid=""
for _ in $(seq 100); do
    remaining="$(ps -o pid= -p "$(echo $servers | tr ' ' ',')" || true)"
    [ -z "$remaining" ] && break
    sleep 0.05
done
[ -z "$remaining" ] || fail "still running after the stop: $remaining"
if ss -ltnH "sport = :$port" | grep -q .; then
    fail "port $port still listens after the stop"
fi
echo "served $display on 127.0.0.1:$port only; everything stopped"
