// The frame as the engine hands it to the platform: screen-space triangles and text, back to front.
// Coordinates are pixels of the game view (origin top-left, y down); the platform letterboxes the view.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/render/pixel_image.h"

namespace eng {

struct DrawVertex {
  Vec2 pos;     // pixels
  Vec2 uv;      // 0..1 over the texture
  Color color;  // multiplies the texture (or is the fill when there is no texture)
};

enum class TextAlign : uint8_t { Left, Center, Right };
enum class TextVAlign : uint8_t { Top, Middle, Bottom };

// A texture is a vector image (SVG) or a bitmap (PNG) under assets/, named by its path.
// The platform rasterises it once at `raster_w` x `raster_h` pixels (rounded up to a size bucket).
inline constexpr int32_t kNoTexture = -1;

struct DrawCommand {
  enum class Kind : uint8_t { Triangles, Text };
  Kind kind = Kind::Triangles;

  // Triangles: indices into DrawList::indices, which index DrawList::vertices.
  int32_t texture = kNoTexture;              // index into DrawList::texture_paths
  std::shared_ptr<const PixelImage> pixels;  // a picture made at run time, in place of `texture`
  int raster_w = 0, raster_h = 0;
  uint32_t first_index = 0, index_count = 0;

  // Text: laid out in a box of box_w x box_h pixels, then mapped onto the quad `corners`
  // (top-left, top-right, bottom-right, bottom-left), so it turns and scales with its object.
  std::string text;
  float font_px = 0;
  bool bold = false;
  bool wrap = false;
  TextAlign align = TextAlign::Center;
  TextVAlign valign = TextVAlign::Middle;
  Color color;
  float outline_px = 0;
  Color outline_color{0, 0, 0, 1};
  float box_w = 0, box_h = 0;
  Vec2 corners[4];

  // Scissor rectangle in pixels; w < 0 means none.
  Rect clip{0, 0, -1, -1};
};

struct DrawList {
  int width = 0, height = 0;  // pixels of the game view
  Color clear{0, 0, 0, 1};
  std::vector<DrawVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<DrawCommand> commands;
  // Paths of every texture the engine has named so far (ids are stable for the run).
  const std::vector<std::string>* texture_paths = nullptr;

  void Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
  }
};

}  // namespace eng
