#!/usr/bin/env bash
# Usage: RealGameTest.sh GAME
# The game binary under a virtual X server, played with real X key and mouse events (xdotool):
# it opens on the first ball level, whose ball rolls down and comes to rest on a bumper that only
# the press fires. Once the picture holds still, a second without input must leave it nearly as it
# was, and a press then change much of it: so the press, not the rolling ball, moved the picture.
# The "MAZE" button opens the maze, where the arrow keys, a swipe and the stasis key change the
# picture too. The game must stay up, log no error, and close cleanly on SIGTERM. Skipped (77)
# without xvfb-run, xdotool or xwd.
set -euo pipefail
game=$1

if [ -z "${TW_INSIDE_XVFB:-}" ]; then
    for tool in xvfb-run xdotool xwd; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "skipped: $tool is not installed"
            exit 77
        fi
    done
    TW_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"
fi

work=$(mktemp -d)
game_pid=
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    echo "--- game's log"
    tail -n 40 "$work/game.err" || true
    exit 1
}
alive() { kill -0 "$game_pid" 2>/dev/null || fail "the game ended while it was played ($1)"; }

# Waits up to $2 seconds for a line matching $1 in the game's log.
wait_for_log() {
    for _ in $(seq $(($2 * 10))); do
        grep -q -- "$1" "$work/game.err" && return 0
        alive "waiting for \"$1\""
        sleep 0.1
    done
    return 1
}
shot() { xwd -silent -root >"$work/$1.xwd"; }
# The picture changed between two screenshots.
changed() { ! cmp -s "$work/$1.xwd" "$work/$2.xwd"; }
# The share of the bytes of two screenshots that differ, in percent; with a third argument, only
# bytes that differ by more than it count (cmp lists the two values in octal).
difference() {
    local bytes size
    if [ -z "${3:-}" ]; then
        bytes=$( (cmp -l "$work/$1.xwd" "$work/$2.xwd" 2>/dev/null || true) | wc -l)
    else
        bytes=$( (cmp -l "$work/$1.xwd" "$work/$2.xwd" 2>/dev/null || true) | awk -v least="$3" '
            function octal(s,    n, i) { n = 0; for (i = 1; i <= length(s); i++) n = n * 8 + substr(s, i, 1); return n }
            { d = octal($2) - octal($3); if (d > least || -d > least) count++ }
            END { print count + 0 }')
    fi
    size=$(stat -c %s "$work/$1.xwd")
    echo $((100 * bytes / size))
}

"$game" --settings "$work/settings.txt" >"$work/game.out" 2>"$work/game.err" &
game_pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tumbleway$' | head -n 1) ||
    fail "the game's window did not appear"
wait_for_log "opened scene CadTrack1" 20 || fail "the first level did not open"
eval "$(xdotool getwindowgeometry --shell "$wid")"
xdotool mousemove --window "$wid" $((WIDTH / 2)) $((HEIGHT / 2)) windowfocus --sync "$wid"

# ---- the ball course: wait for the ball to come to rest, then press
# Shares of the picture's bytes that differ: all of them while looking for motion, and only those
# that change by more than 16 of 255 while looking for rest, since at rest the camera's slow drift
# shades most pixels a little and a moving ball changes them much. The opening (level select,
# building the level) has still moments of its own, so rest counts only after the picture has
# moved much in several half seconds, as it does while the ball rolls; then the picture must hold
# still against the one of three polls before (a second and a half or more, however slowly the
# game runs), three polls in a row. The first track's drum turns in view of the resting ball, so
# "still" leaves a tenth of the picture to change, and the press must change at least twice as much
# as waiting did, and ten points more.
moving=0
quiet=0
shot back3
shot back2
shot back1
for _ in $(seq 400); do
    sleep 0.5
    shot now
    step=$(difference back1 now)
    if [ "$step" -ge 15 ]; then
        moving=$((moving + 1))
        quiet=0
    elif [ "$moving" -ge 6 ] && [ "$(difference back3 now 16)" -lt 10 ]; then
        quiet=$((quiet + 1))
    else
        quiet=0
    fi
    mv "$work/back2.xwd" "$work/back3.xwd"
    mv "$work/back1.xwd" "$work/back2.xwd"
    mv "$work/now.xwd" "$work/back1.xwd"
    alive "waiting for the ball to come to rest"
    [ "$quiet" -ge 3 ] && break
done
[ "$quiet" -ge 3 ] || fail "the ball course's picture never held still (moved in $moving half seconds)"

# A control of the same length as the press, without input, then the press. Three seconds each,
# so that a slow machine's few frames still carry the launched ball well away.
shot before
sleep 3
shot control
idle=$(difference before control 16)
xdotool keydown space sleep 0.6 keyup space sleep 2.4
alive "pressing on the ball course"
shot pressed
press=$(difference control pressed 16)
echo "ball course at rest: ${idle}% changed in three seconds without input, ${press}% with the press"
[ "$press" -ge $((2 * idle + 10)) ] ||
    fail "the press did not change the ball course's picture more than waiting did (${press}% against ${idle}%)"

# ---- the maze button, bottom left: reference pixels (62, 26) on a canvas 360 high
scale=$(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN { print (w < h ? w : h) / 360 }')
mx=$(awk -v s="$scale" 'BEGIN { printf "%d", 62 * s }')
my=$(awk -v s="$scale" -v h="$HEIGHT" 'BEGIN { printf "%d", h - 26 * s }')
xdotool mousemove --window "$wid" "$mx" "$my" sleep 0.1 click 1
wait_for_log "opened scene SampleScene" 20 || fail "a click on the maze button did not open the maze"
sleep 1

# ---- the maze: arrow keys, a swipe across the screen, the stasis field
shot maze1
for key in Left Up Right Down; do
    xdotool keydown "$key" sleep 0.4 keyup "$key"
done
xdotool mousemove --window "$wid" $((WIDTH / 2)) $((HEIGHT / 2)) mousedown 1 sleep 0.05 \
    mousemove --window "$wid" $((WIDTH / 2 + 200)) $((HEIGHT / 2)) sleep 0.05 mouseup 1 sleep 0.3
xdotool key space sleep 0.5
alive "playing the maze"
shot maze2
changed maze1 maze2 || fail "the maze's picture did not change while it was played"

if grep -q '^\[error\]' "$work/game.err"; then
    fail "the game logged an error"
fi
kill -TERM "$game_pid"
for _ in $(seq 100); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$game_pid" 2>/dev/null && fail "the game did not close on SIGTERM"
set +e
wait "$game_pid"
code=$?
set -e
game_pid=
[ "$code" -eq 0 ] || fail "the game exited with $code"
echo "passed: both games played under X"
