// Plays a clip. Its playing state and time follow the frames (AudioSystem::Update), never the audio
// device, so the game's logic and headless runs give the same results every time; the mixer renders
// what that timeline says.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/component.h"

namespace eng {

class MixerGroup;

class AudioSource : public Component {
 public:
  static constexpr int kHistoryFrames = 8192;  // how far back GetOutputData and GetSpectrumData reach

  std::shared_ptr<AudioClip> clip;  // what it plays; none: nothing
  float pitch = 1;    // speed and pitch factor (2: an octave up, half as long); below 0 holds still
  float volume = 1;   // linear gain, 0..1
  bool mute = false;  // silent, yet time goes on
  bool loop = false;  // starts over at the end instead of stopping
  bool play_on_activate = false;  // Play() whenever the object becomes active
  MixerGroup* output = nullptr;   // the group it plays through; none: Master

  AudioSource();

  // Starts the clip: from the start, or from the time set while it was stopped. Nothing happens on an
  // inactive object (logged) or without a clip. Its time starts at the next audio update (the frame's
  // phase 4): started before that phase in a frame, it is heard from the end of that frame.
  void Play();
  // Play() after `seconds` of real time, from the first frame at or past it. Playing while it waits.
  void PlayDelayed(double seconds);
  void Stop();  // back to the start
  // Holds the time (and a delay's countdown) until UnPause; not playing meanwhile.
  void Pause();
  void UnPause();
  // From Play until the clip ends (never, looping) or Stop; also while a delayed start waits.
  bool IsPlaying() const { return playing_ && !paused_; }
  double Time() const { return time_; }  // seconds into the clip
  void SetTime(double seconds);          // kept within the clip

  // The last `n` frames it played (mono, oldest first, after its volume and mute, before the groups),
  // at the mixer's rate; zeros where it was silent or before it began.
  void GetOutputData(float* out, int n) const;
  // The magnitude spectrum of its last 2n output frames in n bins (n a power of two, 64..4096);
  // bin i is centred on i * 48000 / (2n) Hz. Zeros, and a log line, for any other n.
  void GetSpectrumData(float* out, int n) const;

  void OnActivate() override;
  void OnDeactivate() override;

 private:
  friend class AudioSystem;
  void Advance(double seconds);
  // Whether the mixer should be sounding it now: started, counted by an update, not held.
  bool Sounding() const { return playing_ && !paused_ && counted_ && delay_ <= 0 && playing_clip_; }
  uint64_t Epoch() const { return epoch_; }
  void RecordOutput(const float* mono, int frames);

  std::shared_ptr<AudioClip> playing_clip_;  // the clip Play started: swapping `clip` stops it
  double time_ = 0;                          // clip seconds
  double delay_ = 0;                         // real seconds until a delayed start
  bool playing_ = false;
  bool paused_ = false;
  bool counted_ = false;  // an update has seen it since Play: its time runs from there
  uint64_t epoch_ = 0;    // bumped by every jump of the timeline, so the mixer follows it at once
  std::vector<float> history_;
  int history_end_ = 0;  // where the next output frame goes
};

}  // namespace eng
