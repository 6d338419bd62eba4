// Wall-clock stamps: the time of the game's last check, kept as text in the stores.
// The text is the signed decimal of a 64-bit value: UTC ticks (100 ns since 0001-01-01T00:00:00,
// proleptic Gregorian) in the low 62 bits, with bit 63 set to mark the time as taken locally.
// Bit 63 makes every stamp the game writes a negative number. Only instants from year 1 to about
// year 14600 fit in 62 bits and so read back as written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services.h"

namespace eng {

inline constexpr int64_t kTicksPerSecond = 10'000'000;
inline constexpr int64_t kTicksPerDay = kTicksPerSecond * 86'400;
inline constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01T00:00:00Z

// A moment in UTC.
struct Instant {
  int64_t utc_ticks = 0;  // 100 ns ticks since 0001-01-01T00:00:00Z
  bool operator==(const Instant&) const = default;
};

// `to` minus `from`.
double SecondsBetween(Instant from, Instant to);
double DaysBetween(Instant from, Instant to);
// Local calendar days from `from` to `to` (midnight crossings), both seen at the same local offset:
// 23:59 to 00:01 the next local day is 1. The daily reward counts these.
int64_t LocalDaysBetween(Instant from, Instant to, int64_t local_offset_seconds);

Instant Now(const WallClock& clock);
// The stamp of now, with the local-time bit set.
std::string MakeStamp(const WallClock& clock);
// The instant of a stamp, or nothing when the text is not a whole 64-bit decimal integer.
// Accepts the local bit (63), the UTC bit (62) or neither: the ticks are the low 62 bits.
std::optional<Instant> ReadStamp(std::string_view text);

}  // namespace eng
