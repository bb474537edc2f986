#!/usr/bin/env bash
# The game keeps its files in the user's home, whose name may be any bytes,
# and nowhere else: with a home that is not UTF-8 the game in progress lands
# under exactly that name; with no home at all (no usable HOME, a user the
# password database does not know) it says so in one line and writes nothing,
# not even under a relative HOME in the working directory.
set -uo pipefail
game="$1"
source "$(dirname "$0")/game_start.sh"
unset XDG_DATA_HOME XDG_CONFIG_HOME

home="$scratch/h$(printf '\351\377')me"
mkdir "$home"
start_game env HOME="$home" "$game"
if expect_kept "$home/.local/share/sorarito/current-game.sorarito" &&
    ! grep -q "no home directory" "$scratch/output"; then
    echo "ok: a home that is not UTF-8 keeps the game in progress"
else
    fail "a home that is not UTF-8: $(cat "$scratch/output")"
fi
stop_game

if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: only root can become a user the password database does not know"
    exit "$failed"
fi
stranger=54321
while getent passwd "$stranger" >/dev/null; do
    stranger=$((stranger + 1))
done
working="$scratch/working"
mkdir -m 777 "$working"
chmod 755 "$scratch"
for setting in "-u HOME" "HOME=" "HOME=relative" "HOME=relative XDG_DATA_HOME=data"; do
    # The game has nothing to show that it got as far as keeping its game:
    # it is given the time to.
    # shellcheck disable=SC2086  # the setting is words for env
    (cd "$working" && start_game env $setting setpriv --reuid="$stranger" \
        --regid="$stranger" --clear-groups "$game" && sleep 4 && stop_game)
    lines="$(grep -c '^sorarito: warning: no home directory' "$scratch/output")"
    if [ "$lines" -ne 1 ] || [ -n "$(ls -A "$working")" ]; then
        fail "no home ($setting): $lines warnings, left in the working directory:" \
            "$(ls -A "$working"); output: $(cat "$scratch/output")"
    else
        echo "ok: no home ($setting)"
    fi
done
exit "$failed"
