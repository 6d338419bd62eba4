#!/bin/sh
# Records the golden house tour again: builds the release game and the golden test, replays
# tests/data/golden/house_tour.script and rewrites its expected lines and screenshots there.
# Only for a change the player is meant to see: look at every new screenshot before committing.
set -e
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release -j 6 --target golden_tests petgame
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy PET_GOLDEN_RECORD=1 build/release/tests/golden_tests
git status --short tests/data/golden
