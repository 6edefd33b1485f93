#!/usr/bin/env bash
# The ball course's autoplay wins the shell's bench scene, and the route it records replays to the
# very same end state as plain input.
set -euo pipefail
# shellcheck source=tests/playtest/PlaytestScript.sh
source "$(dirname "$0")/PlaytestScript.sh"

autoplay() {
    "$playtest" ShellBench --autoplay --frames 2400 --record "$work/route.jsonl" 2>"$work/err" | tail -n 1 >"$work/auto"
    if [ "$(field finished <"$work/auto")" != true ]; then
        echo "autoplay ($1) did not win ShellBench: $(cat "$work/auto")" >&2
        cat "$work/err" >&2
        exit 1
    fi
}
# With the recorded route; with none, searching from the start; and with a stale one whose jump
# comes far too early, searching on from where it stops winning.
autoplay "recorded route"
mkdir "$work/routes"
PLAYTEST_ROUTES="$work/routes" autoplay "no route"
printf '{"frame":40,"key":"space","kind":"KeyDown"}\n{"frame":46,"key":"space","kind":"KeyUp"}\n' \
    >"$work/routes/ShellBench.jsonl"
PLAYTEST_ROUTES="$work/routes" autoplay "stale route"
"$playtest" ShellBench --input "$work/route.jsonl" --frames 2400 2>/dev/null | tail -n 1 >"$work/replay"
if [ "$(field state_hash <"$work/auto")" != "$(field state_hash <"$work/replay")" ]; then
    echo "the recorded route replays differently: $(cat "$work/replay")" >&2
    exit 1
fi
# A press held across the finish loads the next level (here the bench again) within the finish
# frame: that still wins, so the search plays the recorded route with it as it stands.
printf '%s\n' '{"frame":228,"key":"space","kind":"KeyDown"}' '{"frame":308,"key":"space","kind":"KeyUp"}' \
    '{"frame":400,"key":"space","kind":"KeyDown"}' '{"frame":420,"key":"space","kind":"KeyUp"}' \
    >"$work/routes/ShellBench.jsonl"
PLAYTEST_ROUTES="$work/routes" autoplay "press held across the finish"
grep -q '"frame":400,"key":"space","kind":"KeyDown"' "$work/route.jsonl" ||
    { echo "the search dropped a press held across the finish: $(cat "$work/route.jsonl")" >&2; exit 1; }
# A scene without a ball course has no route search.
expect_exit 2 PhysicsBench --autoplay --frames 10
