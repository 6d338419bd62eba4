/*
 * Turns the JSON list of clip libraries into an index by name, collecting problems as text instead
 * of failing. A malformed entry is left out whole, while a refused clip name keeps its place in
 * the list; ClipPath decides which names are allowed, both here and when the clips are loaded.
 */
#include "engine/audio/clip_library.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace eng {

std::string ClipPath(const std::string& clip_name) {
  // Names come from a file: letters, digits, '_' and '-' only, so none can point outside sounds/.
  bool plain = !clip_name.empty() && std::all_of(clip_name.begin(), clip_name.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '-';
  });
  return plain ? "sounds/" + clip_name + ".wav" : std::string();
}

ClipLibraryIndex ParseClipLibraries(std::string_view json) {
  ClipLibraryIndex index;
  // With exceptions off, broken JSON gives a discarded value, which the array test below also
  // catches.
  nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
  if (!root.is_array()) {
    index.problems.push_back("not a JSON list of libraries");
    return index;
  }
  for (const auto& entry : root) {
    // A missing key yields null and fails its type test instead of throwing. The object test must
    // come first, since value() throws on anything else.
    bool well_formed = entry.is_object() && entry.value("name", nlohmann::json()).is_string() &&
                       entry.value("clips", nlohmann::json()).is_array() &&
                       entry.value("min_pitch", nlohmann::json()).is_number() &&
                       entry.value("max_pitch", nlohmann::json()).is_number();
    if (!well_formed) {
      index.problems.push_back("left out a library without name, clips, min_pitch and max_pitch: " +
                               entry.dump().substr(0, 80));
      continue;
    }
    const std::string name = entry["name"];
    ClipLibraryEntry library;
    library.min_pitch = entry["min_pitch"];
    library.max_pitch = entry["max_pitch"];
    if (library.min_pitch > library.max_pitch) std::swap(library.min_pitch, library.max_pitch);
    for (const auto& clip : entry["clips"]) {
      std::string clip_name = clip.is_string() ? clip.get<std::string>() : std::string();
      if (ClipPath(clip_name).empty())
        index.problems.push_back(name + ": refused clip name " +
                                 (clip.is_string() ? clip_name : clip.dump()));
      library.clip_names.push_back(std::move(clip_name));  // kept, so later clips keep their index
    }
    // When a name is listed twice, the later entry replaces the earlier.
    index.libraries[name] = std::move(library);
  }
  return index;
}

}  // namespace eng
