#!/usr/bin/env bash
# Starts every scene the driver lists and plays it with random keys, touches and button taps, in
# landscape and portrait: no scene may report an error (a callback exception, a missing resource,
# a non-finite vertex) or crash. The last frame of each run is drawn, so that every scene's meshes
# and interface also pass through the renderer. TW_ABUSE_FRAMES sets the length of each run
# (default 900 frames, 15 s of game time).
set -euo pipefail
# shellcheck source=tests/playtest/PlaytestScript.sh
source "$(dirname "$0")/PlaytestScript.sh"
frames="${TW_ABUSE_FRAMES:-900}"
failed=0
for scene in $("$playtest" --list); do
    for size in 1280x720 720x1280; do
        if ! out="$("$playtest" "$scene" --frames "$frames" --random-input 7 --size "$size" \
            --screenshot "$work/last.png" 2>&1)"; then
            echo "FAIL $scene ($size): $(tail -n 1 <<<"$out")" >&2
            failed=1
        fi
    done
done
exit "$failed"
