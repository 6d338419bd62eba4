#!/usr/bin/env bash
# CI's web step: nothing outside src/platform/ knows the web, the web build builds, and headless
# Chromium plays it by touch (web/test/e2e.js).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
cd "$ROOT"
export NODE_PATH=/usr/share/nodejs  # emscripten's own JavaScript tools find their modules there
if grep -rn "__EMSCRIPTEN__" --include='*.h' --include='*.cpp' --include='*.c' src app tests bench |
  grep -v "^src/platform/" | grep -v "^src/engine/compat.h:"; then
  echo "web: only src/platform/ and src/engine/compat.h may ask for __EMSCRIPTEN__" >&2
  exit 1
fi
# The desktop's headless game, whose screenshots the web build's are compared with.
[ -x build/release/petgame ] || { cmake --preset release >/dev/null && cmake --build --preset release --target petgame; }
SITE=$ROOT/build/web-site
./scripts/build-web.sh "$SITE"
# The engine's tests, built for the web and run by node.
cmake --build build/web -j "${JOBS:-6}" -t engine_node_tests
node --no-experimental-fetch build/web/engine_node_tests.js --gtest_brief=1
(cd web/test && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
node web/test/e2e.js "$SITE"
