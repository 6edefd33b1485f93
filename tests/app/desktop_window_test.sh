#!/usr/bin/env bash
# Usage: desktop_window_test.sh GAME PROBE [MEMORY_LIMIT_MB]   (0: memory not checked)
# Runs both under a virtual X server and drives them with real X input through xdotool.
#  - the probe (the game's start-up with a scene that prints the input it receives): it keeps its
#    settings in the file given; keys and a mouse drag arrive as the game names them, in pixels
#    with y up; the time to its first frame is printed (a measure, not a check); "q" quits the
#    game through the application's Quit and it exits with 0;
#  - the game itself: it takes keys and clicks, stays under 250 MB, and closes cleanly on SIGTERM.
set -euo pipefail

game=$1
probe=$2
memory_limit_kb=$((${3:-250} * 1024))

if [ -z "${TW_INSIDE_XVFB:-}" ]; then
    for tool in xvfb-run xdotool; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "skipped: $tool is not installed"
            exit 77
        fi
    done
    TW_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    for f in "$work"/*.out "$work"/*.err; do
        [ -f "$f" ] && { echo "--- $f"; cat "$f"; }
    done
    exit 1
}

# Waits up to $2 seconds for a line matching $1 in file $3.
wait_for_line() {
    local pattern=$1 seconds=$2 file=$3
    for _ in $(seq $((seconds * 20))); do
        grep -q -- "$pattern" "$file" 2>/dev/null && return 0
        sleep 0.05
    done
    return 1
}

# Waits up to $2 seconds for process $1 to end; its exit code in $exit_code.
wait_for_exit() {
    local pid=$1 seconds=$2
    for _ in $(seq $((seconds * 20))); do
        if ! kill -0 "$pid" 2>/dev/null; then
            set +e
            wait "$pid"
            exit_code=$?
            set -e
            return 0
        fi
        sleep 0.05
    done
    return 1
}

game_window() {
    timeout 10 xdotool search --sync --onlyvisible --name '^Tumbleway$' | head -n 1
}

# ---- the probe: what the game receives
start_ns=$(date +%s%N)
"$probe" --settings "$work/probe-settings.txt" >"$work/probe.out" 2>"$work/probe.err" &
probe_pid=$!
pids+=("$probe_pid")
wid=$(game_window) || fail "the probe's window did not appear"
wait_for_line "first-frame-shown-at" 10 "$work/probe.out" || fail "no frame was shown"
shown_ns=$(grep -m1 "first-frame-shown-at" "$work/probe.out" | cut -d' ' -f2)
first_frame_ms=$(((shown_ns - start_ns) / 1000000))
echo "first frame shown ${first_frame_ms} ms after launch"

xdotool mousemove --window "$wid" 640 360 windowfocus --sync "$wid"
xdotool key space sleep 0.2 key Left sleep 0.2
xdotool mousemove --window "$wid" 100 200 sleep 0.2 mousedown 1 sleep 0.2 \
    mousemove --window "$wid" 300 400 sleep 0.2 mouseup 1 sleep 0.2
xdotool key q
wait_for_exit "$probe_pid" 10 || fail "the probe did not quit on q"
[ "$exit_code" -eq 0 ] || fail "the probe exited with $exit_code"

expected=("settings $work/probe-settings.txt" "key-down space" "key-up space" "key-down left" "key-up left" "touch-began 0 100 520"
    "touch-ended 0 300 320" "key-down q" "quit")
for line in "${expected[@]}"; do
    grep -qx -- "$line" "$work/probe.out" || fail "the probe never printed \"$line\""
done
# Frames are paced: never faster than 60 a second, whatever the display.
fps=$(grep -m1 "^frames-per-second" "$work/probe.out" | cut -d' ' -f2)
echo "probe ran at ${fps} frames per second"
awk -v f="$fps" 'BEGIN { exit !(f > 0 && f <= 61) }' || fail "frames ran at ${fps} a second"

# In order, and nothing else: no doubled touch, no stray key.
got=$(grep -v -e "first-frame-shown-at" -e "^frames-per-second" -e "^key-up q$" "$work/probe.out" | paste -sd'|')
want=$(printf '%s\n' "${expected[@]}" | paste -sd'|')
[ "$got" = "$want" ] || fail "events were \"$got\", expected \"$want\""

# ---- the game itself
"$game" --settings "$work/game-settings.txt" >"$work/game.out" 2>"$work/game.err" &
game_pid=$!
pids+=("$game_pid")
wid=$(game_window) || fail "the game's window did not appear"
xdotool mousemove --window "$wid" 640 360 windowfocus --sync "$wid"
xdotool key space sleep 0.1 key Up sleep 0.1 click 1 sleep 0.1 mousedown 1 \
    mousemove --window "$wid" 700 300 sleep 0.1 mouseup 1 sleep 0.5
kill -0 "$game_pid" 2>/dev/null || fail "the game ended while it was played"
peak_kb=$(awk '/^VmHWM:/ {print $2}' "/proc/$game_pid/status")
echo "game memory peak ${peak_kb} kB"
[ "$memory_limit_kb" -eq 0 ] || [ "$peak_kb" -lt "$memory_limit_kb" ] || fail "the game used ${peak_kb} kB"
kill -TERM "$game_pid"
wait_for_exit "$game_pid" 10 || fail "the game did not close on SIGTERM"
[ "$exit_code" -eq 0 ] || fail "the game exited with $exit_code"
echo "passed"
