#include "services/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/statics.h"
#include "services/instance.h"
#include "services/shared_flags.h"

eng::Ref<SoundManager> SoundManager::instance;

namespace {

eng::StaticReset reset{[] { SoundManager::instance = {}; }};

// Clip i of `library` on the chosen source, at a pitch from the library's range; the source is
// returned so the caller can set what else it needs. Nothing (nullptr) for a bad index or no source.
eng::AudioSource* Load(const std::vector<eng::Ref<eng::AudioSource>>& sources, const AudioScriptable* library,
                       int i, eng::Random& rng) {
  eng::AudioSource* source = ChooseSource(sources);
  std::shared_ptr<eng::AudioClip> clip = library ? library->Clip(i) : nullptr;
  if (!source || !clip) return nullptr;
  source->clip = clip;
  source->pitch = library->DrawPitch(rng);
  return source;
}

}  // namespace

int ChooseSourceIndex(const std::vector<eng::Ref<eng::AudioSource>>& sources) {
  for (size_t s = 0; s < sources.size(); ++s)
    if (const eng::AudioSource* source = sources[s].get(); source && !source->IsPlaying())
      return static_cast<int>(s);
  return !sources.empty() && sources[0] ? 0 : -1;
}

eng::AudioSource* ChooseSource(const std::vector<eng::Ref<eng::AudioSource>>& sources) {
  int s = ChooseSourceIndex(sources);
  return s < 0 ? nullptr : sources[s].get();
}

void SoundManager::OnCreate() {
  game::RegisterOrRemoveObject(instance, this);
}

void SoundManager::PlayGlobal(int i, float delay, float volumee) {
  if (SoundManager* sounds = instance.get()) sounds->PlayGlobalOn(i, delay, volumee);
}

void SoundManager::PlayGlobalOn(int i, float delay, float volumee) {
  if (!SoundSwitch::IsSound) return;
  if (eng::AudioSource* source = Load(ListOfSources, GlobalSounds.get(), i, GetEngine().Rng())) {
    source->volume = volumee;
    source->PlayDelayed(delay);
  }
}

void SoundManager::PlayBathroom(int i, float delay) {
  if (!SoundSwitch::IsSound) return;
  if (eng::AudioSource* source = Load(ListOfSources, BathroomSounds.get(), i, GetEngine().Rng()))
    source->PlayDelayed(delay);
}
