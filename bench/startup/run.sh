#!/usr/bin/env bash
# Start-up benchmark: the game against the smallest Qt Widgets program that
# shows a window (one label with a Japanese text as the top-level window, no
# layout, at the game window's 440 × 370) and against the "undead" puzzle of
# Debian's sgt-puzzles, started one after the other in turn on one private
# Xvfb. For each program it prints the medians of the time from process start
# to its first mapped top-level window, of the time to that window's first
# complete paint and of the peak resident memory, then the ratios of the game
# to the other two.
#
#   bench/startup/run.sh [RUNS]     RUNS of each program, 10 unless given
#
# SORARITO_GAME names the game binary (see session.sh). SETTLE_MS is how long
# a window must stay unchanged to count as finished, 300 unless set; the
# program is stopped then, so that its first paint counts in its memory. The
# measuring is start_timer's; its opening comment says how.
# bench/startup/count_instructions.sh counts what the time to the map is spent
# on.
set -euo pipefail
export LC_NUMERIC=C
runs="${1:-10}"
settle_ms="${SETTLE_MS:-300}"
undead=/usr/games/sgt-undead

if [ ! -x "$undead" ] || ! command -v dbus-daemon >/dev/null; then
    echo "The comparison needs sgt-puzzles and dbus-daemon (tools/packages/e2e.list): run tools/install-deps" >&2
    exit 1
fi

# shellcheck source=bench/startup/session.sh
source "$(dirname "$0")/session.sh"

names=(game baseline undead)
declare -A command=(
    [game]="$game"
    [baseline]="$tools/bare_label"
    [undead]="$undead"
)

# One run: appends the times to map and to the first complete paint in ms and
# the peak memory in KiB to the program's three files.
measure() {
    local name="$1" line
    if ! line="$(cd "$work" && "$tools/start_timer" --settle-ms "$settle_ms" -- "${command[$name]}" 2>>"$work/$name.log")"; then
        cat "$work/$name.log" >&2
        exit 1
    fi
    sed -n 's/.*map_ms=\([^ ]*\).*/\1/p' <<<"$line" >>"$work/$name.ms"
    sed -n 's/.*paint_ms=\([^ ]*\).*/\1/p' <<<"$line" >>"$work/$name.paint"
    sed -n 's/.*peak_kb=\([^ ]*\).*/\1/p' <<<"$line" >>"$work/$name.kb"
}

# An untimed first start of each, so that all find their files in the page cache.
for name in "${names[@]}"; do
    measure "$name"
    rm "$work/$name.ms" "$work/$name.paint" "$work/$name.kb"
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

declare -A ms paint kb
echo "$runs runs each on Xvfb $DISPLAY with a session bus of its own, each stopped once its window was unchanged for ${settle_ms} ms"
printf '%-9s %8s %13s %10s %13s %10s %13s\n' program "map ms" "(min–max)" "paint ms" "(min–max)" "peak MiB" "(min–max)"
for name in "${names[@]}"; do
    ms[$name]="$(median "$work/$name.ms")"
    paint[$name]="$(median "$work/$name.paint")"
    kb[$name]="$(median "$work/$name.kb")"
    printf '%-9s %8.1f %13s %10.1f %13s %10.1f %13s\n' "$name" "${ms[$name]}" "$(range "$work/$name.ms")" \
        "${paint[$name]}" "$(range "$work/$name.paint")" \
        "$(awk -v k="${kb[$name]}" 'BEGIN { print k / 1024 }')" "$(range "$work/$name.kb" 1024)"
done
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
echo "game/baseline: first paint $(ratio "${paint[game]}" "${paint[baseline]}")×, map $(ratio "${ms[game]}" "${ms[baseline]}")×, memory $(ratio "${kb[game]}" "${kb[baseline]}")×   (goal: first paint and memory at most 1.10×)"
echo "game/undead:   first paint $(ratio "${paint[game]}" "${paint[undead]}")×, map $(ratio "${ms[game]}" "${ms[undead]}")×, memory $(ratio "${kb[game]}" "${kb[undead]}")×   (goal: first paint below 1.00×)"
