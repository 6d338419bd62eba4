/*
 * Turns the text of a runner script into checked commands, one line at a time, without running
 * them. ReadLine fetches a bounded line; ParseCommand cuts the comment, splits the rest into
 * words, picks a branch by the first word and returns either a filled Command or a ParseError with
 * a usage text. Numbers go through helpers that refuse a word unless all of it was consumed. The
 * word views point into the caller's line, so what a Command keeps is copied into its own strings.
 */
#include "game/script.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <vector>

#include "engine/compat.h"

namespace game {
namespace {

// The words are views into `s` and live no longer than its buffer. A word is never empty, which
// lets ParseCommand call front() on one without a check.
std::vector<std::string_view> Split(std::string_view s) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    size_t j = i;
    while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
    // Trailing blanks leave j equal to i at the end of the text; without this test "ui " would
    // give a second, empty word and be refused.
    if (j > i) out.push_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}

// The text after the first `skip` words, trimmed.
std::string_view Rest(std::string_view s, size_t skip) {
  // Blanks inside the returned text survive, unlike in Split. With fewer words than `skip`, i
  // stops at the end and the result is empty.
  size_t i = 0;
  for (size_t w = 0; w < skip; ++w) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
  }
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  size_t end = s.size();
  while (end > i && (s[end - 1] == ' ' || s[end - 1] == '\t')) --end;
  return s.substr(i, end - i);
}

bool ToDouble(std::string_view t, double& out) {
  if (t.empty()) return false;
  // The from_chars grammar has no leading plus, so the "+30" of `clock` is read as "30".
  if (t.front() == '+') t.remove_prefix(1);
  auto r = eng::FloatFromChars(t.data(), t.data() + t.size(), out);
  // The end pointer test refuses "5x", and isfinite refuses "inf" and "nan", so callers need only
  // compare ranges.
  return r.ec == std::errc() && r.ptr == t.data() + t.size() && std::isfinite(out);
}

bool ToLong(std::string_view t, long& out) {
  auto r = std::from_chars(t.data(), t.data() + t.size(), out);
  return !t.empty() && r.ec == std::errc() && r.ptr == t.data() + t.size();
}

bool ToCoordinate(std::string_view t, float& out) {
  double d;
  if (!ToDouble(t, d) || d < 0 || d > 1) return false;
  out = static_cast<float>(d);
  return true;
}

ParseError Usage(const char* usage) {
  return {std::string("usage: ") + usage};
}

}  // namespace

// Reads the stream's buffer directly, so the stream's own state flags are not updated: callers
// must go by the returned value.
LineRead ReadLine(std::istream& in, std::string& line) {
  line.clear();
  std::streambuf* buffer = in.rdbuf();
  bool any = false;
  for (;;) {
    int c = buffer ? buffer->sbumpc() : std::char_traits<char>::eof();
    // `any` tells a last line without a newline from the end. "a\nb" gives two lines; "a\n" gives
    // one and then kEnd.
    if (c == std::char_traits<char>::eof()) return any ? LineRead::kLine : LineRead::kEnd;
    any = true;
    if (c == '\n') return LineRead::kLine;
    // Tested after the newline, so a line of exactly kMaxLineBytes still passes when its newline
    // follows.
    if (line.size() == kMaxLineBytes) return LineRead::kTooLong;
    line.push_back(static_cast<char>(c));
  }
}

bool ClockMoveStaysInRange(int64_t now_micros, double shift_seconds) {
  double to = static_cast<double>(now_micros) / 1e6 + shift_seconds;
  // The maximum is a whole second, and the extra 1.0 admits the fractions within it. At 10,000,000
  // microseconds a shift of -10 gives 0 and passes, while -10.5 gives -0.5 and fails.
  return to >= kMinClockSeconds && to < kMaxClockSeconds + 1.0;
}

bool ParseClockSeconds(std::string_view text, int64_t& seconds) {
  // from_chars accepts a minus sign, so without this test "-0" would parse as 0 and pass the range
  // check.
  if (text.empty() || text.front() < '0' || text.front() > '9') return false;
  auto r = std::from_chars(text.data(), text.data() + text.size(), seconds);
  return r.ec == std::errc() && r.ptr == text.data() + text.size() && seconds >= kMinClockSeconds &&
         seconds <= kMaxClockSeconds;
}

