// Clip libraries: the named sets of clips the game's sound players pick from, each with the pitch range
// a play picks from. Listed in assets/sounds/libraries.json as
//   [{"name": "Eat", "clips": ["eat_crunch", ...], "min_pitch": 0.9, "max_pitch": 1.1}, ...]
// where a clip name stands for assets/sounds/<name>.wav.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace eng {

struct ClipLibrary {
  std::string name;
  // In the listed order (the game indexes into it); a clip that failed to load is an empty slot.
  std::vector<std::shared_ptr<AudioClip>> clips;
  float min_pitch = 1;
  float max_pitch = 1;
};

// A library as listed, before its clips are loaded.
struct ClipLibraryEntry {
  std::vector<std::string> clip_names;
  float min_pitch = 1;
  float max_pitch = 1;
};

struct ClipLibraryIndex {
  std::map<std::string, ClipLibraryEntry> libraries;
  std::vector<std::string> problems;  // entries left out or clip names refused, one line each
};

ClipLibraryIndex ParseClipLibraries(std::string_view json);

// The asset path of a listed clip name, or empty for a name that is not a plain file name.
std::string ClipPath(const std::string& clip_name);

}  // namespace eng
