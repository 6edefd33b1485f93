#!/usr/bin/env bash
# Usage: LevelAutoplayTest.sh PLAYTEST FRAMES SCENE...
# Each ball-course scene is won by presses alone from its recorded route (or a search from where it
# stops winning), without a death; an idle ball never finishes it; and a ball lost after each of its
# checkpoints and put back there still wins (tests/routes/SCENE-checkpointN.jsonl: one deliberate
# loss, then the win).
set -euo pipefail
# shellcheck source=tests/playtest/PlaytestScript.sh
source "$(dirname "$0")/PlaytestScript.sh"
frames="$2"
shift 2

for scene in "$@"; do
    "$playtest" "$scene" --autoplay --frames "$frames" 2>"$work/err" | tail -n 1 >"$work/auto" || true
    if ! won_cleanly "$work/auto"; then
        echo "autoplay did not win $scene without a death: $(cat "$work/auto")" >&2
        tail -n 20 "$work/err" >&2
        exit 1
    fi
    "$playtest" "$scene" --frames "$frames" 2>/dev/null | tail -n 1 >"$work/idle"
    if [ "$(field finished <"$work/idle")" != false ]; then
        echo "an idle ball finished $scene: $(cat "$work/idle")" >&2
        exit 1
    fi
    for route in "$routes/$scene"-checkpoint*.jsonl; do
        [ -e "$route" ] || continue
        "$playtest" "$scene" --input "$route" --frames "$frames" 2>/dev/null | tail -n 1 >"$work/cp"
        if [ "$(field finished <"$work/cp")" != true ] || [ "$(field deaths <"$work/cp")" != 1 ]; then
            echo "a ball put back by $(basename "$route") did not win $scene: $(cat "$work/cp")" >&2
            exit 1
        fi
    done
done
