#!/usr/bin/env bash
# Usage: RandomLevelAutoplayTest.sh PLAYTEST [SEED...]
# The random level is won by presses alone, without a death, for a few fixed seeds (no route is
# recorded: the search plays each layout afresh), and an idle ball finishes none of them. The seeds
# default to 4, 7 and 14, the seeds CTest runs, each as a test of its own, side by side.
set -euo pipefail
# shellcheck source=tests/playtest/PlaytestScript.sh
source "$(dirname "$0")/PlaytestScript.sh"
shift
seeds=("$@")
[ ${#seeds[@]} -gt 0 ] || seeds=(4 7 14)

for seed in "${seeds[@]}"; do
    "$playtest" RandomLevel --seed "$seed" --autoplay --frames 20000 2>"$work/err" | tail -n 1 >"$work/auto"
    if ! won_cleanly "$work/auto"; then
        echo "autoplay did not win RandomLevel seed $seed without a death: $(cat "$work/auto")" >&2
        tail -n 20 "$work/err" >&2
        exit 1
    fi
    "$playtest" RandomLevel --seed "$seed" --frames 20000 2>/dev/null | tail -n 1 >"$work/idle"
    if [ "$(field finished <"$work/idle")" != false ]; then
        echo "an idle ball finished RandomLevel seed $seed: $(cat "$work/idle")" >&2
        exit 1
    fi
done
