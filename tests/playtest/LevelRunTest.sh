#!/usr/bin/env bash
# The seven-level run: from an empty store, the ball levels are won in order by input alone, each
# finish opening the next, with one more level button on show at the start of each; the maze
# button opens the maze. A second run on the same settings file (a restart) finds the progress:
# the level select shows a button for every finished level, and its highest opens the next level.
#
# TW_LEVELS_WON (default: all seven) is how many levels, from the first,
# the run must win; the levels after them are named as not yet played.
set -euo pipefail
# shellcheck source=tests/playtest/PlaytestScript.sh
source "$(dirname "$0")/PlaytestScript.sh"
won="${TW_LEVELS_WON:-7}"
# Frames each level may take, its route search included; the random level takes the most: its
# layout comes from the draws of the levels before it, and a long one needs more than 8,000 frames
# (the random level's own autoplay test allows as many).
frames=20000
chain=(CadTrack1 CadTrack2 Scene3 Scene5 Scene4 RandomLevel Scene6)
keys=(L1 L2 L3 Scene5Finished L4 L5 L6)

fail() {
    echo "level run: $1" >&2
    echo "report: $(cat "$2")" >&2
    exit 1
}
# The level entries of a report, one a line: buttons finished scene.
levels() {
    grep -o '{"buttons":[0-9]*,"deaths":[0-9]*,"finished":[a-z]*,"frames":[0-9]*,"scene":"[A-Za-z0-9]*"}' "$1" |
        sed 's/{"buttons":\([0-9]*\),"deaths":[0-9]*,"finished":\([a-z]*\),"frames":[0-9]*,"scene":"\([^"]*\)"}/\1 \2 \3/'
}
check_common() {
    [ "$(field errors <"$1")" = 0 ] || fail "errors reported" "$1"
    [ "$(field stopped <"$1")" = '""' ] || fail "stopped: $(field stopped <"$1")" "$1"
    [ "$(field maze_opened <"$1")" = true ] || fail "the maze button did not open the maze" "$1"
    for ((i = 0; i < won; ++i)); do
        grep -q "\"${keys[i]}\":1" "$1" || fail "the store lacks \"${keys[i]}\" after ${chain[i]}" "$1"
    done
}

"$playtest" --level-run "$won" --frames "$frames" --settings "$work/settings.txt" 2>"$work/err1" | tail -n 1 >"$work/run1" ||
    { tail -n 20 "$work/err1" >&2; fail "the first run failed" "$work/run1"; }
check_common "$work/run1"
i=0
while read -r buttons finished scene; do
    [ "$scene" = "${chain[i]}" ] || fail "level $((i + 1)) was $scene, not ${chain[i]}" "$work/run1"
    [ "$finished" = true ] || fail "$scene was not won" "$work/run1"
    # The first level starts from an empty store, whose level select is not yet settled.
    if ((i > 0)) && [ "$buttons" != "$i" ]; then
        fail "$scene began with $buttons level buttons after $i finished levels" "$work/run1"
    fi
    i=$((i + 1))
done < <(levels "$work/run1")
[ "$i" = "$won" ] || fail "$i levels were played, not $won" "$work/run1"

"$playtest" --level-run 0 --settings "$work/settings.txt" 2>"$work/err2" | tail -n 1 >"$work/run2" ||
    { tail -n 20 "$work/err2" >&2; fail "the run after the restart failed" "$work/run2"; }
check_common "$work/run2"
expected=$((won < 6 ? won : 6))
[ "$(field start_buttons <"$work/run2")" = "$expected" ] ||
    fail "after a restart the level select shows $(field start_buttons <"$work/run2") buttons, not $expected" "$work/run2"

echo "level run: won ${chain[*]:0:won} in order, and the progress survived a restart"
if ((won < ${#chain[@]})); then
    echo "level run: not yet played: ${chain[*]:won}"
fi
