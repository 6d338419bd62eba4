// The headless runner's commands: one a line, `#` starts a comment. Reading a line never runs it.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <variant>

namespace game {

struct Command {
  enum class Kind {
    None,  // a blank or comment-only line
    Step,
    Wait,
    Clock,
    Press,
    Move,
    Release,
    Tap,
    TapObject,
    DragObject,
    Send,
    Dump,
    Ui,
    Screenshot,
    Back,  // the phone's back key
    Quit
  };
  Kind kind = Kind::None;
  long frames = 0;     // step
  double seconds = 0;  // wait, clock (signed), drag-object
  float x = 0, y = 0;  // pointer commands, drag-object target: 0..1 from the top left
  std::string name;    // tap-object, drag-object, send (the object), screenshot (the file)
  std::string method;  // send
  std::string arg;     // send: the rest of the line, may be empty
};

// The most one line may ask for, so that every accepted line ends and keeps the clock in range: a day of
// frames (at the runner's 30 a second) for `step`, `wait` and `drag-object`, a hundred years for `clock`.
inline constexpr long kMaxStepFrames = 2'592'000;
inline constexpr double kMaxRunSeconds = 86'400;
inline constexpr double kMaxClockShiftSeconds = 100 * 365.25 * 86'400;

// The wall clock a run may hold, whole seconds of years 1970 to 9999 (UTC): `--clock`, and the clock after
// every line.
inline constexpr int64_t kMinClockSeconds = 0;
inline constexpr int64_t kMaxClockSeconds = 253'402'300'799;  // 9999-12-31T23:59:59Z

// The longest line a script may hold, in bytes without its newline.
inline constexpr size_t kMaxLineBytes = 64 * 1024;

enum class LineRead { kLine, kEnd, kTooLong };
// The next line of `in` into `line`, without its newline (a last line without one counts). A line over
// kMaxLineBytes is kTooLong, found after reading one byte past the limit: nothing more is read.
LineRead ReadLine(std::istream& in, std::string& line);

// Whether the clock at `now_micros` (Unix microseconds) moved by `shift_seconds` stays within those years.
bool ClockMoveStaysInRange(int64_t now_micros, double shift_seconds);

// A `--clock` value: a whole number of seconds from kMinClockSeconds to kMaxClockSeconds, digits only.
bool ParseClockSeconds(std::string_view text, int64_t& seconds);

struct ParseError {
  std::string message;
};

std::variant<Command, ParseError> ParseCommand(std::string_view line);

}  // namespace game
