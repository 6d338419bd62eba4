// Runs the real game binary headless with a script, as another program would drive it.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace test {

struct GameRun {
  int exit_code = -1;
  std::string out;                 // stdout: one JSON line per dump or ui
  std::string err;                 // stderr
  std::vector<std::string> lines;  // stdout split into lines
};

// `petgame --headless --data-dir DIR --clock CLOCK [extra...]` with `script` on stdin. `env` entries
// ("NAME=value") are set for the game (e.g. SDL_AUDIODRIVER=disk); the audio driver is dummy otherwise.
GameRun RunGame(const std::string& data_dir, const std::string& script, long long clock_seconds,
                const std::vector<std::string>& extra = {}, const std::vector<std::string>& env = {});

// Starts `args` (the game binary first) in a child process with its stdin, stdout and stderr on the
// given pipe ends, which must be close-on-exec like every other pipe end; the SDL drivers are dummy, TZ
// is UTC, and `env` entries ("NAME=value") are set on top. Returns the child's pid, -1 if fork failed.
pid_t SpawnGame(std::vector<std::string> args, int in, int out, int err,
                const std::vector<std::string>& env = {});

// A script that starts the game on a fresh data folder and plays its first run to a free house: the
// intro, the tutorial video (closed), the step tutorial (skipped), the first birthday and its level-up
// panel (closed), and the first daily reward, which the next visit of the living room offers (closed).
std::string FirstStart();
// A script that starts an existing save and waits for the house.
std::string Restart();

}  // namespace test
