#!/usr/bin/env bash
# Scenes 5 and 6 share one track. Their recorded presses carry the ball from Bldg21 over the upper
# roofs, chains D, B and C, both box forks and the pipe to Bldg12, then over Bldg10's bumper onto
# Bldg4, without a death; an idle ball stays on Bldg21's bumper and never finishes.
set -euo pipefail
playtest="$1"
route="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

field() { sed -n "s/.*\"$1\":\([^,}]*\).*/\1/p"; }

for scene in Scene5 Scene6; do
    "$playtest" "$scene" --input "$route" --frames 4000 2>/dev/null | tail -n 1 >"$work/route"
    if [ "$(field deaths <"$work/route")" != 0 ] || [ "$(field errors <"$work/route")" != 0 ]; then
        echo "the recorded presses lose a ball in $scene: $(cat "$work/route")" >&2
        exit 1
    fi
    "$playtest" "$scene" --frames 4000 2>/dev/null | tail -n 1 >"$work/idle"
    if [ "$(field finished <"$work/idle")" != false ]; then
        echo "an idle ball finished $scene: $(cat "$work/idle")" >&2
        exit 1
    fi
done
