#!/usr/bin/env bash
# The maze is winnable by keys alone: the driver's player clears small and large levels (after a
# game over it may continue), and the run reports no errors.
set -euo pipefail
playtest="$1"
for level in 1 4 15 60; do
    report="$("$playtest" SampleScene --set ForceChangeLevel="$level" --autoplay --frames 60000 | tail -n 1)"
    if ! grep -q '"finished":true' <<<"$report" || ! grep -q '"errors":0' <<<"$report"; then
        echo "level $level not cleared: $report" >&2
        exit 1
    fi
    grep -q "\"TopLevel\":$level[,}]" <<<"$report" || { echo "level $level: top level not written" >&2; exit 1; }
    echo "level $level cleared: $(sed -n 's/.*"frames":\([0-9]*\).*/\1/p' <<<"$report") frames"
done
