#!/usr/bin/env bash
# Scene 4 is won by presses alone from its recorded route (or a search from where it stops
# winning), an idle ball never finishes it, and a ball lost after each checkpoint and put back
# there still wins (tests/routes/Scene4-checkpointN.jsonl: one deliberate loss, then the win).
set -euo pipefail
playtest="$1"
routes="$(dirname "$0")/../routes"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

field() { sed -n "s/.*\"$1\":\([^,}]*\).*/\1/p"; }

"$playtest" Scene4 --autoplay --frames 6000 2>"$work/err" | tail -n 1 >"$work/auto"
if [ "$(field finished <"$work/auto")" != true ] || [ "$(field deaths <"$work/auto")" != 0 ]; then
    echo "autoplay did not win Scene4 without a death: $(cat "$work/auto")" >&2
    tail -n 20 "$work/err" >&2
    exit 1
fi
"$playtest" Scene4 --frames 6000 2>/dev/null | tail -n 1 >"$work/idle"
if [ "$(field finished <"$work/idle")" != false ]; then
    echo "an idle ball finished Scene4: $(cat "$work/idle")" >&2
    exit 1
fi
for n in 1 2; do
    "$playtest" Scene4 --input "$routes/Scene4-checkpoint$n.jsonl" --frames 6000 2>/dev/null | tail -n 1 >"$work/cp$n"
    if [ "$(field finished <"$work/cp$n")" != true ] || [ "$(field deaths <"$work/cp$n")" != 1 ]; then
        echo "a ball put back at checkpoint $n did not win Scene4: $(cat "$work/cp$n")" >&2
        exit 1
    fi
done
