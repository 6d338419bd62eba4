// The engine's audio: clips and clip libraries loaded from the assets, the mixer groups, the sources'
// timeline (Update, phase 4 of every frame) and our mixer (Render: 48 kHz interleaved stereo float).
//
// Render runs on the game thread, between frames: the platform calls it for about dt * SampleRate()
// frames each frame and pushes the result to the device. The sources' time comes from Update alone;
// Render follows it, pulling a small drift back by a slight change of speed and jumping (with a short
// crossfade) across a big gap, so no render pattern changes what the game's logic sees.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/limiter.h"
#include "engine/audio/mixer_group.h"
#include "engine/audio/voice.h"

namespace eng {

class Engine;
class AudioSource;

// Bytes of samples the clip cache keeps, at any view size: the house holds about 7.4 MiB, 16-bit;
// a mini-game's sounds come on top, and the house's stay for the way back.
inline constexpr size_t kClipByteBudget = size_t{16} << 20;

class AudioSystem {
 public:
  static constexpr int kSampleRate = 48000;

  explicit AudioSystem(Engine& engine);
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Advances every active source by `unscaled_dt` real seconds: delays, time, ends and loops.
  void Update(double unscaled_dt);
  int SampleRate() const { return kSampleRate; }
  // Mixes `frames` frames of every sounding source into `interleaved_stereo`; silence when none.
  void Render(float* interleaved_stereo, int frames);

  // A WAV file under assets/ ("sounds/ui_click.wav"), kept by path. None, and a log line, when it is
  // missing or cannot be read; a failed load is not tried again.
  std::shared_ptr<AudioClip> LoadClip(const std::string& path);
  // Bytes of samples held by the clips loaded from files (shared by every scene).
  size_t ClipBytes() const { return clip_bytes_; }
  // Over `bytes`, the clips only the cache holds go, those asked for longest ago first (asked for
  // again, they load again). A clip a source or a library holds stays: dropping it would free
  // nothing. When those alone are over, a log line says so.
  void SetClipByteBudget(size_t bytes);
  // A library of sounds/libraries.json by name, its clips loaded on first use. None (logged) when
  // it is not listed.
  std::shared_ptr<const ClipLibrary> Library(const std::string& name);

  // A mixer group by name: "Master", "Music", "Effects" and "Voice" exist; any other name makes a
  // new group under `parent` (made under Master when it is new too).
  MixerGroup& Group(const std::string& name, const std::string& parent = "Master");
  MixerGroup& Master() { return *master_; }

 private:
  friend class AudioSource;  // registers itself while active
  void Register(AudioSource* source);
  void Unregister(AudioSource* source);

  // What the mixer plays for one active source.
  struct Track {
    explicit Track(AudioSource* s) : source(s) {}
    AudioSource* source;
    uint64_t epoch = 0;          // the source's epoch the voice was started for
    std::optional<Voice> voice;  // plays on after the source ends by itself, until its own end
    float source_gain = 0;       // gains of the previous render, ramped from to the new ones
    float group_gain = 0;
  };
  // The sum of what an effect group's sources play, before its effect and volume.
  struct Bus {
    std::vector<float> mix;  // interleaved stereo
    int quiet_frames = 0;    // rendered since a source last sounded into it
    float gain = 0;          // the group's gain at the previous render
  };
  // A voice cut off by a stop, pause, jump or removal, fading out.
  struct Tail {
    Voice voice;
    double step;
    float gain;
  };

  static float SourceGain(const AudioSource& source);  // volume and mute
  float GroupGain(const AudioSource& source) const;    // its group's, with the parents'
  void FollowTimeline(Track& track);
  double DriftFrames(const Track& track) const;  // clip frames the voice is behind the source's time
  double StepOf(const Track& track, int frames) const;
  void StartVoice(Track& track);
  void ReleaseVoice(Track& track);
  void RenderTrack(Track& track, float* out, int frames);
  void RenderBuses(float* out, int frames);
  const ClipLibraryIndex& LibraryIndex();
  void KeepClipsToBudget();

  struct CachedClip {
    std::shared_ptr<AudioClip> clip;  // none when the load failed (not tried again)
    uint64_t asked = 0;               // the LoadClip call it was last asked for in
  };

  Engine& engine_;
  std::map<std::string, std::unique_ptr<MixerGroup>> groups_;
  MixerGroup* master_;
  std::map<std::string, CachedClip> clips_;
  size_t clip_bytes_ = 0;
  size_t clip_byte_budget_ = kClipByteBudget;
  uint64_t clip_asks_ = 0;
  bool over_budget_logged_ = false;  // once per time over, not once per load
  std::optional<ClipLibraryIndex> library_index_;
  std::map<std::string, std::shared_ptr<const ClipLibrary>> libraries_;
  std::vector<Track> tracks_;
  std::vector<Tail> tails_;
  std::map<const MixerGroup*, Bus> buses_;
  std::vector<float> block_;   // a voice's render
  std::vector<float> played_;  // what a source played, for its GetOutputData
  Limiter limiter_{kSampleRate};
};

}  // namespace eng
