/*
 * Runs the loop by wiring the recorder's and the player's signals together: a finished take goes
 * to the player, and a playback that reaches its end starts the recorder again. The static click
 * methods reach the live instance, and subscribed_ tells whether the loop owns those signals.
 * Every stop disconnects first, so the events that stopping itself raises cannot set the loop
 * going again.
 */
#include "talk/scene_control.h"

#include "engine/statics.h"
#include "services/instance.h"
#include "talk/audio_player.h"
#include "talk/audio_recorder.h"

eng::Ref<SceneControl> SceneControl::instance;

namespace {
eng::StaticReset reset{[] { SceneControl::instance = {}; }};
}  // namespace

bool SceneControl::TalkingAllowed() {
  return MicOn && AudioRecorder::ListeningAllowed();
}

void SceneControl::ClickButtonStart() {
  if (SceneControl* self = instance.get()) self->Start();
}

void SceneControl::ClickButtonStop() {
  if (SceneControl* self = instance.get()) self->StopRecording();
  // Cleared even without a live instance, as the flag is class-wide.
  isRec = false;
}

void SceneControl::Start() {
  if (TalkingAllowed()) {
    if (!Listening()) StartRecording();  // the idle clips try again every loop: a second try is nothing
  } else if (isRec) {
    ClickButtonStop();
  }
}

// The recorder is in Stop while a take plays, so the player is asked too. After a start that timed
// out both are idle, this turns false, and the next Start tries again.
bool SceneControl::Listening() const {
  const AudioRecorder* r = recorder.get();
  const AudioPlayer* p = player.get();
  return subscribed_ && ((r && r->State() != RecordingState::Stop) || (p && p->isPlaying()));
}

void SceneControl::StartRecording() {
  Subscribe();
  if (AudioRecorder* r = recorder.get()) r->StartRecording();
}

void SceneControl::StopRecording() {
  Unsubscribe();
  if (AudioRecorder* r = recorder.get()) r->StopRecording();  // a take ending here has no taker
  if (AudioPlayer* p = player.get()) p->StopPlaying();
}

void SceneControl::Subscribe() {
  subscribed_ = true;
  if (AudioRecorder* r = recorder.get()) {
    r->OnRecordingStart.Connect(this, [] { isRec = true; });
    r->OnRecordingEnd.Connect(
        this, [this](std::shared_ptr<eng::AudioClip> clip) { OnRecordingEnd(std::move(clip)); });
  }
  if (AudioPlayer* p = player.get()) p->OnPlaybackEnd.Connect(this, [this](bool b) { OnPlayingEnd(b); });
}

void SceneControl::Unsubscribe() {
  subscribed_ = false;
  if (AudioRecorder* r = recorder.get()) {
    r->OnRecordingStart.Disconnect(this);
    r->OnRecordingEnd.Disconnect(this);
  }
  if (AudioPlayer* p = player.get()) p->OnPlaybackEnd.Disconnect(this);
}

void SceneControl::OnRecordingEnd(std::shared_ptr<eng::AudioClip> clip) {
  if (AudioPlayer* p = player.get()) {
    // The order matters: stopping an earlier playback reports false, and OnPlayingEnd then clears
    // _currentClip. Stored before this call, the new clip would be the one dropped.
    p->StartPlaying(clip);  // its stop first lets the clip held before go
    _currentClip = std::move(clip);
  } else {
    _currentClip = std::move(clip);
    OnPlayingEnd(false);
  }
}

void SceneControl::OnPlayingEnd(bool b) {
  _currentClip.reset();
  // Only a playback heard to its end listens again; a stopped one leaves the recorder as it is.
  // The signals are still connected, so no new Subscribe is needed.
  if (b)
    if (AudioRecorder* r = recorder.get()) r->StartRecording();
}

void SceneControl::OnCreate() {
  if (game::RegisterOrRemoveObject(instance, this)) game::Register(TalkPort::slot, this);
}

// Talking switched off closes the microphone; while it is on, the device stays open across takes.
void SceneControl::OnFrame() {
  if (instance.get() != this) return;
  if (AudioRecorder* r = recorder.get(); r && !MicOn && r->CaptureOpen()) {
    // Stopping comes before EndCapture, which would hand over a take in progress while the loop is
    // still subscribed.
    ClickButtonStop();
    r->EndCapture();
  }
}

void SceneControl::OnDeactivate() {
  // A duplicate that never became the instance must not clear the class-wide isRec of the live
  // one.
  if (instance.get() != this) return;
  Unsubscribe();
  if (AudioPlayer* p = player.get()) p->StopPlaying();
  _currentClip.reset();
  isRec = false;
}
