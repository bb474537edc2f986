#!/usr/bin/env bash
# Checks the Debian package that tools/package made in BUILD_DIR, without
# installing it: the fields and paths dpkg-deb shows, its manual pages under
# mandoc's lint, lintian (no error or warning, and each note named in the
# README with why it stays), the desktop entry launched by gio, and the program
# unpacked into a scratch root, which tells its version and starts a puzzle
# on the offscreen platform.
#
#   check_package.sh BUILD_DIR
set -euo pipefail
build="$1"
source="$(cd "$(dirname "$0")/.." && pwd)"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
deb="$build/sorarito_${version}-1_$(dpkg --print-architecture).deb"
scratch="$(mktemp -d)"
game=""
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
[ -s "$deb" ] || { echo "FAIL: no package $deb" >&2; exit 1; }

info="$(dpkg-deb --info "$deb")"
for field in 'Package: sorarito' "Version: $version-1" 'Section: games' 'Priority: optional'; do
    grep -Fxq " $field" <<<"$info" || fail "the package lacks the field $field"
done
grep -Eq '^ Maintainer: [^<]+ <[^@> ]+@[^> ]+>$' <<<"$info" || fail "the package names no maintainer"
grep -q '^ Homepage:' <<<"$info" && fail "the package gives a homepage, which the project does not have"
depends="$(sed -n 's/^ Depends: //p' <<<"$info")"
# The Japanese face or another, and what dpkg-shlibdeps found the program linked to.
for package in 'fonts-ipafont-gothic \| fonts-japanese-gothic' libqt6widgets6 libc6; do
    grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "the package does not depend on $package: $depends"
done
# The English windows' Latin face and Qt's own texts in Japanese, which the game can do without.
recommends="$(sed -n 's/^ Recommends: //p' <<<"$info")"
for package in fonts-dejavu-core qt6-translations-l10n; do
    grep -Eq "(^|, )$package( |,|$)" <<<"$recommends" ||
        fail "the package does not recommend $package: $recommends"
done
description="$(sed -n '/^ Description: /,/^ [A-Z][A-Za-z-]*: /p' <<<"$info")"
grep -Eq '^ Description: .{10,}' <<<"$description" || fail "the package has no summary"
[ "$(grep -c '^  ' <<<"$description")" -ge 3 ] || fail "the package's description is not a few lines"
grep -Fq 'The windows speak Japanese, or English on any other desktop language.' <<<"$(
    sed -n 's/^  //p' <<<"$description" | tr '\n' ' ')" ||
    fail "the package's description does not say which languages the windows speak"

contents="$(dpkg-deb --contents "$deb" | awk '{ print $1, $NF }')"
id=org.sorarito.Sorarito
for path in usr/games/sorarito \
    usr/share/man/man6/sorarito.6.gz \
    usr/share/man/ja/man6/sorarito.6.gz \
    usr/share/applications/$id.desktop \
    usr/share/metainfo/$id.metainfo.xml \
    usr/share/mime/packages/$id.xml \
    usr/share/icons/hicolor/scalable/apps/$id.svg \
    usr/share/icons/hicolor/{48x48,128x128,256x256}/apps/$id.png \
    usr/share/doc/sorarito/{copyright,changelog.gz,changelog.Debian.gz}; do
    grep -Eq "^-[rwx-]+ \./$path\$" <<<"$contents" || fail "the package lacks /$path"
done
grep -Eq '^-rwxr-xr-x \./usr/games/sorarito$' <<<"$contents" || fail "/usr/games/sorarito is not executable"
outside="$(awk '$1 !~ /^d/ { print $2 }' <<<"$contents" | grep -Ev '^\./usr/(games|share)/' || true)"
[ -z "$outside" ] || fail "the package puts files outside /usr/games and /usr/share: $outside"

