#include "engine/audio/spectrum.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <utility>
#include <vector>

namespace eng {
namespace {

// In-place radix-2 FFT; the size is a power of two.
void Fft(std::vector<std::complex<float>>& a) {
  const size_t n = a.size();
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  // Complex products written out: std::complex's operator* checks for infinities on every call.
  for (size_t len = 2; len <= n; len <<= 1) {
    const float angle = -2 * std::numbers::pi_v<float> / static_cast<float>(len);
    const float unit_re = std::cos(angle), unit_im = std::sin(angle);
    for (size_t start = 0; start < n; start += len) {
      float w_re = 1, w_im = 0;
      for (size_t k = 0; k < len / 2; ++k) {
        std::complex<float>& even = a[start + k];
        std::complex<float>& odd = a[start + k + len / 2];
        const float o_re = odd.real() * w_re - odd.imag() * w_im;
        const float o_im = odd.real() * w_im + odd.imag() * w_re;
        odd = {even.real() - o_re, even.imag() - o_im};
        even = {even.real() + o_re, even.imag() + o_im};
        const float next_re = w_re * unit_re - w_im * unit_im;
        w_im = w_re * unit_im + w_im * unit_re;
        w_re = next_re;
      }
    }
  }
}

}  // namespace

void MagnitudeSpectrum(std::span<const float> samples, std::span<float> out, Window window) {
  const size_t n = 2 * out.size();
  thread_local std::vector<std::complex<float>> a;  // kept: a meter reads a spectrum every frame
  a.resize(n);
  const size_t first = samples.size() - n;
  const bool hann = window == Window::Hann;
  for (size_t i = 0; i < n; ++i) {
    float weight = hann ? 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * i / n) : 1.0f;
    a[i] = samples[first + i] * weight;
  }
  Fft(a);
  // A window's weights sum to n/2 (Hann) or n, and a real sine splits over two bins.
  const float scale = (hann ? 4.0f : 2.0f) / n;
  for (size_t i = 0; i < out.size(); ++i) out[i] = std::abs(a[i]) * scale;
}

}  // namespace eng
