// The game's random numbers: one seeded generator per engine, so a run repeats for the same seed.
// Whole numbers exclude the upper bound; floats include both bounds.
#pragma once

#include <cstdint>

namespace eng {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  uint32_t Next();                    // 32 random bits
  int Range(int min, int max);        // min <= r < max; min when max <= min
  float Range(float min, float max);  // min <= r <= max
  float Value();                      // 0 <= r <= 1

 private:
  uint64_t state_ = 0;
  uint64_t inc_ = 0;
};

}  // namespace eng
