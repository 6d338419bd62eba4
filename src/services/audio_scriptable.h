// A clip library: the clips of one category and the pitch range they play at.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace eng {
class AudioClip;
class Engine;
class Random;
}  // namespace eng

struct AudioScriptable {
  std::vector<std::shared_ptr<eng::AudioClip>> ListOfSounds;
  float MinPitch = 0.9f;
  float MaxPitch = 1.1f;

  // The library of that name from assets/sounds/libraries.json (empty when missing).
  static std::shared_ptr<AudioScriptable> Load(eng::Engine& engine, const std::string& name);

  // Clip i, or none for an index outside the list (or a slot whose file did not load).
  std::shared_ptr<eng::AudioClip> Clip(int i) const;
  // A pitch drawn uniformly from MinPitch..MaxPitch (both included).
  float DrawPitch(eng::Random& rng) const;
};
