// The clip libraries the game's sound players pick from, written to libraries.json.
#pragma once

#include <string>
#include <vector>

namespace synth {

struct Library {
  std::string name;
  std::vector<std::string> clips;  // clip names; the game's index into a library is the position here
  double min_pitch;                // each play picks a pitch factor in [min_pitch, max_pitch]
  double max_pitch;
};

std::vector<Library> GameLibraries();
std::string LibrariesJson(const std::vector<Library>& libraries);

}  // namespace synth
