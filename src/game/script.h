// The headless runner's commands: one a line, `#` starts a comment. Reading a line never runs it.
#pragma once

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

struct ParseError {
  std::string message;
};

std::variant<Command, ParseError> ParseCommand(std::string_view line);

}  // namespace game
