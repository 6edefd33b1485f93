#!/usr/bin/env bash
# Runs clang-tidy with the repository's small check set (.clang-tidy) over every source file of the
# default build and prints what it finds; exits 1 when it finds anything. Needs a configured build/.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/compile_commands.json ] || cmake --preset default >/dev/null
found="$(run-clang-tidy -p build -j "${TW_JOBS:-$(nproc)}" -quiet 2>/dev/null | sed 's/\x1b\[[0-9;]*m//g' |
    grep -E ': (warning|error):' | sort -u || true)"
if [ -n "$found" ]; then
    echo "$found"
    exit 1
fi
echo "clang-tidy: clean"
