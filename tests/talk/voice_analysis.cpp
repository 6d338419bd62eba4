/*
 * Turns raw voice recordings into numbers that tests can compare. The readers load headerless
 * float32 files as mono samples, AudibleSpan finds where these are loud enough, and VoicedPitches
 * gives a frequency for each frame that passes its checks, which Median can reduce to one value.
 * Spoken makes a sample with two command-line tools and loads it through ReadMono.
 */
#include "voice_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace talk_test {

// Steps through whole windows, 441 samples at 44100 Hz, and ignores a shorter tail. The first loud
// window fixes the start and each later one moves the end, so quiet gaps in between belong to the
// span.
std::optional<Span> AudibleSpan(const std::vector<float>& mono, int rate, float dbfs) {
  const size_t window = rate / 100;
  const double threshold = std::pow(10.0, dbfs / 20.0);
  std::optional<Span> span;
  for (size_t at = 0; at + window <= mono.size(); at += window) {
    double sum = 0;
    for (size_t i = at; i < at + window; ++i) sum += mono[i] * mono[i];
    if (std::sqrt(sum / window) <= threshold) continue;
    const double t = static_cast<double>(at) / rate;
    if (!span) span = Span{t, t};
    span->end = t + static_cast<double>(window) / rate;
  }
  return span;
}

std::vector<double> VoicedPitches(const std::vector<float>& mono, int rate) {
  const size_t frame = rate * 40 / 1000;
  const int shortest = rate / 600, longest = rate / 70;
  const double voiced = std::pow(10.0, -35 / 20.0);
  std::vector<double> pitches;
  // The frame is compared with samples up to `longest` later, so that many must follow it. At
  // 44100 Hz a frame is 1764 samples and the lags run from 73 to 630.
  for (size_t at = 0; at + frame + longest <= mono.size(); at += frame) {
    const float* x = mono.data() + at;
    double energy = 0;
    for (size_t i = 0; i < frame; ++i) energy += x[i] * x[i];
    if (std::sqrt(energy / frame) < voiced) continue;
    double best = 0;
    int best_lag = 0;
    for (int lag = shortest; lag <= longest; ++lag) {
      double r = 0, e2 = 0;
      for (size_t i = 0; i < frame; ++i) {
        r += x[i] * x[i + lag];
        e2 += x[i + lag] * x[i + lag];
      }
      const double normalised = r / std::sqrt(energy * e2 + 1e-12);
      // Strictly greater, so an exact tie keeps the shorter lag: a 150 Hz tone repeats at 294
      // samples but also at 588, which would read as 75 Hz.
      if (normalised > best) best = normalised, best_lag = lag;
    }
    // The limit also keeps out a best_lag of 0, left when no lag correlates positively, which
    // would divide by zero.
    if (best > 0.6) pitches.push_back(static_cast<double>(rate) / best_lag);
  }
  return pitches;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

namespace {

// A file that can't be opened gives an empty vector, and bytes after the last whole float are
// dropped: 10 bytes give 2 floats.
std::vector<float> ReadFloats(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<float> out(bytes.size() / sizeof(float));
  std::copy_n(bytes.data(), out.size() * sizeof(float), reinterpret_cast<char*>(out.data()));
  return out;
}

}  // namespace

std::vector<float> ReadMono(const std::string& path) {
  return ReadFloats(path);
}

std::vector<float> ReadStereoAsMono(const std::string& path) {
  const std::vector<float> stereo = ReadFloats(path);
  std::vector<float> mono(stereo.size() / 2);
  for (size_t i = 0; i < mono.size(); ++i) mono[i] = 0.5f * (stereo[2 * i] + stereo[2 * i + 1]);
  return mono;
}

void WriteMono(const std::string& path, const std::vector<float>& mono) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(mono.data()),
             static_cast<std::streamsize>(mono.size() * sizeof(float)));
}

std::optional<std::vector<float>> Spoken(const std::string& text, const std::string& folder) {
  const std::string wav = folder + "/spoken.wav", raw = folder + "/spoken.raw";
  const std::string command = "espeak-ng -w '" + wav + "' '" + text + "' 2>/dev/null && sox '" + wav +
                              "' -r 44100 -e floating-point -b 32 -c 1 -t raw '" + raw +
                              "' norm -6 2>/dev/null";
  if (std::system(command.c_str()) != 0) return std::nullopt;
  return ReadMono(raw);
}

}  // namespace talk_test
