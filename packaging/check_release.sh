#!/usr/bin/env bash
# Makes the source release with tools/release, checks its checksum and that it
# holds the committed tree alone, then unpacks it into an empty directory and
# builds it and runs its unit tests there without a network.
#
#   check_release.sh SOURCE_DIR VERSION
set -euo pipefail
source_dir="$1"
version="$2"
source "$source_dir/tests/require_tools.sh"
require_tools git xz sha256sum unshare cmake ninja
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
# No network: a network namespace of its own, as root or as a user mapped to root.
offline=(unshare --net)
[ "$(id -u)" -eq 0 ] || offline+=(--map-root-user)
if ! "${offline[@]}" true 2>/dev/null; then
    echo "SKIPPED: this system does not let unshare take the network away"
    exit 77
fi

"$source_dir/tools/release" "$scratch/release" >/dev/null
name="sorarito-$version"
tarball="$scratch/release/$name.tar.xz"
[ -s "$tarball" ] || { echo "FAIL: no $name.tar.xz" >&2; exit 1; }
(cd "$scratch/release" && sha256sum --check --quiet "$name.tar.xz.sha256") ||
    fail "the checksum does not match the tarball"
listed="$(tar -tJf "$tarball" | sed "s|^$name/||" | grep -v '/$' | grep -v '^$' | sort)"
committed="$(git -C "$source_dir" ls-tree -r --name-only HEAD | sort)"
[ "$listed" = "$committed" ] ||
    fail "the tarball is not the committed tree:$(diff <(echo "$committed") <(echo "$listed") | head -n 20)"

mkdir "$scratch/empty"
tar -xJf "$tarball" -C "$scratch/empty"
tree="$scratch/empty/$name"
# A share of the machine's cores, as the other tests run beside this one.
if ! "${offline[@]}" bash -c '
    set -e
    cmake -S "$1" -B "$1/build" -G Ninja -DSORARITO_BENCHMARKS=OFF >/dev/null
    cmake --build "$1/build" --parallel 4 >/dev/null
    ctest --test-dir "$1/build" -L "^unit$" --parallel 4 >"$1/ctest.log" ||
        { tail -n 30 "$1/ctest.log"; exit 1; }
' build "$tree" >"$scratch/build.log" 2>&1; then
    tail -n 40 "$scratch/build.log"
    fail "the release does not build and pass its unit tests offline"
fi

[ "$failures" -eq 0 ] || exit 1
echo "$name.tar.xz holds the committed tree and builds and passes its unit tests offline"
