// The microphone permission: asks the host whether it is held, has the host ask the player, takes the
// host's answer, and keeps the talking setting ("IsMic" in the SaveStore, SceneControl::MicOn) in step.
// No request is made before the first-run tutorial is finished.
#pragma once

#include <string>

#include "engine/engine.h"
#include "talk/talk_events.h"

class PermissionsForTalking : public eng::Component {
 public:
  static eng::Ref<PermissionsForTalking> instance;
  static bool hasRecPremission;  // the permission is held, as far as the game knows

  // Talking switched on or off (MicOn and "IsMic"); the settings' icons follow through it.
  static game::Signal<bool> OnTalkingChanged;
  // The permission was refused; the reason's key ("NoMicrophone", "MicNotAllowed"), for the switch.
  static game::Signal<std::string> OnTalkingRefused;

  // Request the permission (the talking switch, and the settings when it is not held).
  void AskForRecordingPremission();
  // The host's answer: "true" or "false" in any letter case; any other text changes nothing.
  void GivePremissionToRecordAudioFromAS(const std::string& itsBool);
  // A yes to a request: talking on. Without the permission: ask again.
  void EnableRecorder();
  // Talking on or off, stored at once.
  static void SetTalking(bool on);

  void OnCreate() override;
  void OnFirstFrame() override;
  std::span<const eng::MessageEntry> Messages() const override;
};
