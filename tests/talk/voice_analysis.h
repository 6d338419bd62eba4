// Measures of recorded and played voices: where a sound is audible, its pitch, and a test utterance
// spoken by espeak-ng.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace talk_test {

struct Span {
  double start = 0, end = 0;  // seconds
  double Length() const { return end - start; }
};

// From the first to the last 10 ms window whose RMS is above `dbfs`; none when none is.
std::optional<Span> AudibleSpan(const std::vector<float>& mono, int rate, float dbfs = -40);
// The fundamental of each voiced 40 ms frame (RMS above -35 dBFS, a clear autocorrelation peak
// between 70 and 600 Hz), in Hz.
std::vector<double> VoicedPitches(const std::vector<float>& mono, int rate);
double Median(std::vector<double> values);

// Raw float32 files: mono as the microphone hears it, and the mixer's stereo downmixed.
std::vector<float> ReadMono(const std::string& path);
std::vector<float> ReadStereoAsMono(const std::string& path);
void WriteMono(const std::string& path, const std::vector<float>& mono);

// `text` spoken by espeak-ng, at 44100 Hz float, its peak at -6 dBFS; none when espeak-ng or sox is
// missing.
std::optional<std::vector<float>> Spoken(const std::string& text, const std::string& folder);

}  // namespace talk_test
