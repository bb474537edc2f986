#!/usr/bin/env bash
# Renders the English manual page as man shows it, in a UTF-8 terminal and in
# an ASCII one, and the Japanese one in a UTF-8 terminal, and fails on any
# warning of man or groff, or of `mandoc -T lint` (what manpages.debian.org
# renders them with); then checks that the English page's list of the keys is
# the README's, which a test checks against the game's key table.
#
#   check_manual_page.sh MANUAL_PAGE JAPANESE_MANUAL_PAGE README
set -euo pipefail
page="$1"
page_ja="$2"
readme="$3"
source "$(dirname "$0")/../tests/require_tools.sh"
require_tools man mandoc
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

for locale in C.UTF-8 C; do
    warnings="$(env -u LANGUAGE -u LANG LC_ALL="$locale" MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)"
    [ -z "$warnings" ] || fail "man warns in the $locale locale: $warnings"
    rendered="$(env -u LANGUAGE -u LANG LC_ALL="$locale" MANWIDTH=80 man -l "$page" 2>/dev/null)"
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS FILES ENVIRONMENT 'EXIT STATUS'; do
        grep -q "^$section\$" <<<"$rendered" || fail "no section $section in the $locale locale"
    done
done

warnings="$(env -u LANGUAGE -u LANG LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page_ja" 2>&1 >/dev/null)"
[ -z "$warnings" ] || fail "man warns on the Japanese page: $warnings"
rendered="$(env -u LANGUAGE -u LANG LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page_ja" 2>/dev/null)"
for section in 名前 書式 説明 オプション ファイル 終了ステータス; do
    grep -q "^$section\$" <<<"$rendered" || fail "no section $section in the Japanese page"
done
for manual in "$page" "$page_ja"; do
    lint="$(mandoc -T lint -W style "$manual" 2>&1)" || true
    [ -z "$lint" ] || fail "mandoc -T lint finds: $lint"
done

# The page's keys: the lines between its comments "keys" and "/keys" that are
# no requests, with the roff escape of the backslash undone.
page_keys="$(sed -n '/^\.\\" keys$/,/^\.\\" \/keys$/p' "$page" | grep -v '^\.' | sed 's/\\e/\\/g')"
readme_keys="$(sed -n '/^<!-- keys -->$/,/^<!-- \/keys -->$/p' "$readme" | sed -n 's/^- //p')"
[ -n "$page_keys" ] || fail "the manual page lists no keys"
[ "$page_keys" = "$readme_keys" ] ||
    fail "the manual page's keys differ from the README's:$(diff <(echo "$readme_keys") <(echo "$page_keys"))"

[ "$failures" -eq 0 ] || exit 1
echo "the manual page renders without warnings and lists the keys"
