#!/usr/bin/env bash
# Scenes 5 and 6 share one track: each is won by presses alone from its recorded route (or a
# search from where it stops winning), and an idle ball, left on Bldg21's bumper, never finishes.
set -euo pipefail
playtest="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

field() { sed -n "s/.*\"$1\":\([^,}]*\).*/\1/p"; }

for scene in Scene5 Scene6; do
    "$playtest" "$scene" --autoplay --frames 6000 2>"$work/err" | tail -n 1 >"$work/auto"
    if [ "$(field finished <"$work/auto")" != true ] || [ "$(field deaths <"$work/auto")" != 0 ]; then
        echo "autoplay did not win $scene without a death: $(cat "$work/auto")" >&2
        tail -n 20 "$work/err" >&2
        exit 1
    fi
    "$playtest" "$scene" --frames 6000 2>/dev/null | tail -n 1 >"$work/idle"
    if [ "$(field finished <"$work/idle")" != false ]; then
        echo "an idle ball finished $scene: $(cat "$work/idle")" >&2
        exit 1
    fi
done
