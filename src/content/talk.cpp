/*
 * Wires up the pet's talk-back: a recorder and a player that both know the pet, and a SceneControl
 * that holds the two together. The player's sound goes through a pitch-shifted mixer group of its
 * own. The pet's body must be built first, since its mouth shapes and teeth are looked up by name.
 */
#include "content/talk.h"

#include <memory>

#include "character/character_controll.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/pitch_shift.h"
#include "talk/audio_player.h"
#include "talk/audio_recorder.h"
#include "talk/permissions_for_talking.h"
#include "talk/scene_control.h"

namespace content {

void BuildTalk(eng::Engine& e, CharacterControll& pet) {
  // The talk-back's own group under the voice, so the pitch shift touches nothing else.
  eng::MixerGroup& voice = e.Audio().Group("TalkBack", "Voice");
  // Six semitones up is a frequency ratio of 2^(6/12), about 1.41.
  voice.SetEffect(std::make_unique<eng::PitchShift>(kTalkBackSemitones, eng::AudioSystem::kSampleRate));

  eng::GameObject* mouth = e.CreateObject("TalkBack", &pet.Object());
  auto* source = mouth->Add<eng::AudioSource>();
  source->output = &voice;
  auto* player = mouth->Add<AudioPlayer>();
  player->character = &pet;
  // The order matters to whoever indexes mouthShapes: smile, open, wide.
  for (const char* shape : {"MouthSmile", "MouthOpen", "MouthWide"})
    player->mouthShapes.push_back(pet.Object().FindDescendant(shape));
  player->teeth = pet.Object().FindDescendant("Teeth");

  eng::GameObject* talk = e.CreateObject("Talk");
  auto* recorder = talk->Add<AudioRecorder>();
  recorder->character = &pet;
  auto* control = talk->Add<SceneControl>();
  control->recorder = recorder;
  control->player = player;
  e.CreateObject("PermissionsForTalking")->Add<PermissionsForTalking>();
}

}  // namespace content
