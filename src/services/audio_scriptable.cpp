/*
 * Copies a named clip library out of the engine's audio system into an object of its own, from
 * which callers take a clip by index and draw a pitch.
 */
#include "services/audio_scriptable.h"

#include "engine/audio/audio_system.h"
#include "engine/engine.h"

std::shared_ptr<AudioScriptable> AudioScriptable::Load(eng::Engine& engine, const std::string& name) {
  auto library = std::make_shared<AudioScriptable>();
  // An unlisted name leaves the new object at its defaults: no clips, pitch 0.9 to 1.1.
  if (std::shared_ptr<const eng::ClipLibrary> listed = engine.Audio().Library(name)) {
    library->ListOfSounds = listed->clips;
    library->MinPitch = listed->min_pitch;
    library->MaxPitch = listed->max_pitch;
  }
  return library;
}

std::shared_ptr<eng::AudioClip> AudioScriptable::Clip(int i) const {
  if (i < 0 || i >= static_cast<int>(ListOfSounds.size())) return nullptr;
  return ListOfSounds[i];
}

float AudioScriptable::DrawPitch(eng::Random& rng) const {
  return rng.Range(MinPitch, MaxPitch);
}
