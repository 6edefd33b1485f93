#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game (--scene, --settings).
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "${TW_JOBS:-$(nproc)}" --target tumbleway
exec build/tumbleway "$@"
