#include "engine/audio/voice.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace eng {
namespace {
constexpr double kOne = 4294967296.0;  // 1.0 in 32.32 fixed point

// Catmull-Rom through four neighbouring samples, at x in [0, 1) between b and c.
constexpr float Cubic(float a, float b, float c, float d, float x) {
  float c1 = 0.5f * (c - a);
  float c2 = a - 2.5f * b + 2.0f * c - 0.5f * d;
  float c3 = 0.5f * (d - a) + 1.5f * (b - c);
  return ((c3 * x + c2) * x + c1) * x + b;
}

// The same curve as four tap weights for each of 1024 fractions: a quarter of the work per sample.
// Rounding the fraction to 1/1024 frame stays near -90 dB below the sound.
constexpr int kPhaseBits = 10;
using Weights = std::array<float, 4>;
constexpr auto kWeights = [] {
  std::array<Weights, (1 << kPhaseBits) + 1> table{};
  for (size_t i = 0; i < table.size(); ++i) {
    const float x = static_cast<float>(i) / (1 << kPhaseBits);
    table[i] = {Cubic(1, 0, 0, 0, x), Cubic(0, 1, 0, 0, x), Cubic(0, 0, 1, 0, x), Cubic(0, 0, 0, 1, x)};
  }
  return table;
}();

const Weights& WeightsAt(uint64_t cursor) {
  constexpr int kShift = 32 - kPhaseBits;
  return kWeights[((cursor & 0xFFFFFFFFu) + (uint64_t{1} << (kShift - 1))) >> kShift];
}
}  // namespace

Voice::Voice(std::shared_ptr<const AudioClip> clip, double position, bool loop)
    : clip_(std::move(clip)), cursor_(static_cast<uint64_t>(std::max(0.0, position) * kOne)), loop_(loop) {
  if (cursor_ > 0) {
    envelope_ = 0;
    envelope_step_ = 1.0f / kFadeFrames;
  }
}

double Voice::Position() const {
  return cursor_ / kOne;
}

void Voice::Release() {
  if (envelope_step_ >= 0) envelope_step_ = -1.0f / kFadeFrames;
}

float Voice::Tap(int64_t frame, int channel) const {
  const int64_t n = clip_->Samples();
  if (loop_)
    frame = (frame % n + n) % n;
  else if (frame < 0 || frame >= n)
    return 0;
  return clip_->Data()[frame * clip_->Channels() + channel] * AudioClip::kScale;
}

void Voice::Render(float* out, int frames, double step) {
  auto fixed_step = static_cast<uint64_t>(std::max(0.0, step) * kOne);
  if (clip_->Channels() == 1)
    RenderChannels<1>(out, frames, fixed_step);
  else
    RenderChannels<2>(out, frames, fixed_step);
}

template <int kChannels>
void Voice::RenderChannels(float* out, int frames, uint64_t step) {
  const int16_t* data = clip_->Data().data();
  const int64_t n = clip_->Samples();
  const uint64_t end = static_cast<uint64_t>(n) << 32;
  // Frames whose four taps all lie inside the clip, so the loop over them needs no checks.
  const uint64_t inside_from = uint64_t{1} << 32;
  const uint64_t inside_to = n >= 3 ? static_cast<uint64_t>(n - 2) << 32 : 0;
  uint64_t cursor = cursor_;
  // Locals, as `out` may alias members; taken from the frame's index, since a running sum would
  // chain every frame to the one before.
  const float envelope_start = envelope_, envelope_step = envelope_step_;
  auto envelope = [=](int frame) {
    return std::min(1.0f, std::max(0.0f, envelope_start + envelope_step * frame));
  };
  auto emit = [&](int frame, const float* y) {
    const float e = envelope_step == 0 ? envelope_start : envelope(frame);
    for (int c = 0; c < kChannels; ++c) out[kChannels * frame + c] = y[c] * e;
  };
  int f = 0;
  while (f < frames) {
    if (cursor >= end) {
      if (!loop_) {
        finished_ = true;
        break;
      }
      cursor %= end;
    }
    float y[kChannels];
    if (cursor >= inside_from && cursor < inside_to && step > 0) {
      const int run = static_cast<int>(std::min<uint64_t>(frames - f, (inside_to - cursor - 1) / step + 1));
      for (const int run_end = f + run; f < run_end; ++f, cursor += step) {
        const int16_t* p = data + ((cursor >> 32) - 1) * kChannels;
        const Weights& w = WeightsAt(cursor);
        for (int c = 0; c < kChannels; ++c)
          y[c] = (w[0] * p[c] + w[1] * p[kChannels + c] + w[2] * p[2 * kChannels + c] +
                  w[3] * p[3 * kChannels + c]) *
                 AudioClip::kScale;
        emit(f, y);
      }
    } else {  // at an edge: taps wrap round a loop, or are silence outside the clip
      const int64_t i = static_cast<int64_t>(cursor >> 32);
      const Weights& w = WeightsAt(cursor);
      for (int c = 0; c < kChannels; ++c)
        y[c] = w[0] * Tap(i - 1, c) + w[1] * Tap(i, c) + w[2] * Tap(i + 1, c) + w[3] * Tap(i + 2, c);
      emit(f++, y);
      cursor += step;
    }
  }
  std::fill(out + kChannels * f, out + kChannels * frames, 0.0f);
  cursor_ = cursor;
  envelope_ = envelope(frames);
  if (envelope_step_ > 0 && envelope_ >= 1) envelope_step_ = 0;  // faded in
  if (envelope_step_ < 0 && envelope_ <= 0) finished_ = true;    // faded out
}

}  // namespace eng
