// Runs the real game binary headless with a script, as another program would drive it.
#pragma once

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

// A script that starts the game on a fresh data folder, plays the intro and closes the promotion panel.
std::string FirstStart();
// A script that starts an existing save and waits for the house.
std::string Restart();

}  // namespace test
