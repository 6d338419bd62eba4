// Text laid out in its box — aligned, wrapped, shrunk to fit — measured on the rendered frame.
#include "platform/platform_support.h"

namespace {

using eng::TextAlign;
using eng::TextVAlign;

constexpr eng::Color kPaper{1, 1, 1, 1};
constexpr eng::Color kInk{0, 0, 0, 1};
constexpr eng::Rect kBox{50, 60, 200, 120};

eng::DrawCommand TextIn(eng::Rect box, std::string text, float px) {
  eng::DrawCommand cmd;
  cmd.kind = eng::DrawCommand::Kind::Text;
  cmd.text = std::move(text);
  cmd.font_px = px;
  cmd.color = kInk;
  cmd.box_w = box.w;
  cmd.box_h = box.h;
  cmd.corners[0] = {box.x, box.y};
  cmd.corners[1] = {box.x + box.w, box.y};
  cmd.corners[2] = {box.x + box.w, box.y + box.h};
  cmd.corners[3] = {box.x, box.y + box.h};
  return cmd;
}

class TextLayout : public ::testing::Test {
 protected:
  void SetUp() override { video = plat::Video::OpenHeadless(assets, log, 300, 300); }

  plat::Pixels Draw(const eng::DrawCommand& cmd, eng::Color paper = kPaper) {
    eng::DrawList list;
    list.width = list.height = 300;
    list.clear = paper;
    list.commands.push_back(cmd);
    video->Draw(list);
    return video->Capture();
  }
  plat::PixelRect Ink(const eng::DrawCommand& cmd) { return test::InkBounds(Draw(cmd), kPaper); }

