#!/usr/bin/env bash
# Installs a build tree into a fresh prefix and checks what a desktop needs
# from it: the program, which starts from there; a desktop entry that
# validates and names the game; its icons; AppStream metainfo that validates
# together with the entry and carries this version and its date, as NEWS does;
# the manual page.
#
#   check_install.sh BUILD_DIR VERSION RELEASE_DATE PROGRAM_DIR DATA_DIR MAN_DIR DOC_DIR EXEC
#                    APP_ID MIME_TYPE SUFFIX FORMAT
#
# The directories are the install's, relative to the prefix (GNUInstallDirs');
# EXEC is the program as the desktop entry runs it; APP_ID the name desktops
# know the game by; MIME_TYPE, SUFFIX and FORMAT a game file's type, suffix and
# "format" member.
set -euo pipefail
build="$1"
version="$2"
date="$3"
bin="$4"
share="$5"
man="$6"
doc="$7"
launched="$8"
id="$9"
mime_type="${10}"
suffix="${11}"
format="${12}"
source="$(dirname "$0")/.."
source "$source/tests/require_tools.sh"
require_tools desktop-file-validate appstreamcli xmllint update-mime-database gio xdg-mime
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

cmake --install "$build" --prefix "$prefix/usr" >/dev/null
usr="$prefix/usr"

for file in "$bin/sorarito" \
    "$share/applications/$id.desktop" \
    "$share/metainfo/$id.metainfo.xml" \
    "$share/mime/packages/$id.xml" \
    "$doc/LICENSE" \
    "$doc/NEWS" \
    "$man/man6/sorarito.6.gz" \
    "$share/icons/hicolor/scalable/apps/$id.svg" \
    "$share"/icons/hicolor/{48x48,128x128,256x256}/apps/$id.png; do
    [ -s "$usr/$file" ] || fail "$file is not installed"
done
[ -x "$usr/$bin/sorarito" ] || fail "$bin/sorarito is not executable"

# A PNG starts with its signature and the IHDR chunk, which holds the width
# and the height as 32-bit big-endian numbers.
for size in 48 128 256; do
    png="$usr/$share/icons/hicolor/${size}x${size}/apps/$id.png"
    header="$(od -An -tx1 -N24 "$png" 2>/dev/null | tr -d ' \n')"
    [ "$header" = "89504e470d0a1a0a0000000d49484452$(printf '%08x%08x' "$size" "$size")" ] ||
        fail "the ${size}x${size} icon is not a PNG of that size"
done

desktop="$usr/$share/applications/$id.desktop"
desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
for line in 'Name=Sorarito' 'Name[ja]=ソラリト' 'Categories=Game;LogicGame;' "Exec=$launched %f" \
    "Icon=$id" "MimeType=$mime_type;"; do
    grep -Fxq "$line" "$desktop" || fail "the desktop entry lacks the line $line"
done
# Software centres and menus cut a summary after 35 characters.
while read -r summary; do
    [ "$(printf '%s' "$summary" | wc -m)" -le 35 ] || fail "the summary \"$summary\" is longer than 35 characters"
done < <(sed -n 's/^Comment\(\[[a-z]*\]\)\{0,1\}=//p' "$desktop"
    sed -n 's|^ *<summary[^>]*>\(.*\)</summary>$|\1|p' "$usr/$share/metainfo/$id.metainfo.xml")

# The file type: well-formed, taken into a MIME database of the prefix's own,
# and a file named *.SUFFIX is typed with it there.
mime="$usr/$share/mime"
xmllint --noout "$mime/packages/$id.xml" || fail "the MIME type's package is not well-formed XML"
update-mime-database "$mime" || fail "update-mime-database refuses the MIME type's package"
grep -Fq "$mime_type:*.$suffix" "$mime/globs2" 2>/dev/null ||
    fail "the MIME database has no glob *.$suffix"
echo "{\"format\": \"$format\"}" >"$prefix/kept.$suffix"
typed="$(XDG_DATA_DIRS="$usr/$share" XDG_DATA_HOME="$prefix/no-user-data" \
    gio info -a standard::content-type "$prefix/kept.$suffix" 2>/dev/null |
    sed -n 's/^ *standard::content-type: //p')"
[ "$typed" = "$mime_type" ] || fail "a .$suffix file is typed ${typed:-nothing}"
# Without its suffix, a game file the game wrote is told by its first bytes,
# as xdg-mime asks GIO on a GNOME desktop; another JSON file is not taken.
cp "$source/tests/saved_games/game_file_seeds/playing" "$prefix/kept-game"
echo '{"format": "another-game"}' >"$prefix/other-json"
type_of() {
    XDG_CURRENT_DESKTOP=GNOME XDG_DATA_DIRS="$usr/$share" XDG_DATA_HOME="$prefix/no-user-data" \
        xdg-mime query filetype "$1" 2>/dev/null
}
typed="$(type_of "$prefix/kept-game")"
[ "$typed" = "$mime_type" ] || fail "xdg-mime types a game file without its suffix as ${typed:-nothing}"
[ "$(type_of "$prefix/other-json")" != "$mime_type" ] ||
    fail "xdg-mime takes another JSON file for a game file"
grep -Fq "<mediatype>$mime_type</mediatype>" "$usr/$share/metainfo/$id.metainfo.xml" ||
    fail "the AppStream metainfo does not name the file type"
# The database built above is the system's to build, not part of the tree.
find "$mime" -mindepth 1 -maxdepth 1 ! -name packages -exec rm -rf {} +

metainfo="$usr/$share/metainfo/$id.metainfo.xml"
appstreamcli validate-tree --no-net "$prefix" || fail "the AppStream metainfo does not validate"
# Each of the validator's notes down to the pedantic ones that is no error or
# warning is named in the README, with why it stays.
while read -r kind tag; do
    case "$kind" in
        E | W) fail "appstreamcli finds $tag" ;;
        *) grep -Fq "\`$tag\`" "$source/README.md" || fail "the README does not explain appstreamcli's $tag" ;;
    esac
done < <(appstreamcli validate --no-net --pedantic "$metainfo" | sed -n 's/^\([EWIP]\): [^ ]* \([a-z0-9-]*\).*/\1 \2/p')
grep -Fq "<release version=\"$version\" date=\"$date\">" "$metainfo" ||
    fail "the AppStream metainfo has no release $version of $date"
grep -Fxq "$version, $date" "$usr/$doc/NEWS" || fail "NEWS has no entry for $version of $date"
grep -Fq '<project_license>MIT</project_license>' "$usr/$share/metainfo/$id.metainfo.xml" ||
    fail "the AppStream metainfo does not give the licence"
for lang in '<lang>ja</lang>' '<lang percentage="100">en</lang>'; do
    grep -Fq "$lang" "$usr/$share/metainfo/$id.metainfo.xml" || fail "the AppStream metainfo lacks $lang"
done
cmp -s "$usr/$doc/LICENSE" "$source/LICENSE" || fail "the licence is not installed"

# The installed game runs from there: still up after two seconds, ended by
# timeout's SIGTERM. Its user data goes into the scratch prefix.
status=0
HOME="$prefix" XDG_DATA_HOME="$prefix/data" timeout 2 "$usr/$bin/sorarito" || status=$?
[ "$status" -eq 124 ] || fail "the installed game ended at start with status $status"

[ "$failures" -eq 0 ] || exit 1
echo "the installed tree has everything"
