#!/usr/bin/env bash
# Counts with callgrind the instructions that the game and the baseline of
# run.sh (one bare label) execute from their start until they ask the X server
# to map their first window, and prints both and their ratio. Unlike the time
# to map, the count does not move with the machine's load. The profiles stay
# in build-startup-bench/callgrind/ (game.1, baseline.1) for callgrind_annotate.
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
declare -A program=([game]="$game" [baseline]="$tools/bare_label") count
for name in game baseline; do
    rm -f "$profiles/$name" "$profiles/$name".*
    # Part 1 of the profile ends where the program first asks for a map.
    if ! "$tools/map_timer" --settle-ms 0 --timeout-ms 300000 -- \
        valgrind --tool=callgrind --dump-before=xcb_map_window \
        --callgrind-out-file="$profiles/$name" "${program[$name]}" \
        >/dev/null 2>"$work/$name.log"; then
        cat "$work/$name.log" >&2
        exit 1
    fi
    count[$name]="$(awk '/^totals:/ { print $2 }' "$profiles/$name.1")"
done
printf '%-9s %22s\n' program "instructions to map"
for name in game baseline; do
    printf '%-9s %20.2f M\n' "$name" "$(awk -v n="${count[$name]}" 'BEGIN { print n / 1e6 }')"
done
echo "game/baseline: $(awk -v a="${count[game]}" -v b="${count[baseline]}" 'BEGIN { printf "%.3f", a / b }')×"
