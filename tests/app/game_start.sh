# Sourced by the tests that start the real program: a scratch directory that
# goes at the end with any game still running, failures counted in $failed,
# and a start with a puzzle ID in the background whose game in progress shows
# that it got that far.
scratch="$(mktemp -d)"
started=""
cleanup() {
    [ -n "$started" ] && kill "$started" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}
puzzle=SAESIyb4ydwtiSQhLFD0K5VOnEHoy9C-t0lR
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch"

# Starts "$@" (the game, or a command that runs it, with its options), the
# puzzle last, its output in $scratch/output.
start_game() {
    "$@" "$puzzle" >"$scratch/output" 2>&1 &
    started=$!
}
# Waits up to 10 seconds for the game in progress at $1 to hold the puzzle;
# fails when it does not.
expect_kept() {
    for _ in $(seq 100); do
        grep -Fq "$puzzle" "$1" 2>/dev/null && return 0
        kill -0 "$started" 2>/dev/null || break
        sleep 0.1
    done
    return 1
}
stop_game() {
    kill -TERM "$started" 2>/dev/null
    wait "$started" 2>/dev/null
    started=""
}
