/*
 * Polls the object's particle effect frame by frame and plays its audio source while the effect's
 * time is at most kCycleStart.
 */
#include "character/particle_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "state/prefs_save.h"

void ParticleSound::OnFrame() {
  auto* particles = Object().Get<eng::ParticleSystem>();
  auto* source = Object().Get<eng::AudioSource>();
  if (!PrefsSave::IsSound || !particles || !source) return;
  if (particles->IsPlaying() && particles->Time() <= kCycleStart) source->Play();
}
