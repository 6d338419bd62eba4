// The runner's script reader: what each line means, and the clear errors of bad lines.
#include <gtest/gtest.h>

#include "game/script.h"

namespace {

using game::Command;
using K = Command::Kind;

// Hands back the parsed command. The failure text is built only when the check fails, so std::get
// of the error never runs on a line that parsed.
Command Parse(const char* line) {
  auto r = game::ParseCommand(line);
  EXPECT_TRUE(std::holds_alternative<Command>(r)) << line << ": " << std::get<game::ParseError>(r).message;
  // A refused line yields a default Command, so the test goes on to its other checks instead of
  // throwing on the wrong alternative.
  return std::holds_alternative<Command>(r) ? std::get<Command>(r) : Command{};
}

TEST(Script, ReadsEveryCommand) {
  EXPECT_EQ(Parse("").kind, K::None);
  EXPECT_EQ(Parse("   # only a comment").kind, K::None);
  EXPECT_EQ(Parse("step 12").frames, 12);
  EXPECT_DOUBLE_EQ(Parse("wait 0.5 # half a second").seconds, 0.5);
  EXPECT_DOUBLE_EQ(Parse("clock +3600").seconds, 3600);
  // The sign is part of the syntax: "clock 30" without one is refused below.
  EXPECT_DOUBLE_EQ(Parse("clock -86400").seconds, -86400);
  // 1 is still on the screen, as both ends of the 0 to 1 range are accepted; 1.5 is refused.
  Command tap = Parse("tap 0.25 1");
  EXPECT_EQ(tap.kind, K::Tap);
  EXPECT_FLOAT_EQ(tap.x, 0.25f);
  EXPECT_FLOAT_EQ(tap.y, 1.0f);
  EXPECT_EQ(Parse("press 0 0").kind, K::Press);
  EXPECT_EQ(Parse("move 0.5 0.5").kind, K::Move);
  // The carriage return of a CRLF script must not spoil the last number.
  EXPECT_EQ(Parse("release 0.5 0.5\r").kind, K::Release);
  EXPECT_EQ(Parse("tap-object Spiral Cake").name, "Spiral Cake");
  // Names may hold spaces and digits, so the numbers are the last three fields: x 0.5, y 0.4 and
  // 1.5 seconds, which leaves "Food Plate 2" as the name.
  Command drag = Parse("drag-object Food Plate 2 0.5 0.4 1.5");
  EXPECT_EQ(drag.name, "Food Plate 2");
  EXPECT_FLOAT_EQ(drag.y, 0.4f);
  EXPECT_DOUBLE_EQ(drag.seconds, 1.5);
  Command send = Parse("send Ads VideoEndedGood FoodWV");
  EXPECT_EQ(send.name, "Ads");
  EXPECT_EQ(send.method, "VideoEndedGood");
  EXPECT_EQ(send.arg, "FoodWV");
  // The argument may be left out, but the method may not.
  EXPECT_EQ(Parse("send Ads SetVideoTrue").arg, "");
  EXPECT_EQ(Parse("screenshot /tmp/a b.png").name, "/tmp/a b.png");
  EXPECT_EQ(Parse("dump").kind, K::Dump);
  EXPECT_EQ(Parse("ui").kind, K::Ui);
  EXPECT_EQ(Parse("quit").kind, K::Quit);
  EXPECT_EQ(Parse("back").kind, K::Back);
}

TEST(Script, RejectsBadLinesWithAClearReason) {
  const char* bad[] = {
      "jump 3", "step", "step -1", "step 2.5", "step 3x", "wait -1", "wait nan", "clock 30", "clock +x",
      "tap 1.5 0", "tap 0.5", "press 0.1 0.2 0.3", "tap-object", "drag-object A 0.5 0.5",
      "drag-object A 2 0.5 1", "send Ads", "dump now", "back 2", "screenshot", "wait inf",
      // Lines that would never end or would throw the clock out of range.
      "step 9223372036854775807", "wait 1e300", "drag-object A 0.5 0.5 1e20", "clock +1e300", "clock -1e12"};
  for (const char* line : bad) {
    auto r = game::ParseCommand(line);
    // Stops here on an accepted line, since std::get below would throw.
    ASSERT_TRUE(std::holds_alternative<game::ParseError>(r)) << line;
    EXPECT_FALSE(std::get<game::ParseError>(r).message.empty()) << line;
  }
  EXPECT_NE(std::get<game::ParseError>(game::ParseCommand("jump 3")).message.find("unknown command 'jump'"),
            std::string::npos);
}

}  // namespace
