#!/usr/bin/env bash
# Installs every Debian package that building, running and testing the game needs.
# The one list of build dependencies: the README, .ci/run and the other scripts use it.
#   scripts/install-deps.sh        the desktop build and its tests
#   scripts/install-deps.sh web    the web build (scripts/build-web.sh) and its browser test
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git ccache
  clang clang-format libclang-rt-14-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev fonts-dejavu-core
  libbox2d-dev libbullet-dev
  libsqlite3-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev ffmpeg
  libsoundtouch-dev espeak-ng sox
  xdg-utils xvfb xauth xdotool imagemagick
)
if [ "${1:-}" = "web" ]; then
  # dpkg-dev unpacks the libraries' source packages; tcl generates SQLite's amalgamation.
  PACKAGES=(emscripten binaryen cmake ninja-build pkg-config dpkg-dev tcl build-essential nlohmann-json3-dev googletest chromium nodejs)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
