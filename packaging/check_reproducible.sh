#!/usr/bin/env bash
# Makes the Debian package twice with tools/package, each time in a fresh clone
# of SOURCE_DIR's last commit at a path of its own and under another umask,
# and checks that both packages are the same to the byte.
#
#   check_reproducible.sh SOURCE_DIR
set -euo pipefail
source_dir="$1"
source "$source_dir/tests/require_tools.sh"
require_tools git dpkg-buildflags dpkg-shlibdeps cpack
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# A share of the machine's cores, as the other tests run beside this one.
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-4}"

made=()
for build in first:022 second-of-a-longer-path:002; do
    clone="$scratch/${build%%:*}"
    git clone --quiet --no-hardlinks "$source_dir" "$clone"
    (umask "${build##*:}" && "$clone/tools/package" >"$scratch/${build%%:*}.log" 2>&1) ||
        { tail -n 30 "$scratch/${build%%:*}.log"; echo "FAIL: tools/package failed in $clone"; exit 1; }
    made+=("$(ls "$clone"/build-package/sorarito_*.deb)")
done
if ! cmp "${made[0]}" "${made[1]}"; then
    echo "FAIL: the two packages differ:"
    diff <(dpkg-deb --contents "${made[0]}") <(dpkg-deb --contents "${made[1]}") || true
    exit 1
fi
echo "the two clones give the same package, $(sha256sum <"${made[0]}" | cut -c1-16)…"
