#!/usr/bin/env bash
# Usage: PressTimingTest.sh PLAYTEST FRAMES SCENE...
# A person's presses are never frame-exact: each row of tests/routes/SCENE-timing.tsv moves one
# press of the recorded route (and every later one with it) a few frames early or late, and then,
# where the ball has come along sooner or later, moves later presses to where the ball now asks
# for them, as a player watching the ball would. Each such route must still win without a death.
#
# Columns: the recorded frame of the press moved, by how many frames; the recorded frame of the
# press that follows the ball ("-" for none), by how many frames more, and whether the presses after
# it move with it ("with") or keep their time ("alone", for a press timed to a part that moves on
# its own). Further such triples may follow on the row, one for each later press that follows the
# ball, each counted from the recorded frames. A row that ends in "retry ROUTE" moves the presses of
# tests/routes/ROUTE.jsonl instead, a checkpoint's route that loses the ball once after it and wins
# from the put-back: the moved press loses the ball, the player retries from the checkpoint, and the
# row must win with that one death.
set -euo pipefail
# shellcheck source=tests/playtest/PlaytestScript.sh
source "$(dirname "$0")/PlaytestScript.sh"
frames="$2"
shift 2

for scene in "$@"; do
    table="$routes/$scene-timing.tsv"
    rows=0
    while read -r press by follows; do
        case "$press" in '' | '#'*) continue ;; esac
        rows=$((rows + 1))
        moved_from="$routes/$scene.jsonl"
        deaths=0
        if [[ "$follows" =~ ^(.*)retry[[:space:]]+([^[:space:]]+)[[:space:]]*$ ]]; then
            follows="${BASH_REMATCH[1]}"
            moved_from="$routes/${BASH_REMATCH[2]}.jsonl"
            deaths=1
        fi
        awk -v press="$press" -v by="$by" -v follows="$follows" '
            BEGIN { n = split(follows, f, /[ \t]+/) }
            {
                match($0, /"frame":-?[0-9]+/)
                frame = substr($0, RSTART + 8, RLENGTH - 8) + 0
                if ($0 ~ /KeyDown/) start = frame
                moved = (start >= press) ? by : 0
                for (i = 1; i + 2 <= n; i += 3) {
                    if (f[i] != "-" && ((f[i + 2] == "with" && start >= f[i] + 0) || start == f[i] + 0)) moved += f[i + 1]
                }
                sub(/"frame":-?[0-9]+/, "\"frame\":" (frame + moved))
                print
            }' "$moved_from" >"$work/route"
        "$playtest" "$scene" --input "$work/route" --frames "$frames" 2>/dev/null | tail -n 1 >"$work/out"
        if [ "$(field finished <"$work/out")" != true ] || [ "$(field deaths <"$work/out")" != "$deaths" ]; then
            echo "$scene: the press at $press moved by $by (then $follows) in $(basename "$moved_from") does not win with $deaths deaths: $(cat "$work/out")" >&2
            exit 1
        fi
    done <"$table"
    if [ "$rows" = 0 ]; then
        echo "$scene: no rows in $table" >&2
        exit 1
    fi
done
