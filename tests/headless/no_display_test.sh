#!/usr/bin/env bash
# Without a display, or with a window system that cannot be reached, the game
# ends with status 1 and one line that says what is missing and how to play
# without a display: never with Qt's abort.
set -uo pipefail
game="$1"
failed=0

expect_clean_exit() {
    local what="$1" missing="$2"
    shift 2
    local output status
    output="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" 2>&1 </dev/null)"
    status=$?
    local lines
    lines="$(grep -c '^sorarito: cannot open its window: ' <<<"$output")"
    if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -q "$missing" <<<"$output" ||
        ! grep -q 'tools/play' <<<"$output"; then
        echo "FAIL: $what: status $status, output:"
        echo "$output"
        failed=1
    else
        echo "ok: $what"
    fi
}

expect_clean_exit "no display at all" "neither DISPLAY nor WAYLAND_DISPLAY is set" "$game"
expect_clean_exit "an X display that does not answer" "could not be reached" \
    DISPLAY=:97531 "$game"
expect_clean_exit "a platform plugin that does not exist" "could not be reached" \
    "$game" -platform no-such-platform
expect_clean_exit "a platform plugin that fails to start" "could not be reached" \
    QT_QPA_PLATFORM=xcb "$game"

# --help and --version need no display.
if ! env -u DISPLAY -u WAYLAND_DISPLAY "$game" --version >/dev/null; then
    echo "FAIL: --version without a display"
    failed=1
fi
exit "$failed"
