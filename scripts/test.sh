#!/usr/bin/env bash
# Installs what the build needs, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset "${PRESET:-release}" >/dev/null
cmake --build --preset "${PRESET:-release}"
ctest --preset "${PRESET:-release}"
