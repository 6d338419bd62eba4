#include "engine/random.h"

namespace eng {

// PCG32 (O'Neill): small, fast, and the same sequence on every platform.
void Random::Seed(uint64_t seed) {
  state_ = 0;
  inc_ = (seed << 1u) | 1u;
  Next();
  state_ += seed ^ 0x853c49e6748fea9bULL;
  Next();
}

uint32_t Random::Next() {
  uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((-rot) & 31));
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  auto span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Rejection sampling keeps every value equally likely.
  uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
  uint64_t r;
  do r = Next();
  while (r >= limit);
  return static_cast<int>(min + static_cast<int64_t>(r % span));
}

float Random::Value() {
  return static_cast<float>(Next()) / 4294967295.0f;
}

float Random::Range(float min, float max) {
  return min + (max - min) * Value();
}

}  // namespace eng
