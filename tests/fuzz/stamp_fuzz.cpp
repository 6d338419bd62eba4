// The stamp reader on any text: it reads a whole 64-bit decimal or nothing; what it reads is an instant
// the game can write again and read back, and the day and second counts over it stay finite.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "engine/services.h"
#include "engine/store/stamp.h"
#include "fuzz/fuzz_check.h"

namespace {

int64_t FloorDiv(int64_t value, int64_t divisor) {
  int64_t quotient = value / divisor;
  return value % divisor < 0 ? quotient - 1 : quotient;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::optional<eng::Instant> read = eng::ReadStamp(text);
  if (!read) return 0;
  FUZZ_CHECK(read->utc_ticks >= 0 && read->utc_ticks < (int64_t{1} << 62),
             "a stamp's ticks are its low 62 bits");

  // The clock at that instant (to the microsecond) writes a stamp that reads back as the same instant.
  int64_t micros = FloorDiv(read->utc_ticks - eng::kUnixEpochTicks, 10);
  eng::ManualClock clock(micros, 0);
  std::optional<eng::Instant> again = eng::ReadStamp(eng::MakeStamp(clock));
  FUZZ_CHECK(again && again->utc_ticks == eng::kUnixEpochTicks + micros * 10, "a written stamp reads back");

  // Elapsed time from it to now, either way, as the time check and the daily reward count it.
  eng::Instant now{eng::kUnixEpochTicks + 1780315200LL * eng::kTicksPerSecond};
  FUZZ_CHECK(std::isfinite(eng::SecondsBetween(*read, now)) && std::isfinite(eng::DaysBetween(now, *read)),
             "elapsed time is finite");
  for (int64_t offset : {-14 * 3600, 0, 14 * 3600}) {
    int64_t days = eng::LocalDaysBetween(*read, now, offset);
    FUZZ_CHECK(days == -eng::LocalDaysBetween(now, *read, offset), "day counts are symmetric");
  }
  return 0;
}
