#!/usr/bin/env bash
# Usage: RealGameTest.sh GAME PICTURE_CHANGE
# The game binary under a virtual X server, played with real X key and mouse events (xdotool):
# it opens on the first ball level, whose ball rolls down and comes to rest on a bumper that only
# the press fires. Once the picture holds still, three seconds without input must leave it nearly
# as it was, and three from a press change much of it: so the press, not the rolling ball, moved
# the picture. The "MAZE" button opens the maze, where the ghost waits at its start until the
# player moves it, and the camera follows it: there a held arrow key, and in a second game opened
# on the maze a swipe, must change the picture much more than as many seconds without input, in
# which only the enemies move. Each game must stay up, log no error, and close cleanly on
# SIGTERM. PICTURE_CHANGE compares two screenshots by blocks. The virtual screen is 1280 x 720, or
# TW_X_SCREEN (720x1280 plays it on a portrait screen). Skipped (77) without xvfb-run, xdotool or
# xwd.
set -euo pipefail
game=$1
compare=$2

if [ -z "${TW_INSIDE_XVFB:-}" ]; then
    for tool in xvfb-run xdotool xwd; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "skipped: $tool is not installed"
            exit 77
        fi
    done
    TW_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 ${TW_X_SCREEN:-1280x720}x24" "$0" "$@"
fi

work=$(mktemp -d)
game_pid=
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The log of the game being played, one per game started.
log=$work/game.err
fail() {
    echo "FAIL: $*"
    echo "--- game's log"
    tail -n 40 "$log" || true
    exit 1
}
alive() { kill -0 "$game_pid" 2>/dev/null || fail "the game ended while it was played ($1)"; }

# Waits up to $2 seconds for a line matching $1 in the game's log.
wait_for_log() {
    for _ in $(seq $(($2 * 10))); do
        grep -q -- "$1" "$log" && return 0
        alive "waiting for \"$1\""
        sleep 0.1
    done
    return 1
}
shot() { xwd -silent -root >"$work/$1.xwd"; }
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
bytes_changed() { difference "$1" "$2"; }
bytes_changed_much() { difference "$1" "$2" 16; }
# The share of 32-pixel blocks whose mean colour changed by more than 16 of 255, in percent.
# Its own message goes to standard error when a screenshot is unreadable.
blocks_changed() { "$compare" "$work/$1.xwd" "$work/$2.xwd"; }

# Waits for the picture to come to rest after it has moved: first MOVES half seconds in which
# MOVE_MEASURE (a function of two screenshots) reaches MOVED, then three polls in a row at which
# STILL_MEASURE against the picture of three polls before (a second and a half or more, however
# slowly the game runs) stays below STILL. Fails, naming WHAT, after 400 polls.
wait_for_rest() {
    local move_measure=$1 moved=$2 moves=$3 still_measure=$4 still=$5 what=$6
    local moving=0 quiet=0 step
    shot back3
    shot back2
    shot back1
    for _ in $(seq 400); do
        sleep 0.5
        shot now
        step=$("$move_measure" back1 now)
        if [ "$step" -ge "$moved" ]; then
            moving=$((moving + 1))
            quiet=0
        elif [ "$moving" -ge "$moves" ] && [ "$("$still_measure" back3 now)" -lt "$still" ]; then
            quiet=$((quiet + 1))
        else
            quiet=0
        fi
        mv "$work/back2.xwd" "$work/back3.xwd"
        mv "$work/back1.xwd" "$work/back2.xwd"
        mv "$work/now.xwd" "$work/back1.xwd"
        alive "waiting for $what to hold still"
        [ "$quiet" -ge 3 ] && return 0
    done
    fail "$what never held still (moved in $moving half seconds)"
}

# Starts the game with the arguments given and waits for its window, which gets the focus with
# the pointer in its middle; WIDTH and HEIGHT are the window's. Its settings give the maze's ghost
# the most spare lives the game keeps, since a slow build's maze takes long to come to rest, and
# the enemies' hits meanwhile must not end the game before the input is played.
start_game() {
    settings=$work/settings$starts.txt
    printf '# tumbleway settings 1\nLife=10\n' >"$settings"
    log=$work/game$starts.err
    "$game" --settings "$settings" "$@" >"$work/game$starts.out" 2>"$log" &
    game_pid=$!
    starts=$((starts + 1))
    wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tumbleway$' | head -n 1) ||
        fail "the game's window did not appear"
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    xdotool mousemove --window "$wid" $((WIDTH / 2)) $((HEIGHT / 2)) windowfocus --sync "$wid"
}
starts=0

# The game logged no error and closes cleanly on SIGTERM.
close_game() {
    if grep -q '^\[error\]' "$log"; then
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
    local code=$?
    set -e
    game_pid=
    [ "$code" -eq 0 ] || fail "the game exited with $code"
}

