// A frame's counted cost (quads, pixels filled) and its fingerprint, on hand-made draw lists.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/render/frame_stats.h"

namespace {

// Builds small draw lists by hand and checks what CountFrame and HashDrawList make of them, with
// no renderer involved. SmallList is the common starting point, a 100 x 200 view with one quad;
// AddQuad and hand-filled text commands extend it. The expected areas can be worked out from the
// coordinates.
constexpr eng::Color kWhite{1, 1, 1, 1};

// A quad from (x0, y0) to (x1, y1) as two triangles.
void AddQuad(eng::DrawList& list, float x0, float y0, float x1, float y1, eng::Rect clip = {0, 0, -1, -1}) {
  // Indices are relative to the whole list, so a second quad's start at 4, not 0.
  auto first = static_cast<uint32_t>(list.vertices.size());
  for (eng::Vec2 p : {eng::Vec2{x0, y0}, eng::Vec2{x1, y0}, eng::Vec2{x1, y1}, eng::Vec2{x0, y1}})
    list.vertices.push_back({p, {0, 0}, kWhite});
  eng::DrawCommand c;
  // Taken before the indices are pushed, so that the command starts at its own six.
  c.first_index = static_cast<uint32_t>(list.indices.size());
  c.index_count = 6;
  // The default clip, with its negative size, means no scissor: the quad counts in full.
  c.clip = clip;
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) list.indices.push_back(first + i);
  list.commands.push_back(c);
}

eng::DrawList SmallList() {
  eng::DrawList list;
  list.width = 100;
  list.height = 200;
  AddQuad(list, 10, 10, 30, 20);  // 200 pixels
  return list;
}

TEST(FrameCounts, CountEachCommandsAreaInsideItsScissorAndTheView) {
  eng::DrawList list = SmallList();
  AddQuad(list, 90, 190, 130, 230);                // a quarter of it on the view: 10 x 10
  // The clip is x, y, width, height: it reaches down to 120, but the quad ends at 50, which leaves
  // rows 20 to 50.
  AddQuad(list, 0, 0, 50, 50, {20, 20, 10, 100});  // the scissor leaves 10 x 30
  AddQuad(list, -50, -50, -10, -10);               // off the view
  eng::DrawCommand text;
  text.kind = eng::DrawCommand::Kind::Text;
  text.text = "hi";
  text.corners[0] = {0, 100};
  text.corners[1] = {40, 100};
  text.corners[2] = {40, 110};
  text.corners[3] = {0, 110};
  list.commands.push_back(text);

  eng::FrameCounts counts = eng::CountFrame(list);
  // The quad off the view still counts as one, and so does the text.
  EXPECT_EQ(counts.quads, 5);
  // The clear fills the whole view first; the rest follow in command order, the text's corners
  // giving 40 x 10 = 400.
  EXPECT_EQ(counts.pixels_filled, 100 * 200 + 200 + 100 + 300 + 0 + 400);
}

TEST(FrameCounts, TheHashFollowsEveryChangeThatShowsAndOnlyThose) {
  const uint64_t base = eng::HashDrawList(SmallList());
  EXPECT_EQ(eng::HashDrawList(SmallList()), base);
  eng::DrawList copy = SmallList();
  copy.vertices.push_back({{5, 5}, {0, 0}, kWhite});  // a vertex nothing draws
  EXPECT_EQ(eng::HashDrawList(copy), base);

  auto image = std::make_shared<eng::PixelImage>();
  const struct {
    const char* change;
    std::function<void(eng::DrawList&)> apply;
  } changes[] = {
      {"a vertex moves", [](eng::DrawList& l) { l.vertices[2].pos.x += 0.5f; }},
      {"a vertex's colour", [](eng::DrawList& l) { l.vertices[0].color.a = 0.5f; }},
      {"a uv", [](eng::DrawList& l) { l.vertices[1].uv.y = 1; }},
      {"the texture", [](eng::DrawList& l) { l.commands[0].texture = 3; }},
      {"its raster size", [](eng::DrawList& l) { l.commands[0].raster_w = 64; }},
      {"the scissor",
       [](eng::DrawList& l) {
         // The quad lies wholly inside this scissor, yet the hash must change: it follows the
         // clip's values, not their effect on the pixels.
         l.commands[0].clip = {0, 0, 50, 50};
       }},
      {"the clear", [](eng::DrawList& l) { l.clear.g = 0.2f; }},
      {"the view size", [](eng::DrawList& l) { l.height = 201; }},
      {"one more quad", [](eng::DrawList& l) { AddQuad(l, 0, 0, 1, 1); }},
      {"a run-time picture", [&](eng::DrawList& l) { l.commands[0].pixels = image; }},
  };
  for (const auto& c : changes) {
    // A new list for each change, so that every hash differs from the base by that change alone.
    eng::DrawList list = SmallList();
    c.apply(list);
    EXPECT_NE(eng::HashDrawList(list), base) << c.change;
  }

  eng::DrawList with_image = SmallList();
  with_image.commands[0].pixels = image;
  const uint64_t before = eng::HashDrawList(with_image);
  // The pointer stays the same, so only the version can tell the hash that the picture changed.
  ++image->version;  // new bytes in the same picture
  EXPECT_NE(eng::HashDrawList(with_image), before);

  eng::DrawCommand text;
  text.kind = eng::DrawCommand::Kind::Text;
  text.text = "Play";
  eng::DrawList a = SmallList(), b = SmallList();
  // push_back copies the command, so changing the text afterwards leaves the first list with
  // "Play".
  a.commands.push_back(text);
  text.text = "Jouer";  // another language
  b.commands.push_back(text);
  EXPECT_NE(eng::HashDrawList(a), eng::HashDrawList(b));
}

}  // namespace
