#!/usr/bin/env bash
# Usage: AbuseTest.sh PLAYTEST
# The long abuse run: every listed scene played with random keys, touches and button taps for ten
# minutes of game time (36,000 frames; TW_ABUSE_FRAMES changes it), TW_ABUSE_JOBS scenes at a time
# (default 2). A scene fails on a crash, a callback error, a missing resource, a non-finite vertex
# or a frozen state with no button to leave it by. Each scene's report goes to the output.
set -euo pipefail
playtest="$1"
export TW_PLAYTEST="$playtest" TW_ABUSE_FRAMES="${TW_ABUSE_FRAMES:-36000}"
play_one() {
    local scene="$1" out started
    started=$(date +%s)
    if out="$("$TW_PLAYTEST" "$scene" --frames "$TW_ABUSE_FRAMES" --random-input 11 2>&1)"; then
        echo "ok   $scene ($(($(date +%s) - started)) s): $(tail -n 1 <<<"$out")"
    else
        echo "FAIL $scene ($(($(date +%s) - started)) s): $(tail -n 5 <<<"$out")"
        return 1
    fi
}
export -f play_one
"$playtest" --list | xargs -P "${TW_ABUSE_JOBS:-2}" -I{} bash -c 'play_one "$1"' _ {}
