/*
 * Adds space to finished sample buffers. The two room functions run a fresh Reverb over the buffer
 * and add its wet output to the dry sound, while WithEcho feeds the buffer back into itself.
 * Reverb keeps its delay lines between calls, so samples must pass through it in order.
 */
#include "effects.h"

namespace synth {
namespace {

// Mutually prime delays (samples at 44.1 kHz) so the echoes do not pile up on one pitch.
constexpr std::array<std::size_t, 6> kCombDelays = {1116, 1188, 1277, 1356, 1422, 1491};
constexpr std::array<std::size_t, 2> kAllpassDelays = {556, 441};

}  // namespace

// Feedback runs from 0.7 to 0.98 as `room` goes from 0 to 1; staying below 1 is what lets the
// combs die away.
Reverb::Reverb(float room, float damping) : feedback_(0.7f + 0.28f * room), damping_(damping) {
  for (std::size_t i = 0; i < combs_.size(); ++i) combs_[i].line.assign(kCombDelays[i], 0.0f);
  for (std::size_t i = 0; i < allpasses_.size(); ++i) allpasses_[i].line.assign(kAllpassDelays[i], 0.0f);
}

float Reverb::Process(float x) {
  const float in = 0.05f * x;
  float out = 0.0f;
  for (Comb& comb : combs_) {
    const float delayed = comb.line[comb.at];
    comb.low = delayed + damping_ * (comb.low - delayed);
    comb.line[comb.at] = in + feedback_ * comb.low;
    comb.at = (comb.at + 1) % comb.line.size();
    out += delayed;
  }
  for (Allpass& pass : allpasses_) {
    const float delayed = pass.line[pass.at];
    pass.line[pass.at] = out + 0.5f * delayed;
    pass.at = (pass.at + 1) % pass.line.size();
    out = delayed - out;
  }
  return out;
}

Samples WithRoom(const Samples& dry, const RoomSettings& settings, double tail_seconds) {
  Samples out = dry;
  out.resize(dry.size() + SampleCount(tail_seconds), 0.0f);
  Reverb reverb(settings.room, settings.damping);
  for (float& s : out) s += settings.mix * reverb.Process(s);
  return out;
}

void AddRoomToLoop(Samples& loop, const RoomSettings& settings) {
  Reverb reverb(settings.room, settings.damping);
  // This round only fills the delay lines with the loop's ending, so its output is dropped. It
  // must finish before the loop is changed.
  for (float s : loop) reverb.Process(s);
  for (float& s : loop) s += settings.mix * reverb.Process(s);
}

Samples WithEcho(const Samples& dry, double delay_seconds, float feedback, double tail_seconds) {
  Samples out = dry;
  out.resize(dry.size() + SampleCount(tail_seconds), 0.0f);
  const std::size_t delay = SampleCount(delay_seconds);
  OnePole soften(5000.0);
  // Reading from `out`, not `dry`, makes the echoes repeat: with a feedback of 0.35 they fall to
  // about 0.35, 0.12 and 0.04.
  for (std::size_t i = delay; i < out.size(); ++i) out[i] += feedback * soften.Lowpass(out[i - delay]);
  return out;
}

}  // namespace synth
