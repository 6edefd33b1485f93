#!/usr/bin/env bash
# Every settings key that the game reads, stored as the smallest integer, -1, 0 and the largest
# integer, never crashes or hangs a scene that reads it, nor makes it report an error: each run
# plays with random keys, touches and button taps. Each key is tried alone on a scene that reads
# it, and every key at once on every shipped scene. TW_EXTREME_FRAMES sets the length of a run
# (default 300 frames).
set -euo pipefail
playtest="$1"
frames="${TW_EXTREME_FRAMES:-300}"
# A run that takes longer than this has hung.
limit_s=180
values=(-2147483648 -1 0 2147483647)

# The keys, each with a scene that reads it.
course_keys=(GameCredits L1 L2 L3 Scene5Finished L4 L5)
maze_keys=(ForceChangeLevel TopLevel LastGStat SoundOn ICOSTutorNeeded Life)
declare -A scene_of=([Scene3Overview]=Scene3 [Scene3Start]=Scene3 [Scene4Overview]=Scene4
    [Scene5Overview]=Scene5 [RandomLevelView]=RandomLevel [BuildingBenchView]=BuildingBench
    [GalleryView]=PieceGallery [CloseUp]=MazeActorsBench)
for key in "${course_keys[@]}"; do scene_of[$key]=CadTrack1; done
for key in "${maze_keys[@]}"; do scene_of[$key]=SampleScene; done
shipped=(CadTrack1 CadTrack2 Scene3 Scene5 Scene4 RandomLevel SampleScene Scene6)

failed=0
# Runs a scene with the given --set arguments; names the failure, if any.
try() {
    local scene=$1 what=$2
    shift 2
    local out code
    set +e
    out="$(timeout "$limit_s" "$playtest" "$scene" --frames "$frames" --random-input 3 "$@" 2>&1)"
    code=$?
    set -e
    if [ "$code" -eq 124 ]; then
        echo "HANG $scene with $what (over $limit_s s)" >&2
        failed=1
    elif [ "$code" -ne 0 ]; then
        echo "FAIL $scene with $what (exit $code): $(tail -n 3 <<<"$out")" >&2
        failed=1
    fi
}

for key in "${!scene_of[@]}"; do
    for value in "${values[@]}"; do
        try "${scene_of[$key]}" "$key=$value" --set "$key=$value"
    done
done
for value in "${values[@]}"; do
    sets=()
    for key in "${!scene_of[@]}"; do
        sets+=(--set "$key=$value")
    done
    for scene in "${shipped[@]}"; do
        try "$scene" "every key=$value" "${sets[@]}"
    done
done
exit "$failed"
