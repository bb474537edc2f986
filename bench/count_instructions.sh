#!/usr/bin/env bash
# Prints the instructions of the 32 views of a board being solved and of one
# level-2 generate + publish, counted by callgrind over 1000 calls of each.
# Usage: bench/count_instructions.sh [build dir, default build]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
program="${1:-$root/build}/bench/engine_instructions"
calls=1000
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

# per_call TASK FUNCTION...: instructions spent inside those functions, per call
per_call() {
    local task="$1"
    shift
    local toggles=()
    for function in "$@"; do
        toggles+=("--toggle-collect=$function")
    done
    valgrind --tool=callgrind --callgrind-out-file="$out/cg" "${toggles[@]}" \
        "$program" "$task" "$calls" >/dev/null 2>"$out/log" || true
    awk -v calls="$calls" '/^(summary|totals):/ {print int($2 / calls); exit}' "$out/cg"
}

echo "views, 13 mirrors, 5 persons: $(per_call check 'sorarito::views*') instructions per call"
echo "generatePuzzle + publish + withoutPersons, level 2: $(per_call generate \
    'sorarito::generatePuzzle*' 'sorarito::publish*' 'sorarito::withoutPersons*') instructions per call"
