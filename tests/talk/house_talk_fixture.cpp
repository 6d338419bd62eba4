/*
 * Runs the real house frame by frame on a fed microphone and keeps what the mixer plays. SetUp
 * puts the host and the microphone in place before Start(), ListenTo restarts listening on new
 * sound, and Play then steps and renders at 30 frames a second.
 */
#include "house_talk_fixture.h"

#include "character/character_controll.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/mixer_group.h"
#include "engine/store/save_store.h"
#include "game/report.h"

namespace talk_test {

void HouseTalk::SetUp() {
  engine_host = &permitting;
  engine_microphone = &mic;
  Start();
  content::RegisterScenes(E());
  saves->Save("IsSound", 0);
  E().Audio().Group("Music").SetFloat("Volume", eng::MixerGroup::kSilentDb);
}

void HouseTalk::ListenTo(std::vector<float> sound) {
  StartHouse();
  SceneControl::ClickButtonStop();
  Recorder().EndCapture();
  mic.Feed(std::move(sound));
  SceneControl::ClickButtonStart();
}

void HouseTalk::Play(double seconds) {
  // Adding 0.5 rounds to the nearest frame: 1.8 s gives 54, and 1.0 / 30 gives 1 even if the
  // product falls just short.
  const int frames = static_cast<int>(seconds * 30 + 0.5);
  const int per_frame = kOutRate / 30;
  block_.resize(2 * per_frame);
  for (int f = 0; f < frames; ++f) {
    Step();
    E().Audio().Render(block_.data(), per_frame);
    if (!keep_played) continue;
    for (int i = 0; i < per_frame; ++i) played.push_back(0.5f * (block_[2 * i] + block_[2 * i + 1]));
  }
}

std::string HouseTalk::PetState() {
  auto* pet = E().FindComponent<CharacterControll>();
  return pet ? pet->CurrentState(0) : "";
}

}  // namespace talk_test

namespace talk_test {

void HouseTalk::TapAsAFinger(const std::string& name) {
  eng::Vec2 at;
  ASSERT_TRUE(game::TapPoint(E(), name, at)) << name << " is not on the screen";
  // One event a step, so the press and the release land in separate frames.
  for (auto type : {eng::PointerEvent::Type::Press, eng::PointerEvent::Type::Release}) {
    eng::FrameInput in;
    in.pointer.push_back({type, at, 0});
    Step(1, in);
  }
}

}  // namespace talk_test
