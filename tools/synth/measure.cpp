/*
 * Measure reduces a finished clip to a few numbers in one pass, and Problems turns those into
 * words. The caller must pass both the same loop flag, because it decides what edge means.
 */
#include "measure.h"

#include <algorithm>
#include <cmath>

namespace synth {
namespace {

// The floor turns silence into -180 dB instead of minus infinity.
double Dbfs(double level) {
  return 20.0 * std::log10(std::max(level, 1e-9));
}

}  // namespace

Measurement Measure(const Samples& samples, bool loop) {
  Measurement m;
  if (samples.empty()) return m;
  double sum = 0, squares = 0, steps = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    sum += samples[i];
    squares += samples[i] * samples[i];
    if (i > 0) steps += std::abs(samples[i] - samples[i - 1]);
  }
  const double n = static_cast<double>(samples.size());
  m.seconds = n / kSampleRate;
  m.peak_dbfs = Dbfs(Peak(samples));
  m.rms_dbfs = Dbfs(std::sqrt(squares / n));
  m.dc = sum / n;
  m.typical_step = steps / n;
  m.edge = loop ? std::abs(samples.back() - samples.front())
                : std::max(std::abs(samples.front()), std::abs(samples.back()));
  return m;
}

std::string Problems(const Measurement& m, bool loop) {
  std::string problems;
  // Must come first: an empty clip keeps the default peak of 0 dBFS, which would read as clipping.
  if (m.seconds == 0) return "empty";
  if (m.peak_dbfs > -0.5) problems += " clipping";
  if (std::abs(m.dc) > 0.002) problems += " dc-offset";
  // One-shots end on silence; a loop's wrap-around step is no bigger than its ordinary ones.
  if (loop ? m.edge > 8.0 * m.typical_step + 1e-4 : m.edge > 1e-3)
    problems += loop ? " loop-click" : " end-click";
  return problems;
}

}  // namespace synth
