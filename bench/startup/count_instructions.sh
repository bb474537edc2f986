#!/usr/bin/env bash
# Counts with callgrind the instructions that the game and the baseline of
# run.sh (one bare label at the game's size) execute from their start until
# they ask the X server to map their first window, and until the end of their
# first paint (the first flush of the window's backing store, which for both is
# their complete first paint), and prints both counts and their ratios. Unlike
# the times, the counts do not move with the machine's load. The profiles stay
# in build-startup-bench/callgrind/ for callgrind_annotate: NAME.1 up to the
# map, NAME.2 from there to the end of the first paint.
#
#   bench/startup/count_instructions.sh
#
# SORARITO_GAME names the game binary (see session.sh).
set -euo pipefail
export LC_NUMERIC=C
command -v valgrind >/dev/null || { echo "valgrind counts the instructions: install it" >&2; exit 1; }
# shellcheck source=bench/startup/session.sh
source "$(dirname "$0")/session.sh"

profiles="$tools/callgrind"
mkdir -p "$profiles"
declare -A program=([game]="$game" [baseline]="$tools/bare_label") to_map to_paint
for name in game baseline; do
    rm -f "$profiles/$name" "$profiles/$name".*
    # Part 1 of the profile ends where the program first asks for a map, part
    # 2 where its first flush returns. Under callgrind a paint takes long: the
    # window counts as finished only after 3 s without a change.
    if ! "$tools/start_timer" --settle-ms 3000 --timeout-ms 300000 -- \
        valgrind --tool=callgrind --dump-before=xcb_map_window --dump-after='QBackingStore::flush*' \
        --callgrind-out-file="$profiles/$name" "${program[$name]}" \
        >/dev/null 2>"$work/$name.log"; then
        cat "$work/$name.log" >&2
        exit 1
    fi
    to_map[$name]="$(awk '/^totals:/ { print $2 }' "$profiles/$name.1")"
    to_paint[$name]="$(awk '/^totals:/ { sum += $2 } END { print sum }' "$profiles/$name.1" "$profiles/$name.2")"
done
millions() { awk -v n="$1" 'BEGIN { printf "%.2f M", n / 1e6 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
printf '%-9s %16s %22s\n' program "to the map" "to the first paint"
for name in game baseline; do
    printf '%-9s %16s %22s\n' "$name" "$(millions "${to_map[$name]}")" "$(millions "${to_paint[$name]}")"
done
echo "game/baseline: to the map $(ratio "${to_map[game]}" "${to_map[baseline]}")×, to the first paint $(ratio "${to_paint[game]}" "${to_paint[baseline]}")×"
