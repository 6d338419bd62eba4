// The talk-back loop: while it is on, the recorder listens; each take is played back through the pet
// (its voice raised by the player's mixer group), and when the playback ends the recorder listens
// again. The pet's idle clips start it (TryListen) and stop it (StopListen); touching the pet, a menu,
// a scene on top, sleep or leaving the house stop it too.
#pragma once

#include <memory>

#include "engine/engine.h"
#include "services/house_ports.h"
#include "services/shared_flags.h"

namespace eng {
class AudioClip;
}
class AudioRecorder;
class AudioPlayer;

// The class-wide isRec and MicOn come from TalkFlags.
class SceneControl : public eng::Component, public TalkFlags, public TalkPort {
 public:
  static eng::Ref<SceneControl> instance;

  // --- editor fields ----------------------------------------------------------------------------
  eng::Ref<AudioRecorder> recorder;
  eng::Ref<AudioPlayer> player;

  // Starts the loop when talking is allowed (nothing when it listens already); otherwise stops it
  // if it is on. Through the live instance; nothing without one.
  static void ClickButtonStart();
  // Stops the loop and clears isRec.
  static void ClickButtonStop();
  void StartListening() override { ClickButtonStart(); }
  void StopListening() override { ClickButtonStop(); }
  void OnRecordingEnd(std::shared_ptr<eng::AudioClip> clip);
  void OnPlayingEnd(bool b);
  static bool TalkingAllowed();

  void OnCreate() override;
  void OnFrame() override;
  void OnDeactivate() override;

 private:
  void Start();
  void Stop();
  void StartRecording();
  void StopRecording();
  void Subscribe();
  void Unsubscribe();
  bool Listening() const;  // the loop runs: listening, taking or playing a take

  std::shared_ptr<eng::AudioClip> _currentClip;
  bool subscribed_ = false;
};
