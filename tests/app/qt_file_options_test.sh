#!/usr/bin/env bash
# Qt reads the file that -stylesheet or -qwindowicon names before any window:
# the game refuses anything but a regular file of at most 1 MiB with one line
# and status 2 at once, where Qt would read /dev/zero until the memory is gone
# or wait on a FIFO for ever; a small style sheet is read and the game starts.
set -uo pipefail
game="$1"
source "$(dirname "$0")/game_start.sh"

mkfifo "$scratch/fifo"
mkdir "$scratch/directory"
head -c $((2 << 20)) /dev/zero >"$scratch/2MiB.qss"
echo 'QPushButton { color: blue; }' >"$scratch/small.qss"
export HOME="$scratch" XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config"

# A hang is killed after 10 seconds, which `timeout` reports as status 124.
expect_refused() {
    local option="$1" file="$2" why="$3"
    shift 3
    local output status
    output="$(timeout 10 "$game" "$@" 2>&1 >/dev/null)"
    status=$?
    if [ "$status" -ne 2 ] || [ "$output" != "sorarito: -$option: $file: $why" ]; then
        fail "$* gave status $status and: $output"
    else
        echo "ok: $*"
    fi
}
for case in "/dev/zero|not a regular file" "$scratch/fifo|not a regular file" \
    "$scratch/directory|Is a directory" "$scratch/missing.qss|No such file or directory" \
    "$scratch/2MiB.qss|larger than 1 MiB"; do
    file="${case%%|*}"
    why="${case#*|}"
    expect_refused stylesheet "$file" "$why" -stylesheet "$file"
    expect_refused stylesheet "$file" "$why" "-stylesheet=$file"
    expect_refused stylesheet "$file" "$why" --stylesheet "$file" SAbc
    expect_refused qwindowicon "$file" "$why" -qwindowicon "$file"
done

# Accepted, the style sheet is Qt's to read, and the puzzle starts.
start_game "$game" -stylesheet "$scratch/small.qss"
if expect_kept "$scratch/data/sorarito/current-game.sorarito"; then
    echo "ok: a small style sheet"
else
    fail "a small style sheet: $(cat "$scratch/output")"
fi
stop_game
exit "$failed"
