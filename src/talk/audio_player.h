// Plays one take on its own source (a child of the pet, outside the pet's voice sources, which the
// pet's animations stop) and reports the start and the end of the playback. The source's mixer group
// gives the pet its voice.
#pragma once

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "talk/talk_events.h"

namespace eng {
class AudioClip;
class AudioEffect;
class AudioSource;
}  // namespace eng
class CharacterControll;

class AudioPlayer : public eng::Component {
 public:
  // --- editor fields ----------------------------------------------------------------------------
  eng::Ref<CharacterControll> character;  // the pet, who talks while the take plays
  // The pet's mouth shapes from closed to wide, and its teeth (shown in an open mouth): while a take
  // plays, each frame shows the shape its loudness reaches.
  std::vector<eng::ObjectRef> mouthShapes;
  eng::ObjectRef teeth;
  std::vector<float> mouthLevels = {0.02f, 0.08f};  // RMS of the take that opens shape 1, 2, ...
  AudioPlayerEvent OnPlaybackStart;
  AudioPlayerBoolEvent OnPlaybackEnd;  // true: played to its end; false: stopped

  // False for no clip; otherwise stops any playback and plays `clip`.
  bool StartPlaying(std::shared_ptr<eng::AudioClip> clip);
  // Stops the sound at once and reports the end (false).
  void StopPlaying();
  // Called when the talking animation ends: back to "CheckIddle" while the loop is on.
  void PlayAnimEnd();
  bool isPlaying() const;
  int Playbacks() const { return playbacks_; }  // takes heard so far

  void OnCreate() override;
  void OnAfterFrame() override;  // after the clips: the mouth follows the sound
  std::span<const eng::MessageEntry> Messages() const override;

 private:
  eng::Routine Playback(std::shared_ptr<eng::AudioClip> clip);

  void ShowMouth(size_t shape);
  eng::AudioEffect* VoiceEffect() const;  // the effect of the source's group, if any

  eng::Ref<eng::AudioSource> _sourcePlayback;
  std::vector<float> heard_;  // the source's output of the last frame
  eng::RoutineId _coroutinePlayback = 0;
  int playbacks_ = 0;
};
