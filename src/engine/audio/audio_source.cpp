/*
 * Keeps a source's playback timeline and a ring buffer of its recent output. Play, Stop, Pause and
 * SetTime change the state at once, while Advance moves the time by the seconds it is given. Each
 * of these jumps raises epoch_; Advance's own steps do not, as the timeline simply runs on.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/audio/spectrum.h"
#include "engine/engine.h"

namespace eng {
namespace {
constexpr double kWaitEpsilon = 1e-7;  // float noise in summed frame times
constexpr int kMinSpectrumBins = 64;
}  // namespace

AudioSource::AudioSource() : history_(kHistoryFrames) {}

void AudioSource::OnActivate() {
  GetEngine().Audio().Register(this);
  if (play_on_activate) Play();
}

void AudioSource::OnDeactivate() {
  Stop();
  GetEngine().Audio().Unregister(this);
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) {
    GetEngine().LogLine("Sound not played: the source on " + Object().Name() + " is inactive");
    return;
  }
  if (!clip) return;
  // A source still playing, even paused, restarts at 0; a stopped one keeps the time from SetTime
  // unless that lies past the end of the present clip.
  if (playing_ || time_ >= clip->Length()) time_ = 0;
  playing_clip_ = clip;
  playing_ = true;
  paused_ = false;
  counted_ = false;
  delay_ = 0;
  ++epoch_;
}

void AudioSource::PlayDelayed(double seconds) {
  Play();
  // Set after Play, which clears the delay.
  if (playing_) delay_ = std::max(0.0, seconds);
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  delay_ = 0;
  time_ = 0;
  ++epoch_;
}

void AudioSource::Pause() {
  if (!playing_ || paused_) return;
  paused_ = true;
  ++epoch_;
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  ++epoch_;
}

void AudioSource::SetTime(double seconds) {
  const AudioClip* c = playing_ ? playing_clip_.get() : clip.get();
  if (!c || std::isnan(seconds)) return;
  // Stays just below the length, as a time equal to it would make Play start over.
  time_ = std::clamp(seconds, 0.0, std::nextafter(c->Length(), 0.0));
  ++epoch_;
}

void AudioSource::Advance(double seconds) {
  if (!playing_ || paused_) return;
  if (clip != playing_clip_) {
    Stop();
    return;
  }
  if (!counted_) {
    counted_ = true;  // its time runs from this update on
    return;
  }
  if (delay_ > 0) {
    delay_ -= seconds;
    if (delay_ <= kWaitEpsilon) delay_ = 0;  // starts now, at its start
    return;
  }
  time_ += seconds * std::max(0.0f, pitch);
  const double length = playing_clip_->Length();
  if (time_ < length) return;
  if (loop) {
    // With a length of 2, a time of 5.5 becomes 1.5, so a step longer than several loops still
    // lands inside the clip.
    time_ = std::fmod(time_, length);
  } else {
    playing_ = false;  // ended by itself: the mixer plays out what it has not rendered yet
    time_ = 0;
  }
}

void AudioSource::RecordOutput(const float* mono, int frames) {
  // Only the newest kHistoryFrames are kept: of 10000 frames the first 1808 are skipped. Each run
  // stops at the ring's end, and the next goes on at index 0.
  for (int f = std::max(0, frames - kHistoryFrames); f < frames;) {
    const int run = std::min(frames - f, kHistoryFrames - history_end_);
    std::copy_n(mono + f, run, history_.begin() + history_end_);
    history_end_ = (history_end_ + run) % kHistoryFrames;
    f += run;
  }
}

void AudioSource::GetOutputData(float* out, int n) const {
  for (int i = 0; i < n; ++i) {
    int ago = n - i;  // frames back from the newest, 1 being the newest
    out[i] = ago <= kHistoryFrames ? history_[(history_end_ - ago + kHistoryFrames) % kHistoryFrames] : 0.0f;
  }
}

void AudioSource::GetSpectrumData(float* out, int n) const {
  // The lower bound comes first, so a negative n never reaches the unsigned cast.
  if (n < kMinSpectrumBins || 2 * n > kHistoryFrames || !std::has_single_bit(static_cast<unsigned>(n))) {
    GetEngine().LogLine("Spectrum of " + Object().Name() + " not taken: " + std::to_string(n) +
                        " bins (a power of two, 64..4096)");
    std::fill(out, out + std::max(0, n), 0.0f);
    return;
  }
  std::vector<float> recent(2 * n);
  GetOutputData(recent.data(), 2 * n);
  MagnitudeSpectrum(recent, {out, static_cast<size_t>(n)});
}

}  // namespace eng
