#!/usr/bin/env bash
# Usage: PressTimingTest.sh PLAYTEST FRAMES SCENE...
# A person's presses are never frame-exact: each row of tests/routes/SCENE-timing.tsv moves one
# press of the recorded route (and every later one with it) a few frames early or late, and then,
# where the ball has come along sooner or later, moves one later press to where the ball now asks
# for it, as a player watching the ball would. Each such route must still win without a death.
#
# Columns: the recorded frame of the press moved, by how many frames; the recorded frame of the
# press that follows the ball ("-" for none), by how many frames more, and whether the presses after
# it move with it ("with") or keep their time ("alone", for a press timed to a part that moves on
# its own).
set -euo pipefail
# shellcheck source=tests/playtest/PlaytestScript.sh
source "$(dirname "$0")/PlaytestScript.sh"
frames="$2"
shift 2

for scene in "$@"; do
    table="$routes/$scene-timing.tsv"
    rows=0
    while read -r press by follow more mode; do
        case "$press" in '' | '#'*) continue ;; esac
        rows=$((rows + 1))
        awk -v press="$press" -v by="$by" -v follow="$follow" -v more="$more" -v mode="$mode" '
            {
                match($0, /"frame":-?[0-9]+/)
                frame = substr($0, RSTART + 8, RLENGTH - 8) + 0
                if ($0 ~ /KeyDown/) start = frame
                moved = (start >= press) ? by : 0
                if (follow != "-" && ((mode == "with" && start >= follow) || start == follow)) moved += more
                sub(/"frame":-?[0-9]+/, "\"frame\":" (frame + moved))
                print
            }' "$routes/$scene.jsonl" >"$work/route"
        "$playtest" "$scene" --input "$work/route" --frames "$frames" 2>/dev/null | tail -n 1 >"$work/out"
        if ! won_cleanly "$work/out"; then
            echo "$scene: the press at $press moved by $by (then $follow by $more, $mode) does not win: $(cat "$work/out")" >&2
            exit 1
        fi
    done <"$table"
    if [ "$rows" = 0 ]; then
        echo "$scene: no rows in $table" >&2
        exit 1
    fi
done
