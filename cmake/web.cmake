# The web build (emcmake cmake --preset web, through scripts/build-web.sh): the libraries that
# script built from Debian's sources under PET_WEB_PREFIX, the web's platform and app sources, and
# the page's link options. Included from the main CMakeLists.txt in place of the desktop's libraries.
set(PET_WEB_PREFIX "" CACHE PATH "The libraries scripts/build-web.sh built")
set(PET_WEB_OPT "-O2" CACHE STRING "Optimisation of the game's code on the web")
if(NOT PET_WEB_PREFIX)
  message(FATAL_ERROR "The web build takes its libraries from scripts/build-web.sh (PET_WEB_PREFIX)")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${PET_WEB_PREFIX}")
list(APPEND CMAKE_PREFIX_PATH "${PET_WEB_PREFIX}")

# Exceptions on, as on the desktop: a damaged catalog is caught, logged and the game goes on.
# Tail calls: a routine that awaits another hands over to it (symmetric transfer) without growing
# the stack; they set the oldest browsers the game runs in (see the README).
add_compile_options(-fexceptions -mtail-call ${PET_WEB_OPT})
# The compatibility header names the coroutine types of the older library it finds.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -mtail-call ${PET_WEB_OPT})

# Ours, not the SDL2 of emscripten's sysroot, whose config would fetch a port.
foreach(pkg SDL2 SDL2_ttf SDL2_image box2d SoundTouch freetype)
  set(${pkg}_DIR "${PET_WEB_PREFIX}/lib/cmake/${pkg}" CACHE PATH "" FORCE)
endforeach()
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
# SDL2_image's config asks for libpng even when built on its own stb_image: nothing to link.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image REQUIRED CONFIG)
find_package(box2d REQUIRED CONFIG)
find_package(SoundTouch REQUIRED CONFIG)
find_package(SQLite3 REQUIRED)
foreach(lib SDL2_ttf SDL2_image)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} ALIAS ${lib}::${lib}-static)
  endif()
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${PET_WEB_PREFIX}/include")
add_library(PkgConfig::BULLET INTERFACE IMPORTED)
target_include_directories(PkgConfig::BULLET INTERFACE "${PET_WEB_PREFIX}/include/bullet")
target_link_libraries(PkgConfig::BULLET INTERFACE
  "${PET_WEB_PREFIX}/lib/libBulletDynamics.a" "${PET_WEB_PREFIX}/lib/libBulletCollision.a"
  "${PET_WEB_PREFIX}/lib/libLinearMath.a")
add_library(PkgConfig::SOUNDTOUCH INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SOUNDTOUCH INTERFACE SoundTouch::SoundTouch)

# SDL's own web support, plus the page's loop and command port; no FFmpeg (no tutorial video yet).
set(PET_PLATFORM_GLOBS src/platform/sdl/*.cpp src/platform/web/*.cpp)
set(PET_APP_GLOBS app/runner.cpp app/web/*.cpp)

# The page: assets in one preloaded package, IndexedDB for the saves, memory that grows.
function(pet_web_page target)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  target_link_options(${target} PRIVATE
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    -lidbfs.js
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sTOTAL_STACK=1048576
    -sENVIRONMENT=web
    "SHELL:--js-library ${CMAKE_SOURCE_DIR}/src/platform/web/sdl2_library.js"
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=pet_sdl2_needs
    -sEXPORTED_RUNTIME_METHODS=FS,ENV,ccall,cwrap
    -sEXPORTED_FUNCTIONS=_main,_pet_command,_pet_finger_events,_pet_mouse_events)
endfunction()

# The engine's own tests (tests/engine, animation, audio and physics) in one binary that node runs,
# on Debian's GoogleTest sources. Left out: compat_test (it compares the stand-ins with the float
# text of a library that has it, which this one lacks) and the store tests (written for the
# desktop's WAL stores and its file system).
function(pet_web_node_tests)
  set(gtest /usr/src/googletest/googletest)
  if(NOT EXISTS ${gtest}/src/gtest-all.cc)
    return()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS tests/engine/*.cpp tests/animation/*.cpp tests/audio/*.cpp
    tests/physics/*.cpp)
  list(FILTER sources EXCLUDE REGEX "compat_test\\.cpp$")
  add_executable(engine_node_tests ${sources} tests/support/engine_fixture.cpp
    tests/support/engine_parts.cpp ${gtest}/src/gtest-all.cc ${gtest}/src/gtest_main.cc)
  target_include_directories(engine_node_tests PRIVATE ${gtest}/include ${gtest} tests)
  target_compile_definitions(engine_node_tests PRIVATE GTEST_HAS_PTHREAD=0
    PET_ASSET_DIR="${PET_ASSET_DIR}" PET_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data" PET_GAME_BINARY="")
  target_link_libraries(engine_node_tests PRIVATE petengine)
  # The machine's own files through node, as the desktop's tests see them.
  target_link_options(engine_node_tests PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1
    -sTOTAL_STACK=4194304 -sEXIT_RUNTIME=1)
endfunction()