start_game
wait_for_log "opened scene CadTrack1" 20 || fail "the first level did not open"

# ---- the ball course: wait for the ball to come to rest, then press
# Shares of the picture's bytes that differ: all of them while looking for motion, and only those
# that change by more than 16 of 255 while looking for rest, since at rest the camera's slow drift
# shades most pixels a little and a moving ball changes them much. The opening (level select,
# building the level) has still moments of its own, so rest counts only after the picture has
# moved much in six half seconds, as it does while the ball rolls. The first track's drum turns in
# view of the resting ball, so "still" leaves a tenth of the picture to change, and the press must
# change at least twice as much as waiting did, and ten points more.
wait_for_rest bytes_changed 15 6 bytes_changed_much 10 "the ball course's picture"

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

# ---- the maze: the player's input moves the ghost, and the camera with it
# The ghost waits on its start node until it is sent; then it runs on along corridors and bends
# without a further command. The camera flies in at the start and creeps towards its place for
# seconds after, so the maze's picture is compared by blocks, which overlook the shimmer of edges
# under that creep; once it rests (after the fly-in moved it), an enemy crossing the view, the
# level banner going or the instructions coming change a few hundredths of it. Left is open at the
# start of level 1.
hold_left() { xdotool keydown Left sleep 1 keyup Left sleep 2; }
swipe_left() {
    local x=$((WIDTH / 2)) y=$((HEIGHT / 2))
    xdotool mousemove --window "$wid" "$x" "$y" mousedown 1 sleep 0.3 \
        mousemove --window "$wid" $((x - 100)) "$y" sleep 0.3 \
        mousemove --window "$wid" $((x - 200)) "$y" sleep 0.3 mouseup 1 sleep 2.1
}
declare -A input_name=([hold_left]="the held Left key" [swipe_left]="a swipe to the left")

# The spare lives the game stored: an enemy's hit costs one.
stored_lives() { sed -n 's/^Life=//p' "$settings" 2>/dev/null || true; }
# The game is over (a hit without a spare life left): the controls are off under its panel.
game_over() { grep -q '^LastGStat=2$' "$settings" 2>/dev/null; }

# Plays INPUT (one of the functions above) while the ghost rests at its start: three seconds
# without input, then three seconds from the input, compared as on the ball course. An enemy comes
# for the resting ghost within seconds of game time, and its hit (explosion, camera shake) would
# move the picture as much as the input, so a pair with a hit does not count: after a hit in the
# control the ghost is still at its start (out of play and unseen for a moment, but it takes
# commands), and the pair is played again once the picture rests (the enemies keep away for a
# while after a hit); after a hit during the input, which has sent the ghost off, or when the game
# is over before the picture rests, this returns 1 for a fresh game.
maze_input_moves_ghost() {
    local input=$1 lives idle played
    local what=${input_name[$input]}
    for _ in 1 2 3; do
        wait_for_rest blocks_changed 15 1 blocks_changed 5 "the maze's picture"
        if game_over; then
            echo "enemies took every life before the picture rested: again in a fresh game"
            return 1
        fi
        lives=$(stored_lives)
        shot maze_before
        sleep 3
        shot maze_control
        if [ "$(stored_lives)" != "$lives" ]; then
            echo "an enemy hit the resting ghost in the control: again once the picture rests"
            continue
        fi
        "$input"
        alive "playing $what on the maze"
        shot maze_played
        if [ "$(stored_lives)" != "$lives" ]; then
            echo "an enemy hit the ghost during $what: again in a fresh game"
            return 1
        fi
        idle=$(blocks_changed maze_before maze_control)
        played=$(blocks_changed maze_control maze_played)
        echo "maze at rest: ${idle}% changed in three seconds without input, ${played}% with $what"
        [ "$played" -ge $((2 * idle + 10)) ] ||
            fail "$what did not change the maze's picture more than waiting did (${played}% against ${idle}%)"
        return 0
    done
    fail "an enemy hit the resting ghost in three controls in a row"
}

# The held key in the maze that the button opened; the swipe, and any input that a hit spoilt,
# each in a fresh game opened on the maze, where the ghost rests at its start again.
pending=(hold_left swipe_left)
while [ "${#pending[@]}" -gt 0 ]; do
    if [ -z "$game_pid" ]; then
        [ "$starts" -lt 5 ] || fail "enemies spoilt the maze's input in every game"
        start_game --scene SampleScene
        wait_for_log "opened scene SampleScene" 20 || fail "the game did not open on the maze"
    fi
    if maze_input_moves_ghost "${pending[0]}"; then
        pending=("${pending[@]:1}")
    fi
    alive "playing the maze"
    close_game
done
echo "passed: both games played under X"