  test::TestAssets assets;
  test::MemoryLog log;
  std::unique_ptr<plat::Video> video;
};

TEST_F(TextLayout, AlignsInTheBox) {
  struct Case {
    TextAlign align;
    TextVAlign valign;
  };
  for (Case c : {Case{TextAlign::Left, TextVAlign::Top}, Case{TextAlign::Center, TextVAlign::Middle},
                 Case{TextAlign::Right, TextVAlign::Bottom}}) {
    SCOPED_TRACE(testing::Message() << "align " << int(c.align) << ", valign " << int(c.valign));
    eng::DrawCommand cmd = TextIn(kBox, "Hello", 32);
    cmd.align = c.align;
    cmd.valign = c.valign;
    plat::PixelRect ink = Ink(cmd);
    ASSERT_GT(ink.width, 40);
    float left = ink.x - kBox.x, right = kBox.x + kBox.w - (ink.x + ink.width);
    float top = ink.y - kBox.y, bottom = kBox.y + kBox.h - (ink.y + ink.height);
    // The gap on the aligned side (or the difference of both sides when centred). Glyphs sit a
    // little inside their line: the side bearing, the room above capitals, the descent.
    float h_gap = c.align == TextAlign::Left    ? left
                  : c.align == TextAlign::Right ? right
                                                : std::abs(left - right);
    float v_gap = c.valign == TextVAlign::Top      ? top
                  : c.valign == TextVAlign::Bottom ? bottom
                                                   : std::abs(top - bottom);
    EXPECT_TRUE(h_gap >= 0 && h_gap <= 4) << h_gap;
    EXPECT_TRUE(v_gap >= 0 && v_gap <= 12) << v_gap;
  }
}

TEST_F(TextLayout, WrapsAtTheBoxWidthAndBreaksAtNewlines) {
  const eng::Rect tall{50, 20, 200, 260};
  eng::DrawCommand wrapped = TextIn(tall, "one two three four five six seven", 28);
  wrapped.wrap = true;
  plat::PixelRect ink = Ink(wrapped);
  EXPECT_GT(ink.height, 2 * 28);  // three lines or more, at the size asked
  EXPECT_LE(ink.width, tall.w);
  EXPECT_GT(ink.width, tall.w * 0.6f);

  eng::DrawCommand one_line = wrapped;
  one_line.wrap = false;
  ink = Ink(one_line);
  EXPECT_LT(ink.height, 28);  // one line, shrunk to the width
  EXPECT_LE(ink.width, tall.w);

  plat::PixelRect two = Ink(TextIn(tall, "up\ndown", 28));
  EXPECT_GT(two.height, 40);
}

TEST_F(TextLayout, ShrinksToFitInsteadOfCutting) {
  struct Case {
    const char* text;
    bool wrap;
    eng::Rect box;
    float min_fill;  // of the box's width or height that the shrunk text still uses
  };
  const Case cases[] = {
      {"A label far too long for its box", false, {70, 100, 160, 40}, 0.8f},
      {"Supercalifragilistic", true, {100, 100, 100, 60}, 0.8f},  // one word wider than any line
      {"one two three four five six seven eight nine ten", true, {70, 100, 160, 50}, 0.6f},
      {"Wide text here", false, {130, 140, 30, 6}, 0.5f},  // below the smallest size: scaled whole
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    eng::DrawCommand cmd = TextIn(c.box, c.text, 32);
    cmd.wrap = c.wrap;
    plat::PixelRect ink = Ink(cmd);
    ASSERT_GT(ink.width, 0);
    // The renderer does not clip to the box: text that was not shrunk would show outside it.
    EXPECT_GE(ink.x, c.box.x - 1);
    EXPECT_GE(ink.y, c.box.y - 1);
    EXPECT_LE(ink.x + ink.width, c.box.x + c.box.w + 1);
    EXPECT_LE(ink.y + ink.height, c.box.y + c.box.h + 1);
    EXPECT_TRUE(ink.width >= c.min_fill * c.box.w || ink.height >= c.min_fill * c.box.h)
        << ink.width << " x " << ink.height;
  }
}

TEST_F(TextLayout, DrawsTheOutlineBehindTheFill) {
  const eng::Color black{0, 0, 0, 1}, white{1, 1, 1, 1}, red{1, 0, 0, 1};
  eng::DrawCommand cmd = TextIn({50, 50, 200, 200}, "I", 96);
  cmd.bold = true;
  cmd.color = white;
  cmd.outline_px = 5;
  cmd.outline_color = red;
  plat::Pixels frame = Draw(cmd, black);
  plat::PixelRect ink = test::InkBounds(frame, black);
  ASSERT_GT(ink.width, 20);
  int mid_y = ink.y + ink.height / 2;
  EXPECT_TRUE(test::PixelIs(frame, ink.x + 2, mid_y, red)) << "no outline at the glyph's edge";
  EXPECT_TRUE(test::PixelIs(frame, ink.x + ink.width / 2, mid_y, white)) << "the outline covers the fill";
}

TEST_F(TextLayout, FadesWithItsAlpha) {
  eng::DrawCommand cmd = TextIn(kBox, "I", 96);
  cmd.bold = true;
  cmd.color = kInk.WithAlpha(0.5f);
  plat::Pixels frame = Draw(cmd);
  plat::PixelRect ink = test::InkBounds(frame, kPaper);
  ASSERT_GT(ink.width, 0);
  EXPECT_TRUE(test::PixelIs(frame, ink.x + ink.width / 2, ink.y + ink.height / 2, {0.5f, 0.5f, 0.5f}, 16));
}

TEST_F(TextLayout, TurnsWithItsQuad) {
  // The box's top edge runs down the screen: the text reads top to bottom.
  eng::DrawCommand cmd = TextIn({0, 0, 200, 50}, "Hello world", 28);
  cmd.corners[0] = {200, 50};
  cmd.corners[1] = {200, 250};
  cmd.corners[2] = {150, 250};
  cmd.corners[3] = {150, 50};
  plat::PixelRect ink = Ink(cmd);
  EXPECT_GT(ink.height, 2 * ink.width);
  EXPECT_GE(ink.x, 149);
  EXPECT_LE(ink.x + ink.width, 201);
}

TEST_F(TextLayout, WithoutItsFontsTextIsSkippedAndLoggedOnce) {
  struct NoFiles : eng::AssetSource {
    std::optional<std::string> Read(const std::string&) const override { return std::nullopt; }
  } none;
  video = plat::Video::OpenHeadless(none, log, 300, 300);
  EXPECT_FALSE(Ink(TextIn(kBox, "Hello", 32)).width);
  EXPECT_FALSE(Ink(TextIn(kBox, "Hello", 32)).width);
  int lines = 0;
  for (const std::string& line : log.lines) lines += line.find("fonts/DejaVuSans.ttf") != std::string::npos;
  EXPECT_EQ(lines, 1);
  video.reset();  // before `none` goes
}

}  // namespace
