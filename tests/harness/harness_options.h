// How long the harnesses run and with which seed. By default a short run for CI with a fixed seed;
// PET_HARNESS_LONG=1 for the long runs a person starts by hand (a fresh seed each time);
// PET_HARNESS_SEED=N replays the seed a failure printed.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

namespace harness {

// Built with AddressSanitizer: every frame is several times slower, so CI runs fewer kill rounds there.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif

inline long EnvNumber(const char* name, long fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  char* end = nullptr;
  long value = std::strtol(text, &end, 10);
  return *end == '\0' ? value : fallback;
}

inline bool LongMode() {
  return EnvNumber("PET_HARNESS_LONG", 0) != 0;
}

inline uint64_t Seed() {
  if (const char* text = std::getenv("PET_HARNESS_SEED"); text && *text)
    return std::strtoull(text, nullptr, 10);
  return LongMode() ? std::random_device{}() : 1;
}

}  // namespace harness