std::variant<Command, ParseError> ParseCommand(std::string_view line) {
  if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
  // Needed for scripts with CRLF line ends: the carriage return would otherwise stick to the last
  // word and spoil its number or name.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  std::vector<std::string_view> w = Split(line);
  Command c;
  if (w.empty()) return c;
  std::string_view verb = w[0];
  size_t n = w.size();
  // Shared by the four pointer verbs. It fills `c` by reference and returns a copy, so a refused
  // line yields only the error.
  auto pointer = [&](Command::Kind kind, const char* usage) -> std::variant<Command, ParseError> {
    if (n != 3 || !ToCoordinate(w[1], c.x) || !ToCoordinate(w[2], c.y)) return Usage(usage);
    c.kind = kind;
    return c;
  };
  if (verb == "step") {
    if (n != 2 || !ToLong(w[1], c.frames) || c.frames < 0 || c.frames > kMaxStepFrames)
      return Usage("step N (a whole number of frames, 0 to 2592000)");
    c.kind = Command::Kind::Step;
  } else if (verb == "wait") {
    if (n != 2 || !ToDouble(w[1], c.seconds) || c.seconds < 0 || c.seconds > kMaxRunSeconds)
      return Usage("wait S (seconds, 0 to 86400)");
    c.kind = Command::Kind::Wait;
  } else if (verb == "clock") {
    // The sign is required, so "clock 30" is refused. The word count is tested first because w[1]
    // exists only then.
    if (n != 2 || (w[1].front() != '+' && w[1].front() != '-') || !ToDouble(w[1], c.seconds) ||
        std::abs(c.seconds) > kMaxClockShiftSeconds)
      return Usage("clock +S or clock -S (seconds, with their sign, at most a hundred years)");
    c.kind = Command::Kind::Clock;
  } else if (verb == "press") {
    return pointer(Command::Kind::Press, "press X Y (0..1 from the top left)");
  } else if (verb == "move") {
    return pointer(Command::Kind::Move, "move X Y (0..1 from the top left)");
  } else if (verb == "release") {
    return pointer(Command::Kind::Release, "release X Y (0..1 from the top left)");
  } else if (verb == "tap") {
    return pointer(Command::Kind::Tap, "tap X Y (0..1 from the top left)");
  } else if (verb == "tap-object") {
    if (n < 2) return Usage("tap-object NAME");
    c.kind = Command::Kind::TapObject;
    // Taken from the line rather than from w[1], so an object name may contain spaces.
    c.name = std::string(Rest(line, 1));
  } else if (verb == "drag-object") {
    if (n < 5 || !ToCoordinate(w[n - 3], c.x) || !ToCoordinate(w[n - 2], c.y) ||
        !ToDouble(w[n - 1], c.seconds) || c.seconds < 0 || c.seconds > kMaxRunSeconds)
      return Usage("drag-object NAME X Y S (target 0..1, seconds 0 to 86400)");
    c.kind = Command::Kind::DragObject;
    std::string_view all = Rest(line, 1);
    // The name is everything before the last three words.
    std::string_view tail = Rest(line, n - 3);
    c.name = std::string(all.substr(0, all.size() - tail.size()));
    while (!c.name.empty() && (c.name.back() == ' ' || c.name.back() == '\t')) c.name.pop_back();
  } else if (verb == "send") {
    if (n < 3) return Usage("send OBJECT METHOD [ARG]");
    c.kind = Command::Kind::Send;
    c.name = std::string(w[1]);
    c.method = std::string(w[2]);
    // Only the argument may hold spaces; the object and the method are one word each. With three
    // words this is empty.
    c.arg = std::string(Rest(line, 3));
  } else if (verb == "dump" || verb == "ui" || verb == "quit" || verb == "back") {
    if (n != 1) return ParseError{std::string(verb) + " takes no argument"};
    // Quit is the fallback, so a verb added to the condition above also needs its own case here.
    c.kind = verb == "dump"   ? Command::Kind::Dump
             : verb == "ui"   ? Command::Kind::Ui
             : verb == "back" ? Command::Kind::Back
                              : Command::Kind::Quit;
  } else if (verb == "screenshot") {
    if (n < 2) return Usage("screenshot FILE");
    c.kind = Command::Kind::Screenshot;
    c.name = std::string(Rest(line, 1));
  } else {
    return ParseError{"unknown command '" + std::string(verb) + "'"};
  }
  return c;
}

}  // namespace game
