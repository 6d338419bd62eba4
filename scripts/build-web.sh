#!/usr/bin/env bash
# Builds the game for phones' browsers (WebAssembly, Debian's emscripten) into a folder that any
# static web server can serve: the page, the wasm, the assets, the web app manifest and the icon.
#
#   scripts/build-web.sh [OUT_DIR]        (default build/web-site)
#
# The libraries are compiled from Debian's own source packages, only the parts the game links, into
# a cache outside the clone keyed by the emscripten version, each source version, the flags and this
# script, so a later run on the same machine reuses them. Emscripten's ports (downloads) are never
# used: the build fails if one appears in emscripten's cache.
# Environment: JOBS (parallel jobs, default 6), PET_WEB_OPT (default -O2), PET_WEB_CACHE.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
OUT=$(realpath -m "${1:-$ROOT/build/web-site}")
JOBS=${JOBS:-6}
OPT=${PET_WEB_OPT:--O2}
export NODE_PATH=/usr/share/nodejs

"$ROOT/scripts/install-deps.sh" web

# Debian's source packages: name=version, pinned so the cache key says what was built.
SOURCES=(
  libsdl2=2.26.5+dfsg-1 libsdl2-image=2.6.3+dfsg-1 freetype=2.12.1+dfsg-5+deb12u4
  libsdl2-ttf=2.20.1+dfsg-2 box2d=2.4.1-3 bullet=3.24+dfsg-2 sqlite3=3.40.1-2+deb12u2
  soundtouch=2.3.2+ds1-1
)
# Exceptions on everywhere: a damaged catalog is caught and logged as on the desktop.
LIB_FLAGS="$OPT -fexceptions"
EMCC_VERSION=$(emcc --version | head -1)
KEY=$( (echo "$EMCC_VERSION" "${SOURCES[*]}" "$LIB_FLAGS"; cat "$0" "$ROOT/scripts/web/fetch-sources.sh") |
  sha256sum | cut -c1-16)
CACHE=${PET_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/petgame-web}
PREFIX=$CACHE/libs-$KEY
SRC=$CACHE/sources
# Emscripten's own cache: Debian ships it built and frozen; a copy is never needed. Any port that
# would be fetched lands under its ports folder, which is checked below.
EM_CACHE_DIR=$(em-config CACHE)

