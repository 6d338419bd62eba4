/*
 * Converts clock readings to ticks, ticks to stamp text and back, and measures the time between
 * instants. MakeStamp adds the local mark to what Now returns, and ReadStamp masks it off, so an
 * Instant holds plain UTC ticks.
 */
#include "engine/store/stamp.h"

#include <charconv>

namespace eng {
namespace {

constexpr uint64_t kLocalKindBit = 1ull << 63;
constexpr uint64_t kTicksMask = (1ull << 62) - 1;

// Rounds down where C++ division rounds toward zero: FloorDiv(-1, 10) is -1, not 0. The divisor
// must be positive.
int64_t FloorDiv(int64_t value, int64_t divisor) {
  int64_t quotient = value / divisor;
  return (value % divisor < 0) ? quotient - 1 : quotient;
}

// The offset goes in before the division: at +3600 seconds, 23:30 UTC already belongs to the next
// day.
int64_t LocalDay(Instant instant, int64_t local_offset_seconds) {
  return FloorDiv(instant.utc_ticks + local_offset_seconds * kTicksPerSecond, kTicksPerDay);
}

}  // namespace

double SecondsBetween(Instant from, Instant to) {
  return static_cast<double>(to.utc_ticks - from.utc_ticks) / kTicksPerSecond;
}

double DaysBetween(Instant from, Instant to) {
  return static_cast<double>(to.utc_ticks - from.utc_ticks) / kTicksPerDay;
}

int64_t LocalDaysBetween(Instant from, Instant to, int64_t local_offset_seconds) {
  return LocalDay(to, local_offset_seconds) - LocalDay(from, local_offset_seconds);
}

Instant Now(const WallClock& clock) {
  // One microsecond is ten ticks of 100 ns.
  return {kUnixEpochTicks + clock.NowUnixMicros() * 10};
}

std::string MakeStamp(const WallClock& clock) {
  uint64_t bits = static_cast<uint64_t>(Now(clock).utc_ticks) | kLocalKindBit;
  return std::to_string(static_cast<int64_t>(bits));
}

std::optional<Instant> ReadStamp(std::string_view text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars accepts the front of "12x" as 12, so the stop position is checked too.
  if (error != std::errc{} || stop != end) return std::nullopt;
  return Instant{static_cast<int64_t>(static_cast<uint64_t>(value) & kTicksMask)};
}

}  // namespace eng
