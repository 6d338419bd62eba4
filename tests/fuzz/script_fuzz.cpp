// The runner's script reader on any input, read whole through its own line reader: it never crashes, no
// line it hands on is longer than its limit, and what it accepts the runner can run — a clock move the
// runner allows keeps the wall clock and its stamps in range, a step, a wait or a drag ends within the
// reader's day of frames.
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string_view>
#include <variant>

#include "engine/services.h"
#include "engine/store/stamp.h"
#include "fuzz/fuzz_check.h"
#include "game/script.h"

namespace {

constexpr double kFrame = 1.0 / 30.0;  // the runner's fixed frame
constexpr double kMostFrames = game::kMaxStepFrames;
constexpr int64_t kStartMicros = 1780315200LL * 1000000;  // a --clock in 2026

// As the runner counts the frames of a wait or a drag.
double FramesOf(double seconds) {
  return std::round(seconds / kFrame);
}

// One line as the runner takes it; false where the runner stops.
bool CheckLine(std::string_view line, eng::ManualClock& clock) {
  auto parsed = game::ParseCommand(line);
  const game::Command* command = std::get_if<game::Command>(&parsed);
  if (!command) {
    FUZZ_CHECK(!std::get<game::ParseError>(parsed).message.empty(), "a refused line says why");
    return false;
  }
  using Kind = game::Command::Kind;
  switch (command->kind) {
    case Kind::Step:
      FUZZ_CHECK(command->frames >= 0 && command->frames <= kMostFrames, "a step ends");
      break;
    case Kind::Wait:
    case Kind::DragObject:
      FUZZ_CHECK(command->seconds >= 0 && FramesOf(command->seconds) <= kMostFrames, "a wait or a drag ends");
      break;
    case Kind::Clock: {
      // The runner moves its wall clock by the seconds where it may; the next time check stamps it.
      if (!game::ClockMoveStaysInRange(clock.NowUnixMicros(), command->seconds)) return false;
      clock.Advance(command->seconds);
      std::optional<eng::Instant> stamp = eng::ReadStamp(eng::MakeStamp(clock));
      FUZZ_CHECK(stamp && *stamp == eng::Now(clock), "a moved clock still writes a stamp that reads back");
      break;
    }
    case Kind::Press:
    case Kind::Move:
    case Kind::Release:
    case Kind::Tap:
      FUZZ_CHECK(command->x >= 0 && command->x <= 1 && command->y >= 0 && command->y <= 1,
                 "a finger stays on the screen");
      break;
    default:
      break;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  eng::ManualClock clock(kStartMicros, 0);
  std::string line;
  for (;;) {
    game::LineRead read = game::ReadLine(in, line);
    FUZZ_CHECK(line.size() <= game::kMaxLineBytes, "no line passes the limit");
    if (read != game::LineRead::kLine || !CheckLine(line, clock)) break;
  }
  return 0;
}
