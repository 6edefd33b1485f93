#!/usr/bin/env bash
# Both CAD-piece tracks are won by presses alone from their recorded routes (or a search from where
# they stop winning), without a death, and an idle ball finishes neither.
set -euo pipefail
playtest="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

field() { sed -n "s/.*\"$1\":\([^,}]*\).*/\1/p"; }

for scene in CadTrack1 CadTrack2; do
    "$playtest" "$scene" --autoplay --frames 2400 2>"$work/err" | tail -n 1 >"$work/auto"
    if [ "$(field finished <"$work/auto")" != true ] || [ "$(field deaths <"$work/auto")" != 0 ]; then
        echo "autoplay did not win $scene without a death: $(cat "$work/auto")" >&2
        tail -n 20 "$work/err" >&2
        exit 1
    fi
    "$playtest" "$scene" --frames 2400 2>/dev/null | tail -n 1 >"$work/idle"
    if [ "$(field finished <"$work/idle")" != false ]; then
        echo "an idle ball finished $scene: $(cat "$work/idle")" >&2
        exit 1
    fi
done
