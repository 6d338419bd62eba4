// The text commands of the draw list, in DejaVu Sans from the assets. Each text is laid out in its
// command's box (wrapped, aligned, shrunk until it fits), rendered once into a texture and mapped
// onto the command's quad, so it turns and scales with its object.
#pragma once

#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/services.h"
#include "platform/sdl/lru_cache.h"
#include "platform/sdl/sdl_handles.h"

namespace plat {

inline constexpr int kMinFontPx = 6;  // text shrinks no further; past this it is scaled down whole

class TextRenderer {
 public:
  TextRenderer(SDL_Renderer* renderer, const eng::AssetSource& assets, eng::Log& log);
  void Draw(const eng::DrawCommand& text);
  int FittedFontPx(const eng::DrawCommand& text) { return LoadFonts() ? Fit(text).font_px : 0; }
  size_t Bytes() const { return blocks_.TotalCost() * 4; }  // of the text textures kept

 private:
  struct Layout {
    int font_px = 0;
    int outline_px = 0;
    std::vector<std::string> lines;
    std::vector<int> line_widths;  // pixels, without the outline
    int line_skip = 0;
    int width = 0, height = 0;  // the whole block, outline included
  };
  struct Block {
    TexturePtr texture;
    int width = 0, height = 0;
  };

  bool LoadFonts();
  TTF_Font* Font(int px, bool bold, int outline_px);
  Layout LayOut(const eng::DrawCommand& text, int font_px);
  Layout Fit(const eng::DrawCommand& text);
  SurfacePtr Render(const eng::DrawCommand& text, const Layout& layout);
  const Block* Find(const eng::DrawCommand& text);

  TtfLibrary ttf_;  // first member: it outlives every font
  SDL_Renderer* renderer_;
  const eng::AssetSource& assets_;
  eng::Log& log_;
  bool fonts_tried_ = false;
  std::string regular_bytes_, bold_bytes_;  // the fonts read their glyphs from these
  LruCache<FontPtr> fonts_{24};             // by size, weight and outline
  LruCache<Block> blocks_{16 << 20};        // by content; cost in pixels (64 MiB of textures)
};

}  // namespace plat
