#!/usr/bin/env bash
# Start-up benchmark: the game against the smallest Qt Widgets program that
# shows a window (one label with a Japanese text as the top-level window, no
# layout) and against the "undead" puzzle of Debian's sgt-puzzles, started one
# after the other in turn on one private Xvfb. For each program it prints the
# median time from process start to its first mapped top-level window and the
# median peak resident memory, then the ratios of the game to the other two.
#
#   bench/startup/run.sh [RUNS]     RUNS of each program, 10 unless given
#
# SORARITO_GAME names the game binary (see session.sh). SETTLE_MS is how long
# each program runs on after its map before it is stopped, 300 unless set, so
# that its first paint counts in its memory. The measuring is map_timer's; its
# opening comment says how. bench/startup/count_instructions.sh counts what
# the time is spent on.
set -euo pipefail
export LC_NUMERIC=C
runs="${1:-10}"
settle_ms="${SETTLE_MS:-300}"
undead=/usr/games/sgt-undead

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi
if [ ! -x "$undead" ] || ! command -v dbus-daemon >/dev/null; then
    echo "Installing sgt-puzzles and dbus-daemon for the comparison"
    "${as_root[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends sgt-puzzles dbus-daemon
fi

# shellcheck source=bench/startup/session.sh
source "$(dirname "$0")/session.sh"

names=(game baseline undead)
declare -A command=(
    [game]="$game"
    [baseline]="$tools/bare_label"
    [undead]="$undead"
)

# One run: appends the time to map in ms and the peak memory in KiB to the
# program's two files.
measure() {
    local name="$1" line
    if ! line="$(cd "$work" && "$tools/map_timer" --settle-ms "$settle_ms" -- "${command[$name]}" 2>>"$work/$name.log")"; then
        cat "$work/$name.log" >&2
        exit 1
    fi
    line="${line#map_ms=}"
    echo "${line%% *}" >>"$work/$name.ms"
    echo "${line##*peak_kb=}" >>"$work/$name.kb"
}

# An untimed first start of each, so that all find their files in the page cache.
for name in "${names[@]}"; do
    measure "$name"
    rm "$work/$name.ms" "$work/$name.kb"
done
for _ in $(seq "$runs"); do
    for name in "${names[@]}"; do
        measure "$name"
    done
done

median() {
    sort -g "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
# "(lowest–highest)" of a file of numbers, each divided by $2 (1 unless given).
range() {
    sort -g "$1" | awk -v d="${2:-1}" 'NR == 1 { lo = $1 } { hi = $1 } END { printf "(%.1f–%.1f)", lo / d, hi / d }'
}

declare -A ms kb
echo "$runs runs each on Xvfb $DISPLAY with a session bus of its own, each stopped ${settle_ms} ms after its map"
printf '%-9s %12s %17s %14s %17s\n' program "map ms" "(min–max)" "peak MiB" "(min–max)"
for name in "${names[@]}"; do
    ms[$name]="$(median "$work/$name.ms")"
    kb[$name]="$(median "$work/$name.kb")"
    printf '%-9s %12.1f %17s %14.1f %17s\n' "$name" "${ms[$name]}" "$(range "$work/$name.ms")" \
        "$(awk -v k="${kb[$name]}" 'BEGIN { print k / 1024 }')" "$(range "$work/$name.kb" 1024)"
done
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
echo "game/baseline: time $(ratio "${ms[game]}" "${ms[baseline]}")×, memory $(ratio "${kb[game]}" "${kb[baseline]}")×   (goal: both at most 1.15×)"
echo "game/undead:   time $(ratio "${ms[game]}" "${ms[undead]}")×, memory $(ratio "${kb[game]}" "${kb[undead]}")×   (goal: time below 1.00×)"