if [ ! -f "$PREFIX/.done" ]; then
  echo "build-web: building the libraries into $PREFIX"
  mkdir -p "$SRC"
  "$ROOT/scripts/web/fetch-sources.sh" "$SRC" "${SOURCES[@]}"
  rm -rf "$PREFIX" "$CACHE/work-$KEY"
  WORK=$CACHE/work-$KEY
  mkdir -p "$PREFIX" "$WORK"
  fail() {
    tail -30 "$WORK/$1.log" >&2
    echo "build-web: $1 failed; its log: $WORK/$1.log" >&2
    exit 1
  }
  src() { ls -d "$SRC/$1"-[0-9]*/ | head -1; }
  lib() {  # name, source dir, cmake options...
    local name=$1 dir=$2
    shift 2
    emcmake cmake -S "$dir" -B "$WORK/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_C_FLAGS="$LIB_FLAGS" -DCMAKE_CXX_FLAGS="$LIB_FLAGS" \
      -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" \
      -DBUILD_SHARED_LIBS=OFF "$@" >"$WORK/$name.log" || fail "$name"
  }
  build_install() {
    cmake --build "$WORK/$1" -j "$JOBS" >>"$WORK/$1.log" || fail "$1"
    cmake --install "$WORK/$1" >>"$WORK/$1.log" || fail "$1"
  }
  # SDL2 without tests or threads (threads need cross-origin isolation headers).
  lib sdl2 "$(src libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF \
    -DSDL_THREADS=OFF
  build_install sdl2
  # FreeType with none of its optional codecs.
  lib freetype "$(src freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  build_install freetype
  # SDL2_image: PNG and SVG only, through its built-in stb_image and nanosvg.
  lib sdl2_image "$(src libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON \
    -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
    -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
    -DSDL2IMAGE_XV=OFF
  build_install sdl2_image
  # SDL2_ttf on our FreeType, without HarfBuzz.
  lib sdl2_ttf "$(src libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
  build_install sdl2_ttf
  # Box2D without its testbed and tests.
  lib box2d "$(src box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
  build_install box2d
  # Bullet: LinearMath, BulletCollision and BulletDynamics only, single precision.
  bullet=$(src bullet)
  lib bullet "$bullet" -DUSE_DOUBLE_PRECISION=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF \
    -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_PYBULLET=OFF \
    -DBUILD_BULLET3=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DINSTALL_LIBS=OFF
  cmake --build "$WORK/bullet" -j "$JOBS" -t LinearMath BulletCollision BulletDynamics >>"$WORK/bullet.log"
  mkdir -p "$PREFIX/include/bullet" "$PREFIX/lib/pkgconfig"
  (cd "$bullet/src" && find . -name '*.h' -exec cp --parents {} "$PREFIX/include/bullet/" \;)
  find "$WORK/bullet" -name 'lib*.a' -exec cp {} "$PREFIX/lib/" \;
  printf 'prefix=%s\nName: bullet\nDescription: Bullet\nVersion: 3.24\nCflags: -I${prefix}/include/bullet\nLibs: -L${prefix}/lib -lBulletDynamics -lBulletCollision -lLinearMath\n' \
    "$PREFIX" >"$PREFIX/lib/pkgconfig/bullet.pc"
  # SoundTouch (the pet's voice), its library only; emscripten spells its -Ofast as -O3 -ffast-math.
  sed -i 's/set(COMPILE_OPTIONS -Ofast)/set(COMPILE_OPTIONS -O3 -ffast-math)/' "$(src soundtouch)/CMakeLists.txt"
  lib soundtouch "$(src soundtouch)" -DSOUNDSTRETCH=OFF -DSOUNDTOUCH_DLL=OFF -DOPENMP=OFF
  build_install soundtouch
  # SQLite as one amalgamation file (generated by its own makefile with native tools). No WAL on
  # the web: the browser's file system has no shared memory for its index, and in a rollback journal
  # a finished commit is the main file alone, which the IndexedDB sync copies whole.
  sqlite=$(src sqlite3)
  mkdir -p "$WORK/sqlite"
  (cd "$WORK/sqlite" && "$sqlite/configure" --disable-tcl >/dev/null && make -s sqlite3.c >/dev/null 2>&1)
  emcc $LIB_FLAGS -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_WAL -c "$WORK/sqlite/sqlite3.c" \
    -o "$WORK/sqlite/sqlite3.o"
  emar rcs "$PREFIX/lib/libsqlite3.a" "$WORK/sqlite/sqlite3.o"
  cp "$WORK/sqlite/sqlite3.h" "$PREFIX/include/"
  # nlohmann-json is headers only: the system's copy, beside the others.
  cp -r /usr/include/nlohmann "$PREFIX/include/"
  rm -rf "$WORK"
  touch "$PREFIX/.done"
fi

# The game, against those libraries.
BUILD=$ROOT/build/web
cd "$ROOT"
emcmake cmake --preset web -DPET_WEB_PREFIX="$PREFIX" -DPET_WEB_OPT="$OPT" >/dev/null
cmake --build "$BUILD" -j "$JOBS" -t petgame

if [ -d "$EM_CACHE_DIR/ports" ] && [ -n "$(ls -A "$EM_CACHE_DIR/ports")" ]; then
  echo "build-web: an emscripten port was fetched ($EM_CACHE_DIR/ports); the build uses none" >&2
  exit 1
fi

# The folder to serve.
rm -rf "$OUT"
mkdir -p "$OUT"
cp "$BUILD/petgame.js" "$BUILD/petgame.wasm" "$BUILD/petgame.data" "$OUT/"
cp "$ROOT"/web/index.html "$ROOT"/web/page.js "$ROOT"/web/manifest.webmanifest "$ROOT"/web/icon.svg "$OUT/"
echo "build-web: $OUT"
