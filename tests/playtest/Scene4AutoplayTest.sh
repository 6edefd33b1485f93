#!/usr/bin/env bash
# Scene 4 is won by presses alone from its recorded route (or a search from where it stops
# winning), and an idle ball never finishes it.
set -euo pipefail
playtest="$1"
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
