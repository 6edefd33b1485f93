#!/usr/bin/env bash
# Checks the test driver from outside, as CI uses it: its exit codes, and that the same seed and
# input give the same state in two processes while another seed gives another.
set -euo pipefail
# shellcheck source=tests/playtest/PlaytestScript.sh
source "$(dirname "$0")/PlaytestScript.sh"

hash_of() { "$playtest" "$@" | tail -n 1 | field state_hash | tr -d '"'; }

expect_exit 0 --list
grep -qx PhysicsBench "$work/out"
expect_exit 2 NoSuchScene
expect_exit 2 PhysicsBench --frames -3
expect_exit 2 PhysicsBench --size 12by7
expect_exit 2 PhysicsBench --set NoValue
expect_exit 2 --bogus

# Recorded input round-trips: what was played is what was read.
printf '%s\n' '{"frame":3,"key":"space","kind":"KeyDown"}' '{"frame":9,"key":"space","kind":"KeyUp"}' >"$work/in"
expect_exit 0 PhysicsBench --frames 20 --input "$work/in" --record "$work/rec"
diff <(tr -d ' ' <"$work/in") <(tr -d ' ' <"$work/rec")
echo '{"frame":"x"}' >"$work/bad"
expect_exit 2 PhysicsBench --input "$work/bad"

first="$(hash_of PhysicsBench --seed 7 --frames 200 --input "$work/in")"
second="$(hash_of PhysicsBench --seed 7 --frames 200 --input "$work/in")"
other="$(hash_of PhysicsBench --seed 8 --frames 200 --input "$work/in")"
[ -n "$first" ] && [ "$first" = "$second" ] || { echo "same seed, different state: $first $second" >&2; exit 1; }
[ "$first" != "$other" ] || { echo "seeds 7 and 8 gave the same state" >&2; exit 1; }

# Pictures without a display: a PNG of the size asked for, and a measured draw time with --draw.
env -u DISPLAY -u WAYLAND_DISPLAY "$playtest" MaterialShowcase --frames 3 --draw --size 320x180 \
    --screenshot "$work/shot.png" | tail -n 1 >"$work/out"
[ "$(od -An -tu1 -j16 -N8 "$work/shot.png" | tr -s ' ')" = " 0 0 1 64 0 0 0 180" ] ||
    { echo "the screenshot is not a 320x180 PNG" >&2; exit 1; }
grep -q '"draw_ms":0\.0[,}]' "$work/out" && { echo "--draw measured no drawing" >&2; exit 1; }

# A picture from another eye changes the picture only: the state after play is the same.
plain="$(hash_of PhysicsBench --frames 60 --size 160x90 --screenshot "$work/follow.png")"
for view in auto 0,12,-20,0,0,0,40; do
    moved="$(hash_of PhysicsBench --frames 60 --size 160x90 --screenshot "$work/view.png" --view "$view")"
    [ -n "$plain" ] && [ "$plain" = "$moved" ] || { echo "--view $view changed the state: $plain $moved" >&2; exit 1; }
    cmp -s "$work/follow.png" "$work/view.png" && { echo "--view $view drew the follow camera's picture" >&2; exit 1; }
done
for view in 1,2,3,1,2,3 1,2,3,4,5 1,2,3,4,5,6,180 1,2,3,4,5,x; do
    expect_exit 2 PhysicsBench --frames 1 --screenshot "$work/view.png" --view "$view"
done
expect_exit 2 PhysicsBench --frames 1 --view auto

# Random play runs all its frames, back in the scene whenever a button has left it, and ends in a
# state the player can leave.
"$playtest" ShellBench --frames 3000 --random-input 11 2>/dev/null | tail -n 1 >"$work/out"
grep -q '"frames":3000,' "$work/out" || { echo "random play stopped early: $(cat "$work/out")" >&2; exit 1; }
grep -q '"returns":[1-9]' "$work/out" || { echo "random play never went back: $(cat "$work/out")" >&2; exit 1; }
grep -q '"can_leave":true' "$work/out" || { echo "random play ended held: $(cat "$work/out")" >&2; exit 1; }

# A press held across the finish loads the next level within the same frame: the run still ends
# there and reports the finish. (It goes down after the ball has left the last flip platform,
# which a held press swings down.)
{ cat "$routes/CadTrack2.jsonl"; echo '{"frame":1922,"key":"space","kind":"KeyDown"}'; } >"$work/held"
"$playtest" CadTrack2 --input "$work/held" --frames 2400 2>/dev/null | tail -n 1 >"$work/out"
grep -q '"finished":true' "$work/out" || { echo "a finish left with a held press went unseen: $(cat "$work/out")" >&2; exit 1; }

"$playtest" PhysicsBench --frames 10 --set GameCredits=3 | tail -n 1 | grep -q '"settings":{"GameCredits":3}'
echo "driver checks passed"
