#!/usr/bin/env bash
# The maze is winnable by keys alone: the driver's player clears small and large levels (after a
# game over it may continue), and the run reports no errors. A recorded run of level 1 by swipes,
# with one double tap for the stasis field, wins too.
set -euo pipefail
# shellcheck source=tests/playtest/PlaytestScript.sh
source "$(dirname "$0")/PlaytestScript.sh"
for level in 1 4 15 60; do
    report="$("$playtest" SampleScene --set ForceChangeLevel="$level" --autoplay --frames 60000 | tail -n 1)"
    if ! grep -q '"finished":true' <<<"$report" || ! grep -q '"errors":0' <<<"$report"; then
        echo "level $level not cleared: $report" >&2
        exit 1
    fi
    grep -q "\"TopLevel\":${level}[,}]" <<<"$report" || { echo "level $level: top level not written" >&2; exit 1; }
    echo "level $level cleared: $(sed -n 's/.*"frames":\([0-9]*\).*/\1/p' <<<"$report") frames"
done

report="$("$playtest" SampleScene --input "$routes/SampleScene-level1-swipes.jsonl" --frames 20000 | tail -n 1)"
grep -q '"finished":true' <<<"$report" || { echo "the swipe run did not win: $report" >&2; exit 1; }
grep -q '"ICOSTutorNeeded":2' <<<"$report" || { echo "the double tap did not release the field: $report" >&2; exit 1; }
echo "level 1 cleared by swipes and a double tap"
