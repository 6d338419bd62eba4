// The magnitude spectrum of a stretch of sound, for meters and the pet's moving mouth.
#pragma once

#include <span>

namespace eng {

enum class Window {
  Hann,         // little leakage: for pictures of the sound
  Rectangular,  // the plain samples: the voice gate's loudness
};

// Fills `out` (n bins, n a power of two) from the last 2n `samples`. Bin i is centred on
// i * rate / (2n) Hz; a sine of amplitude A on a bin's centre reads A there.
void MagnitudeSpectrum(std::span<const float> samples, std::span<float> out, Window window = Window::Hann);

}  // namespace eng
