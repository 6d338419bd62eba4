/*
 * Plays numbered effects over a pool of sources and fades the object's own music source in from
 * silence. OnCreate stores the target volume that OnFrame climbs towards.
 */
#include "minigames/frame/mini_game_sound.h"

#include <algorithm>

#include "engine/statics.h"
#include "services/instance.h"
#include "state/prefs_save.h"

eng::Ref<MiniGameSound> MiniGameSound::instance;

namespace {
eng::StaticReset reset{[] { MiniGameSound::instance = {}; }};
}  // namespace

void MiniGameSound::OnCreate() {
  game::Register(instance, this);
  Me = Object().Get<eng::AudioSource>();
  eng::AudioSource* me = Me.get();
  if (!me) {
    GetEngine().LogLine("Cannot_Get_Source");
    return;
  }
  // Read before the mute below, or the fade's target would be 0.
  NewVolume = me->volume;
  me->volume = 0;
}

void MiniGameSound::OnFrame() {
  eng::AudioSource* me = Me.get();
  if (!me) return;
  // Unscaled time keeps the fade going while the world is frozen. A target of 0.5 takes 5 s.
  const float step =
      static_cast<float>(GetEngine().Time().unscaled_delta / static_cast<double>(kFadeSeconds));
  // The upper bound is kept at 0 or more because std::clamp needs it no lower than the lower
  // bound.
  me->volume = std::clamp(me->volume + step, 0.0f, std::max(NewVolume, 0.0f));
}

void MiniGameSound::PlaySoundOn(int i, float delay) {
  if (!PrefsSave::IsSound || i < 0 || i >= static_cast<int>(ListOfClips.size()) || AudioSrc.empty()) return;
  eng::AudioSource* source = nullptr;
  for (const eng::Ref<eng::AudioSource>& s : AudioSrc)
    if (eng::AudioSource* a = s.get(); a && !a->IsPlaying()) {
      source = a;
      break;
    }
  // With no free source, source 0 is reused and its clip replaced.
  if (!source) source = AudioSrc[0].get();
  if (!source) return;
  source->clip = ListOfClips[static_cast<size_t>(i)];
  source->pitch = GetEngine().Rng().Range(kMinPitch, kMaxPitch);
  source->PlayDelayed(delay);
}

void MiniGameSound::PlaySound(int i, float delay) {
  if (MiniGameSound* s = instance.get()) s->PlaySoundOn(i, delay);
}
