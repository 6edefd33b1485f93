#!/usr/bin/env bash
# Runs clang-tidy with the repository's small check set (.clang-tidy) over every source file of the
# default build and prints what it finds; exits 1 when it finds anything.
#
# Debian 12's clang-tidy 14 cannot parse a few C++20 forms that GCC builds: a structured binding
# captured by a lambda, an out-of-line member with a requires-clause that calls another constrained
# member, and a member template named through a dependent call chain without `template`. The
# files below use them and are skipped; each line says which form. TW_TIDY_ALL=1 checks them too
# (with a newer clang-tidy, which parses them).
set -euo pipefail
cd "$(dirname "$0")/.."
# Its own configuration of the default build, with every test file compiled alone, so that each
# source is checked as itself rather than inside a unity batch.
tidy_dir=build-tidy
cmake --preset default -B "$tidy_dir" -DTW_TEST_UNITY_BATCH=0 >/dev/null

skipped=(
    engine/physics/PhysicsEvents.cpp         # a structured binding captured by a lambda
    cadtracks/SectionBuilder.cpp             # resources().Load<T> reached through object()
    geometry/mesh/MeshAccumulator.cpp        # constrained members calling constrained members
    geometry/mesh/Pyramids.cpp               # the same
    geometry/mesh/Sweeps.cpp                 # the same
    geometry/polysolids/PolyFaceSolid.cpp    # the same
    geometry/polysolids/PrimitiveMeshes.cpp  # out-of-line members constrained by a variable
)
files='.*'
if [ -z "${TW_TIDY_ALL:-}" ]; then
    files="^(?!.*/($(IFS='|'; echo "${skipped[*]}" | sed 's/\./\\./g'))$).*"
fi

found="$(run-clang-tidy -p "$tidy_dir" -j "${TW_JOBS:-$(nproc)}" -quiet "$files" 2>/dev/null | sed 's/\x1b\[[0-9;]*m//g' |
    grep -E ': (warning|error):' | sort -u || true)"
if [ -n "$found" ]; then
    echo "$found"
    exit 1
fi
echo "clang-tidy: clean"
