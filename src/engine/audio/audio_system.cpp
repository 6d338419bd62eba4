/*
 * Mixes the registered sources into one stereo block and keeps the clips, libraries and groups
 * they play through. Update moves the sources' own time. Render then makes each track's voice
 * follow that time, mixes it into the output or into the bus of a group with an effect, adds the
 * fading tails, runs the buses and limits the sum. Tracks and buses remember the gains of their
 * last render, so the next block can ramp from them. block_ and played_ are scratch space shared
 * by the voices in turn, and Render sizes them before any track needs them.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/audio/audio_source.h"
#include "engine/audio/wav_decoder.h"
#include "engine/engine.h"

namespace eng {
namespace {

const char* const kLibrariesPath = "sounds/libraries.json";
constexpr double kDriftDeadZone = 0.002;  // output seconds of drift left alone
constexpr double kDriftJump = 0.1;        // output seconds of drift that jump instead of catching up
constexpr double kDriftPull = 0.1;        // share of the drift taken back per render
constexpr double kMaxSpeedChange = 0.01;  // while catching up; about a sixth of a semitone

// Clip frames per output frame at this pitch.
double NominalStep(const AudioClip& clip, float pitch) {
  // A 44100 Hz clip at pitch 1 moves 44100 / 48000 = 0.91875 clip frames per output frame. A
  // negative pitch counts as 0, so a caller that divides by the step must rule out 0 first.
  return clip.SampleRate() * std::max(0.0, static_cast<double>(pitch)) / AudioSystem::kSampleRate;
}

// A gain moving linearly across a block: from the previous render's to this one's, so no change clicks.
struct Ramp {
  float from, to;
};

// Adds a voice's block (its clip's channels) into the stereo mix at source * group gain, and keeps
// what the source played (mono, after its own gain) in `played`.
template <int kChannels>
void MixChannels(const float* block, int frames, Ramp source, Ramp group, float* out, float* played) {
  // The block stops one step short of `to`, and the next one starts there: 0 to 1 over 4 frames
  // gives 0, 0.25, 0.5, 0.75.
  const float source_step = (source.to - source.from) / frames;
  const float group_step = (group.to - group.from) / frames;
  for (int f = 0; f < frames; ++f) {
    const float gain = source.from + source_step * f;
    const float left = block[kChannels * f] * gain;
    // With one channel this is the same sample as on the left, so a mono clip lands on both sides.
    const float right = block[kChannels * f + kChannels - 1] * gain;
    played[f] = 0.5f * (left + right);
    const float to_mix = group.from + group_step * f;
    out[2 * f] += left * to_mix;
    out[2 * f + 1] += right * to_mix;
  }
}

void Mix(const Voice& voice, const float* block, int frames, Ramp source, Ramp group, float* out,
         float* played) {
  if (voice.Clip().Channels() == 1)
    MixChannels<1>(block, frames, source, group, out, played);
  else
    MixChannels<2>(block, frames, source, group, out, played);
}

}  // namespace

AudioSystem::AudioSystem(Engine& engine) : engine_(engine) {
  // Made by hand, because Group() looks Master up as the default parent: it must be in the map
  // before the loop below.
  auto master = std::make_unique<MixerGroup>("Master", nullptr);
  master_ = master.get();
  groups_["Master"] = std::move(master);
  for (const char* name : {"Music", "Effects", "Voice"}) Group(name);
}

MixerGroup& AudioSystem::Group(const std::string& name, const std::string& parent) {
  // `parent` counts only when the group is made; an existing group stays where it is.
  if (auto it = groups_.find(name); it != groups_.end()) return *it->second;
  // A group named as its own parent goes under Master. Without this test the inner call would make
  // the group, and the line below would replace it with one pointing at the replaced group.
  const MixerGroup* above = name == parent ? master_ : &Group(parent);
  return *(groups_[name] = std::make_unique<MixerGroup>(name, above));
}

// --- clips -----------------------------------------------------------------------------------------

std::shared_ptr<AudioClip> AudioSystem::LoadClip(const std::string& path) {
  // The empty entry goes in before the file is read and stays when the load fails, so asking again
  // returns null without another read.
  auto [it, fresh] = clips_.try_emplace(path);
  // Stamped on hits too, so the budget drops clips by their last request and not by when they were
  // loaded.
  it->second.asked = ++clip_asks_;
  if (!fresh) return it->second.clip;
  std::optional<std::string> bytes = engine_.Assets().Read(path);
  if (!bytes) {
    engine_.LogLine("Sound not loaded: " + path + " is missing");
    return nullptr;
  }
  WavResult wav = DecodeWav(*bytes, std::filesystem::path(path).stem().string());
  // A problem does not rule out a clip: both can be set, and such a clip is cached and returned
  // like any other.
  if (!wav.problem.empty())
    engine_.LogLine("Sound " + path + (wav.clip ? " loaded, but " : " not loaded: ") + wav.problem);
  it->second.clip = wav.clip;
  if (wav.clip) {
    clip_bytes_ += wav.clip->Data().size_bytes();
    KeepClipsToBudget();  // `wav` holds the new clip, so it stays
  }
  return wav.clip;
}

void AudioSystem::SetClipByteBudget(size_t bytes) {
  clip_byte_budget_ = bytes;
  KeepClipsToBudget();
}

void AudioSystem::KeepClipsToBudget() {
  if (clip_bytes_ <= clip_byte_budget_) {
    over_budget_logged_ = false;
    return;
  }
  std::vector<std::map<std::string, CachedClip>::iterator> unheld;
  // A count of 1 means the cache holds the last pointer. Entries of failed loads have no clip and
  // are passed over, so they stay remembered. Erasing from a map leaves the other collected
  // iterators valid.
  for (auto it = clips_.begin(); it != clips_.end(); ++it)
    if (it->second.clip && it->second.clip.use_count() == 1) unheld.push_back(it);
  std::sort(unheld.begin(), unheld.end(),
            [](const auto& a, const auto& b) { return a->second.asked < b->second.asked; });
  for (auto it : unheld) {
    // Tested before each erase, so no more goes than needed: with 18 MiB in use, 16 allowed and
    // unheld clips of 3 MiB each, one goes.
    if (clip_bytes_ <= clip_byte_budget_) break;
    clip_bytes_ -= it->second.clip->Data().size_bytes();
    clips_.erase(it);
  }
  bool over = clip_bytes_ > clip_byte_budget_;
  if (over && !over_budget_logged_)
    engine_.LogLine("Sounds over their budget: " + std::to_string(clip_bytes_) + " bytes in use, " +
                    std::to_string(clip_byte_budget_) + " allowed");
  over_budget_logged_ = over;
}

const ClipLibraryIndex& AudioSystem::LibraryIndex() {
  // Filled once, even when the file is missing: the empty index then stands in, so the file is not
  // read or reported again.
  if (library_index_) return *library_index_;
  std::optional<std::string> json = engine_.Assets().Read(kLibrariesPath);
  if (!json) {
    engine_.LogLine(std::string("Clip libraries not loaded: ") + kLibrariesPath + " is missing");
    return library_index_.emplace();
  }
  library_index_ = ParseClipLibraries(*json);
  for (const std::string& problem : library_index_->problems)
    engine_.LogLine(std::string("Clip libraries (") + kLibrariesPath + "): " + problem);
  return *library_index_;
}

std::shared_ptr<const ClipLibrary> AudioSystem::Library(const std::string& name) {
  if (auto it = libraries_.find(name); it != libraries_.end()) return it->second;
  std::shared_ptr<ClipLibrary> library;
  const auto& listed = LibraryIndex().libraries;
  if (auto entry = listed.find(name); entry != listed.end()) {
    library = std::make_shared<ClipLibrary>();
    library->name = name;
    library->min_pitch = entry->second.min_pitch;
    library->max_pitch = entry->second.max_pitch;
    for (const std::string& clip_name : entry->second.clip_names) {
      std::string path = ClipPath(clip_name);
      // Held by the library as soon as it is loaded, so loading the next clip cannot push it out
      // of the cache.
      library->clips.push_back(path.empty() ? nullptr : LoadClip(path));
    }
  } else {
    engine_.LogLine("Clip library " + name + " is not listed in " + kLibrariesPath);
  }
  // An unlisted name is kept as null, so it is logged once. A listed library stays in the map, and
  // its clips therefore never count as unheld.
  libraries_[name] = library;
  return library;
}

// --- the timeline ----------------------------------------------------------------------------------

void AudioSystem::Register(AudioSource* source) {
  tracks_.emplace_back(source);
}

void AudioSystem::Unregister(AudioSource* source) {
  auto it =
      std::find_if(tracks_.begin(), tracks_.end(), [source](const Track& t) { return t.source == source; });
  if (it == tracks_.end()) return;
  // Must come before the erase and while the source is still alive: it reads the source's pitch
  // and moves the voice to tails_, where it fades out.
  ReleaseVoice(*it);
  tracks_.erase(it);
}

void AudioSystem::Update(double unscaled_dt) {
  for (Track& track : tracks_) track.source->Advance(unscaled_dt);
}

// --- the mixer -------------------------------------------------------------------------------------

float AudioSystem::SourceGain(const AudioSource& source) {
  return source.mute ? 0.0f : std::clamp(source.volume, 0.0f, 1.0f);
}

float AudioSystem::GroupGain(const AudioSource& source) const {
  // A source without a group plays straight into Master.
  return (source.output ? source.output : master_)->Gain();
}

void AudioSystem::StartVoice(Track& track) {
  const AudioSource& s = *track.source;
  const AudioClip& clip = *s.playing_clip_;
  // Seconds to clip frames: 0.5 s into a 44100 Hz clip starts at frame 22050.
  track.voice.emplace(s.playing_clip_, s.Time() * clip.SampleRate(), s.loop);
  track.epoch = s.Epoch();
  // The first block has no earlier gain to ramp from, so it starts at the current ones; from 0 it
  // would fade in.
  track.source_gain = SourceGain(s);
  track.group_gain = GroupGain(s);
}

void AudioSystem::ReleaseVoice(Track& track) {
  if (!track.voice) return;
  if (!track.voice->Finished()) {
    const double step = NominalStep(track.voice->Clip(), track.source->pitch);
    track.voice->Release();
    // The tail gets its own speed and gain, fixed at the last render's level, since the source may
    // change or be gone while it fades.
    tails_.push_back({std::move(*track.voice), step, track.source_gain * track.group_gain});
  }
  track.voice.reset();
}

double AudioSystem::DriftFrames(const Track& track) const {
  const AudioSource& s = *track.source;
  const AudioClip& clip = track.voice->Clip();
  double drift = s.Time() * clip.SampleRate() - track.voice->Position();
  // In a loop of 48000 samples, time at 100 and the voice at 47900 give -47800; adding the length
  // makes it 200, so the voice is slightly behind and not almost a whole loop ahead.
  if (s.loop && std::abs(drift) > clip.Samples() / 2.0) drift -= std::copysign(clip.Samples(), drift);
  return drift;  // the short way round a loop
}

void AudioSystem::FollowTimeline(Track& track) {
  const AudioSource& s = *track.source;
  // Comes before the Sounding test, so a voice from an earlier epoch is let go even when the
  // source is now silent.
  if (track.voice && track.epoch != s.Epoch()) ReleaseVoice(track);
  if (!s.Sounding()) return;  // a voice left after the source ended by itself plays out to its end
  if (!track.voice) {
    StartVoice(track);
    return;
  }
  if (track.voice->Finished() && !s.loop) return;  // rendered a little ahead; the timeline ends soon
  const double step = NominalStep(track.voice->Clip(), s.pitch);
  if (step <= 0) return;
  // The gap is measured in output seconds: 6000 frames of a 48 kHz clip are 0.125 s at pitch 1 and
  // jump, but 0.0625 s at pitch 2 and are caught up. A finished voice gets here only when the
  // source loops, and is started again.
  if (track.voice->Finished() || std::abs(DriftFrames(track)) / step / kSampleRate > kDriftJump) {
    ReleaseVoice(track);
    StartVoice(track);
  }
}

double AudioSystem::StepOf(const Track& track, int frames) const {
  const AudioSource& s = *track.source;
  const double step = NominalStep(track.voice->Clip(), s.pitch);
  if (!s.Sounding() || step <= 0) return step;
  const double drift = DriftFrames(track);
  if (std::abs(drift) / step / kSampleRate < kDriftDeadZone) return step;
  // A voice that is behind speeds up, one ahead slows down. At step 1 and 800 frames, a drift of
  // 480 asks for 48 / 800 = 0.06, is held to 0.01, and so loses 8 frames in this render.
  const double change = std::clamp(drift * kDriftPull / (step * frames), -kMaxSpeedChange, kMaxSpeedChange);
  return step * (1 + change);
}

void AudioSystem::RenderTrack(Track& track, float* out, int frames) {
  AudioSource& s = *track.source;
  FollowTimeline(track);
  float* played = played_.data();
  if (!track.voice || track.voice->Finished()) {
    // Silence is handed over too, so RecordOutput gets `frames` samples whether or not anything
    // plays.
    std::fill(played, played + frames, 0.0f);
    s.RecordOutput(played, frames);
    return;
  }
  float* block = block_.data();
  track.voice->SetLoop(s.loop);
  track.voice->Render(block, frames, StepOf(track, frames));
  const float source_gain = SourceGain(s);
  const float group_gain = GroupGain(s);
  if (s.output && s.output->Effect()) {  // into its group's bus, which applies the group's gain
    Bus& bus = buses_[s.output];
    // The bus holds only zeros before its first source of this render, so several sources can add
    // into it.
    bus.mix.resize(2 * static_cast<size_t>(frames));
    bus.quiet_frames = 0;
    Mix(*track.voice, block, frames, {track.source_gain, source_gain}, {1, 1}, bus.mix.data(), played);
  } else {
    Mix(*track.voice, block, frames, {track.source_gain, source_gain}, {track.group_gain, group_gain}, out,
        played);
  }
  s.RecordOutput(played, frames);
  track.source_gain = source_gain;
  track.group_gain = group_gain;
}

void AudioSystem::Render(float* interleaved_stereo, int frames) {
  // The gain ramps divide by `frames`, so an empty block must stop here.
  if (frames <= 0) return;
  std::fill(interleaved_stereo, interleaved_stereo + 2 * frames, 0.0f);
  if (played_.size() < static_cast<size_t>(frames)) {
    block_.resize(2 * static_cast<size_t>(frames));
    played_.resize(frames);
  }
  for (Track& track : tracks_) RenderTrack(track, interleaved_stereo, frames);
  // After the tracks, because they may have just released voices: those start fading in this same
  // block, under their replacements. played_ is free to be overwritten, as each source has already
  // recorded its output.
  for (Tail& tail : tails_) {
    tail.voice.Render(block_.data(), frames, tail.step);
    Mix(tail.voice, block_.data(), frames, {tail.gain, tail.gain}, {1, 1}, interleaved_stereo,
        played_.data());
  }
  std::erase_if(tails_, [](const Tail& tail) { return tail.voice.Finished(); });
  RenderBuses(interleaved_stereo, frames);
  limiter_.Process(interleaved_stereo, frames);
}

// Each effect runs while its sources sound and for its tail after, fed silence; then it rests.
void AudioSystem::RenderBuses(float* out, int frames) {
  for (auto it = buses_.begin(); it != buses_.end();) {
    const MixerGroup& group = *it->first;
    Bus& bus = it->second;
    AudioEffect* effect = group.Effect();
    // The sounding block itself counts as quiet afterwards, so at 800 frames a render a tail of
    // 0.5 s (24000 frames) gets 30 silent blocks before the bus goes.
    if (!effect || bus.quiet_frames > effect->TailSeconds() * kSampleRate) {
      it = buses_.erase(it);
      continue;
    }
    // When no source played into the bus, its size is still that of an earlier render.
    bus.mix.resize(2 * static_cast<size_t>(frames));
    effect->Process(bus.mix.data(), frames);
    const float gain = group.Gain();
    const float step = (gain - bus.gain) / frames;
    for (int f = 0; f < frames; ++f) {
      const float g = bus.gain + step * f;
      out[2 * f] += bus.mix[2 * f] * g;
      out[2 * f + 1] += bus.mix[2 * f + 1] * g;
    }
    bus.gain = gain;
    bus.quiet_frames += frames;
    // Cleared for the next render, whose sources add to it; if none does, the effect is fed these
    // zeros.
    std::fill(bus.mix.begin(), bus.mix.end(), 0.0f);
    ++it;
  }
}

}  // namespace eng
