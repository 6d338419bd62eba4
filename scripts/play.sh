#!/usr/bin/env bash
# Installs what the build needs, builds the game and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target petgame
exec ./build/release/petgame "$@"