# The manual pages as manpages.debian.org renders them: mandoc without a
# warning, down to its notes of style.
for page in usr/share/man/man6/sorarito.6.gz usr/share/man/ja/man6/sorarito.6.gz; do
    dpkg-deb --fsys-tarfile "$deb" | tar -xOf - "./$page" | gzip -dc >"$scratch/page.6"
    lint="$(mandoc -T lint -W style "$scratch/page.6" 2>&1)" || true
    [ -z "$lint" ] || fail "mandoc -T lint finds in /$page: $lint"
done

# lintian says "E:", "W:", "I:" or "P:", then the package and the tag: no
# error and no warning, and each note down to the pedantic ones named in the
# README with why it stays.
while read -r kind tag; do
    case "$kind" in
        E | W) fail "lintian finds $kind: $tag" ;;
        *) grep -Fq "\`$tag\`" "$source/README.md" || fail "the README does not explain lintian's $tag" ;;
    esac
done < <(lintian --info --pedantic "$deb" 2>/dev/null | sed -n 's/^\([A-Z]\): [^ ]* \([a-z0-9-]*\).*/\1 \2/p')

root="$scratch/root"
dpkg-deb -x "$deb" "$root"
program="$root/usr/games/sorarito"
shown="$("$program" --version)" || fail "the unpacked program's --version fails"
[ "$shown" = "sorarito $version" ] || fail "the unpacked program's --version says: $shown"

# A start on the offscreen platform with a puzzle ID: the game in progress,
# written when the puzzle starts, shows that it got that far. Then it is ended
# as a terminal's kill ends it; its user data goes into the scratch directory.
puzzle=SAESIyb4ydwtiSQhLFD0K5VOnEHoy9C-t0lR
kept="$scratch/data/sorarito/current-game.sorarito"
HOME="$scratch" XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config" \
    XDG_RUNTIME_DIR="$scratch" "$program" -platform offscreen "$puzzle" \
    >"$scratch/output" 2>&1 &
game=$!
for _ in $(seq 100); do
    [ -s "$kept" ] && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
if ! grep -Fq "$puzzle" "$kept" 2>/dev/null; then
    fail "the unpacked program did not start the puzzle offscreen: $(cat "$scratch/output")"
fi
status=0
kill -TERM "$game" 2>/dev/null || true
wait "$game" || status=$?
game=""
[ "$status" -eq 143 ] || fail "the unpacked program ended with status $status, not by the signal"

# The desktop entry starts the game with a PATH that lacks /usr/games, as
# root's does, the way a desktop launches it (gio launch): in mount and PID
# namespaces of its own, where the unpacked /usr/games stands in for the
# system's and every process goes when the check ends.
launched="$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$id.desktop")"
[ "$launched" = "/usr/games/sorarito %f" ] || fail "the desktop entry runs $launched, not /usr/games/sorarito"
if [ "$(id -u)" -eq 0 ] && [ -d /usr/games ] && command -v gio >/dev/null; then
    # shellcheck disable=SC2016  # expanded by the namespace's shell
    unshare --mount --pid --fork --mount-proc -- sh -c '
        mount --bind "$1/usr/games" /usr/games || exit 2
        env -i PATH=/usr/bin:/bin HOME="$2" XDG_DATA_HOME="$2/data" XDG_CONFIG_HOME="$2/config" \
            XDG_RUNTIME_DIR="$2" XDG_DATA_DIRS="$1/usr/share" QT_QPA_PLATFORM=offscreen \
            gio launch "$1/usr/share/applications/$3.desktop" >"$2/launch" 2>&1 || exit 3
        for _ in $(seq 100); do
            for process in /proc/[0-9]*; do
                [ "$(readlink "$process/exe")" = /usr/games/sorarito ] && exit 0
            done
            sleep 0.1
        done
        exit 4' launch "$root" "$scratch" "$id" ||
        fail "gio launch did not start the game from its desktop entry without /usr/games on PATH: $(cat "$scratch/launch" 2>/dev/null)"
else
    echo "not checked: gio launch from the desktop entry, which needs root, /usr/games and gio"
fi

[ "$failures" -eq 0 ] || exit 1
echo "the package $(basename "$deb") has its fields and paths, passes lintian, and its program starts"
