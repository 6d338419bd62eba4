/*
 * Checks the text form of an instant and the arithmetic on it. MakeStamp takes a clock's UTC time,
 * counted in ticks from the start of year 1, and writes it as a signed 64-bit decimal with a kind
 * bit on top; ReadStamp masks the kind bits off and refuses any other text. ManualClock supplies
 * fixed times, so the expected values are exact.
 */
#include "engine/store/stamp.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using eng::Instant;
using eng::ManualClock;

constexpr int64_t kMicrosPerSecond = 1'000'000;
constexpr int64_t kY2kUnixMicros = 946'684'800 * kMicrosPerSecond;  // 2000-01-01T00:00:00Z
constexpr int64_t kY2kTicks = 630'822'816'000'000'000;

TEST(Stamp, KnownInstantsGiveKnownText) {
  EXPECT_EQ(eng::Now(ManualClock(kY2kUnixMicros)).utc_ticks, kY2kTicks);
  // The stamp sets bit 63 over the ticks, which makes the number negative: 630822816000000000 -
  // 2^63 = -8592549220854775808.
  EXPECT_EQ(eng::MakeStamp(ManualClock(kY2kUnixMicros)), "-8592549220854775808");
  EXPECT_EQ(eng::MakeStamp(ManualClock(0)), "-8602016068854775808");
  // The local offset changes nothing: the stamp holds UTC.
  EXPECT_EQ(eng::MakeStamp(ManualClock(kY2kUnixMicros, 9 * 3600)), "-8592549220854775808");
}

TEST(Stamp, ReadingAStampGivesBackTheInstantToTheTick) {
  // A microsecond is 10 ticks, so nothing is rounded. The list includes a time before 1970, which
  // is negative in Unix terms but positive in ticks.
  for (int64_t micros :
       {int64_t{0}, kY2kUnixMicros, kY2kUnixMicros + 1, int64_t{1'700'000'123'456'789}, -kY2kUnixMicros,
        int64_t{253'402'300'799'999'999} /* 9999-12-31T23:59:59.999999 */}) {
    ManualClock clock(micros, -5 * 3600);
    EXPECT_EQ(eng::ReadStamp(eng::MakeStamp(clock)), eng::Now(clock)) << micros;
  }
}

TEST(Stamp, EveryKindOfStampIsReadFromItsLow62Bits) {
  const Instant y2k{kY2kTicks};
  EXPECT_EQ(eng::ReadStamp("-8592549220854775808"), y2k);                          // local bit
  EXPECT_EQ(eng::ReadStamp(std::to_string(kY2kTicks | (int64_t{1} << 62))), y2k);  // UTC bit
  EXPECT_EQ(eng::ReadStamp(std::to_string(kY2kTicks)), y2k);                       // no kind bit
  EXPECT_EQ(
      eng::ReadStamp(std::to_string(kY2kTicks | std::numeric_limits<int64_t>::min() | (int64_t{1} << 62))),
      y2k);  // both bits
  EXPECT_EQ(eng::ReadStamp("0"), Instant{0});
  // This is bit 63 alone, so no ticks remain. The next value has bits 0 to 62 set, and dropping
  // bit 62 leaves 2^62 - 1.
  EXPECT_EQ(eng::ReadStamp("-9223372036854775808"), Instant{0});
  EXPECT_EQ(eng::ReadStamp("9223372036854775807"), Instant{(int64_t{1} << 62) - 1});
}

TEST(Stamp, TextThatIsNotOneWholeInt64IsNoStamp) {
  for (const char* text : {"", "-", "--1", "+1", " 1", "1 ", "1x", "0x10", "1.5", "1e9", "abc",
                           "9223372036854775808", "-9223372036854775809", "99999999999999999999999"}) {
    EXPECT_EQ(eng::ReadStamp(text), std::nullopt) << '"' << text << '"';
  }
  // The view's length of 4 takes in the NUL, which must not end the number at 12. The literal is
  // split because "\03" would be one octal escape.
  EXPECT_EQ(eng::ReadStamp(std::string_view("12\0"
                                            "3",
                                            4)),
            std::nullopt);
  // Reading stops at the view's end, even though more digits follow in memory.
  EXPECT_EQ(eng::ReadStamp(std::string_view("123456", 3)), Instant{123});
}

TEST(Stamp, SecondsAndDaysBetweenInstants) {
  const Instant a{kY2kTicks};
  const Instant b{kY2kTicks + 90 * eng::kTicksPerSecond + 5'000'000};
  EXPECT_DOUBLE_EQ(eng::SecondsBetween(a, b), 90.5);
  EXPECT_DOUBLE_EQ(eng::SecondsBetween(b, a), -90.5);
  EXPECT_DOUBLE_EQ(eng::DaysBetween(a, Instant{kY2kTicks + 36 * 3600 * eng::kTicksPerSecond}), 1.5);
}

// Both instants are moved by the offset before their days are compared. Thirty days less one tick
// stop just short of the thirtieth midnight, giving 29. In the last case the local times are -2 h
// and +1 h around tick 0: days must round down, to -1 and 0, since rounding toward zero would put
// both on day 0.
TEST(Stamp, LocalDaysCountMidnightsOfTheLocalCalendar) {
  constexpr int64_t kHour = 3600 * eng::kTicksPerSecond;
  struct Case {
    int64_t from_ticks, to_ticks, offset_seconds, days;
  } cases[] = {
      {kY2kTicks - 60 * eng::kTicksPerSecond, kY2kTicks + 60 * eng::kTicksPerSecond, 0, 1},  // 23:59 -> 00:01
      {kY2kTicks + kHour, kY2kTicks + 23 * kHour, 0, 0},                                     // same UTC day
      {kY2kTicks + 21 * kHour, kY2kTicks + 23 * kHour, 2 * 3600, 1},  // 23:00 -> 01:00 at UTC+2
      {kY2kTicks + kHour, kY2kTicks + 3 * kHour, -2 * 3600, 1},       // 23:00 -> 01:00 at UTC-2
      {kY2kTicks + 3 * kHour, kY2kTicks + kHour, -2 * 3600, -1},      // backwards
      {kY2kTicks, kY2kTicks + 30 * 24 * kHour - 1, 0, 29},
      {0, 3 * kHour, -2 * 3600, 1},  // before year 1 in local time: still whole days
  };
  for (const Case& c : cases) {
    EXPECT_EQ(eng::LocalDaysBetween(Instant{c.from_ticks}, Instant{c.to_ticks}, c.offset_seconds), c.days)
        << c.from_ticks << " -> " << c.to_ticks << " at " << c.offset_seconds;
  }
}

}  // namespace
