/*
 * Keeps two facts in step: whether the microphone permission is held, and whether talking is on.
 * The first frame asks the host and either loads the stored choice or switches talking off. Later
 * a request goes out to the host, and its answer comes back as a text message that ends in
 * SetTalking. The permission flag and both signals are class-wide, so listeners need no instance.
 */
#include "talk/permissions_for_talking.h"

#include <algorithm>
#include <cctype>

#include "engine/audio/microphone.h"
#include "engine/statics.h"
#include "engine/store/pref_store.h"
#include "engine/store/save_store.h"
#include "services/instance.h"
#include "talk/scene_control.h"

eng::Ref<PermissionsForTalking> PermissionsForTalking::instance;
bool PermissionsForTalking::hasRecPremission = false;
game::Signal<bool> PermissionsForTalking::OnTalkingChanged;
game::Signal<std::string> PermissionsForTalking::OnTalkingRefused;

namespace {

eng::StaticReset reset{[] {
  PermissionsForTalking::instance = {};
  PermissionsForTalking::hasRecPremission = false;
  PermissionsForTalking::OnTalkingChanged.Reset();
  PermissionsForTalking::OnTalkingRefused.Reset();
}};

const char* const kKey = "IsMic";

bool HasMicrophone(eng::Engine& e) {
  eng::Microphone* mic = e.Mic();
  return mic && !mic->Devices().empty();
}

// `lower` must already be in lower case, because only `text` is folded: "True" becomes "true" and
// matches. The lambda takes unsigned char since std::tolower is undefined for negative char
// values.
bool SameText(std::string text, const char* lower) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text == lower;
}

}  // namespace

// The flag and the save are written before the signal goes out, so a receiver that reads either
// one sees the new state. It emits on every call, even when the value stays the same.
void PermissionsForTalking::SetTalking(bool on) {
  SceneControl::MicOn = on;
  eng::Current().Saves().Save(kKey, on ? 1 : 0);
  OnTalkingChanged.Emit(on);
}

void PermissionsForTalking::OnCreate() {
  game::Register(instance, this);
}

// Each start keeps the player's choice; a save that never chose (the permission is held from the first
// start on) begins with talking on.
void PermissionsForTalking::OnFirstFrame() {
  eng::Host* host = GetEngine().GetHost();
  hasRecPremission = host && host->CallBool("HasAudioRecordingPremission");
  if (!hasRecPremission) {
    SetTalking(false);
    return;
  }
  // A stored choice goes straight into MicOn, with no save and no signal; only a stored 1 counts
  // as on.
  const eng::SaveStore& saves = GetEngine().Saves();
  if (!saves.KeyExists(kKey))
    SetTalking(true);
  else
    SceneControl::MicOn = saves.Load(kKey, 0) == 1;
}

void PermissionsForTalking::AskForRecordingPremission() {
  if (hasRecPremission) return;
  eng::Host* host = GetEngine().GetHost();
  // With no host there is nobody to ask, so the permission counts as held from here on; talking
  // itself is not switched.
  if (!host) {
    hasRecPremission = true;
    return;
  }
  if (GetEngine().Prefs().GetInt("IsTutorial", 0) != 1) return;
  host->Call("RequestAudioRecordingPremission", "");
}

void PermissionsForTalking::GivePremissionToRecordAudioFromAS(const std::string& itsBool) {
  if (SameText(itsBool, "true")) {
    // Returning here also keeps talking off if the player switched it off after the first yes.
    if (hasRecPremission) return;  // a second yes changes nothing
    // Must be set before EnableRecorder, which would otherwise send another request instead of
    // switching talking on.
    hasRecPremission = true;
    EnableRecorder();
  } else if (SameText(itsBool, "false")) {
    hasRecPremission = false;
    SetTalking(false);
    OnTalkingRefused.Emit(HasMicrophone(GetEngine()) ? "MicNotAllowed" : "NoMicrophone");
  } else {
    GetEngine().LogLine("Microphone permission: the answer is neither true nor false: " + itsBool);
  }
}

void PermissionsForTalking::EnableRecorder() {
  if (hasRecPremission)
    SetTalking(true);
  else
    AskForRecordingPremission();
}

std::span<const eng::MessageEntry> PermissionsForTalking::Messages() const {
  // Static because the returned span only points at the entries, which must outlive the call.
  static const eng::MessageEntry entries[] = {
      eng::Message("GivePremissionToRecordAudioFromAS",
                   &PermissionsForTalking::GivePremissionToRecordAudioFromAS),
      eng::Message("AskForRecordingPremission", &PermissionsForTalking::AskForRecordingPremission),
  };
  return entries;
}
