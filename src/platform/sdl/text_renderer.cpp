#include "platform/sdl/text_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/sdl_color.h"

namespace plat {
namespace {

constexpr const char* kRegularFont = "fonts/DejaVuSans.ttf";
constexpr const char* kBoldFont = "fonts/DejaVuSans-Bold.ttf";

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

int TextWidth(TTF_Font* font, const std::string& text) {
  int w = 0;
  if (!text.empty()) TTF_SizeUTF8(font, text.c_str(), &w, nullptr);
  return w;
}

// Where a span of `size` starts in `room` for alignment 0 (Left, Top), 1 (Center, Middle) or 2
// (Right, Bottom): both alignments count the same way.
static_assert(int(eng::TextAlign::Center) == int(eng::TextVAlign::Middle) &&
              int(eng::TextAlign::Right) == int(eng::TextVAlign::Bottom));
float AlignIn(float room, float size, int alignment) {
  return alignment == 0 ? 0 : alignment == 1 ? (room - size) / 2 : room - size;
}

bool Fits(const eng::DrawCommand& text, int width, int height) {
  // Half a pixel of slack: box sizes come from rotated, scaled corners.
  return width <= text.box_w + 0.5f && height <= text.box_h + 0.5f;
}

// The text's key in the block cache: everything that changes its pixels. Alphas enter as the
// ratio of fill to outline, since the common fade of both is applied when drawing.
std::string BlockKey(const eng::DrawCommand& text, SDL_Color fill, SDL_Color outline) {
  std::string key = text.text;
  key += '\x1f';
  for (long v :
       {std::lround(text.font_px), std::lround(text.outline_px), std::lround(text.box_w),
        std::lround(text.box_h), long{text.bold}, long{text.wrap}, long(text.align), long(text.valign)}) {
    key += std::to_string(v);
    key += ',';
  }
  for (SDL_Color c : {fill, outline}) key.append({char(c.r), char(c.g), char(c.b), char(c.a)});
  return key;
}

float LayerAlpha(const eng::DrawCommand& text) {
  return std::max(text.color.a, text.outline_px > 0 ? text.outline_color.a : 0.0f);
}

// A colour for rendering glyphs: its alpha relative to the strongest layer of the text.
SDL_Color GlyphColor(eng::Color c, float layer_alpha) {
  return ToSdlColor(c.WithAlpha(layer_alpha > 0 ? c.a / layer_alpha : 0));
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, const eng::AssetSource& assets, eng::Log& log)
    : renderer_(renderer), assets_(assets), log_(log) {}

bool TextRenderer::LoadFonts() {
  if (!fonts_tried_) {
    fonts_tried_ = true;
    std::optional<std::string> regular = assets_.Read(kRegularFont), bold = assets_.Read(kBoldFont);
    if (!ttf_.Ok() || !regular || !bold) {
      log_.Line(std::string("Text is not drawn: could not load ") + kRegularFont + " and " + kBoldFont);
    } else {
      regular_bytes_ = std::move(*regular);
      bold_bytes_ = std::move(*bold);
    }
  }
  return !regular_bytes_.empty();
}

TTF_Font* TextRenderer::Font(int px, bool bold, int outline_px) {
  std::string key = std::to_string(px) + (bold ? "b" : "r") + std::to_string(outline_px);
  if (FontPtr* font = fonts_.Find(key)) return font->get();
  const std::string& bytes = bold ? bold_bytes_ : regular_bytes_;
  FontPtr font(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, px));
  if (!font) return nullptr;
  TTF_SetFontOutline(font.get(), outline_px);
  return fonts_.Insert(key, std::move(font)).get();
}

TextRenderer::Layout TextRenderer::LayOut(const eng::DrawCommand& text, int font_px) {
  Layout out;
  out.font_px = font_px;
  // The outline shrinks with the text.
  out.outline_px = static_cast<int>(std::lround(text.outline_px * font_px / std::max(1.0f, text.font_px)));
  TTF_Font* font = Font(font_px, text.bold, 0);
  if (!font) return out;
  float max_width = text.box_w - 2 * out.outline_px;
  for (const std::string& paragraph : Split(text.text, '\n')) {
    if (!text.wrap) {
      out.lines.push_back(paragraph);
      continue;
    }
    // Greedy: as many words on a line as fit; a word too long for any line stands alone (and the
    // whole text then shrinks).
    std::string line;
    for (const std::string& word : Split(paragraph, ' ')) {
      if (word.empty()) continue;
      std::string longer = line.empty() ? word : line + ' ' + word;
      if (!line.empty() && TextWidth(font, longer) > max_width) {
        out.lines.push_back(line);
        line = word;
      } else {
        line = std::move(longer);
      }
    }
    out.lines.push_back(line);
  }
  int widest = 0;
  for (const std::string& line : out.lines) {
    out.line_widths.push_back(TextWidth(font, line));
    widest = std::max(widest, out.line_widths.back());
  }
  out.line_skip = TTF_FontLineSkip(font);
  out.width = widest + 2 * out.outline_px;
  out.height =
      static_cast<int>(out.lines.size() - 1) * out.line_skip + TTF_FontHeight(font) + 2 * out.outline_px;
  return out;
}

TextRenderer::Layout TextRenderer::Fit(const eng::DrawCommand& text) {
  int asked = std::max(1, static_cast<int>(std::lround(text.font_px)));
  Layout layout = LayOut(text, asked);
  if (Fits(text, layout.width, layout.height) || asked <= kMinFontPx) return layout;
  // The largest size that fits, between the smallest and the one asked.
  int lo = kMinFontPx, hi = asked - 1;
  layout = LayOut(text, lo);
  while (lo < hi) {
    int mid = (lo + hi + 1) / 2;
    Layout trial = LayOut(text, mid);
    if (Fits(text, trial.width, trial.height)) {
      layout = std::move(trial);
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  return layout;
}

SurfacePtr TextRenderer::Render(const eng::DrawCommand& text, const Layout& layout) {
  if (layout.width <= 2 * layout.outline_px) return nullptr;  // nothing but empty lines
  SurfacePtr block(
      SDL_CreateRGBSurfaceWithFormat(0, layout.width, layout.height, 32, SDL_PIXELFORMAT_ARGB8888));
  TTF_Font* fill_font = Font(layout.font_px, text.bold, 0);
  TTF_Font* outline_font =
      layout.outline_px > 0 ? Font(layout.font_px, text.bold, layout.outline_px) : nullptr;
  if (!block || !fill_font || (layout.outline_px > 0 && !outline_font)) return nullptr;
  float alpha = LayerAlpha(text);
  SDL_Color fill = GlyphColor(text.color, alpha), outline = GlyphColor(text.outline_color, alpha);
  // Transparent in the colour of the outermost layer, so that glyph edges blended onto it keep
  // their colour instead of darkening towards black.
  SDL_Color base = outline_font ? outline : fill;
  SDL_FillRect(block.get(), nullptr, SDL_MapRGBA(block->format, base.r, base.g, base.b, 0));
  int content_width = layout.width - 2 * layout.outline_px;
  auto blit = [&](TTF_Font* font, const std::string& line, SDL_Color color, int x, int y) {
    SurfacePtr glyphs(TTF_RenderUTF8_Blended(font, line.c_str(), color));
    if (!glyphs) return;
    SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_BLEND);
    SDL_Rect at{x, y, glyphs->w, glyphs->h};
    SDL_BlitSurface(glyphs.get(), nullptr, block.get(), &at);
  };
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    const std::string& line = layout.lines[i];
    if (line.empty()) continue;
    int x = static_cast<int>(std::lround(AlignIn(content_width, layout.line_widths[i], int(text.align))));
    int y = static_cast<int>(i) * layout.line_skip;
    if (outline_font) blit(outline_font, line, outline, x, y);
    blit(fill_font, line, fill, x + layout.outline_px, y + layout.outline_px);
  }
  return block;
}

const TextRenderer::Block* TextRenderer::Find(const eng::DrawCommand& text) {
  float alpha = LayerAlpha(text);
  std::string key = BlockKey(text, GlyphColor(text.color, alpha), GlyphColor(text.outline_color, alpha));
  if (Block* block = blocks_.Find(key)) return block->texture ? block : nullptr;
  Layout layout = Fit(text);
  Block block;
  if (SurfacePtr surface = Render(text, layout)) {
    block.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    block.width = surface->w;
    block.height = surface->h;
  }
  if (block.texture) {
    SDL_SetTextureBlendMode(block.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(block.texture.get(), SDL_ScaleModeLinear);
  }
  // Texts that draw nothing are kept too, so they are not laid out again every frame.
  size_t cost = std::max<size_t>(1, static_cast<size_t>(block.width) * block.height);
  Block& kept = blocks_.Insert(key, std::move(block), cost);
  return kept.texture ? &kept : nullptr;
}

void TextRenderer::Draw(const eng::DrawCommand& text) {
  if (text.box_w < 1 || text.box_h < 1 || !LoadFonts()) return;
  const Block* block = Find(text);
  if (!block) return;
  // Place the block in the box; only text already at the smallest size can be too big, and it is
  // scaled down whole rather than cut.
  float scale = std::min({1.0f, text.box_w / block->width, text.box_h / block->height});
  float w = block->width * scale, h = block->height * scale;
  float x = AlignIn(text.box_w, w, int(text.align)), y = AlignIn(text.box_h, h, int(text.valign));
  if (scale == 1) {  // whole box pixels keep the glyphs crisp on an unturned quad
    x = std::round(x);
    y = std::round(y);
  }
  // Box coordinates to the screen quad (top-left, top-right, bottom-right, bottom-left).
  const eng::Vec2* c = text.corners;
  auto to_screen = [&](float bx, float by) {
    float u = bx / text.box_w, v = by / text.box_h;
    eng::Vec2 p = eng::Lerp(eng::Lerp(c[0], c[1], u), eng::Lerp(c[3], c[2], u), v);
    return SDL_FPoint{p.x, p.y};
  };
  SDL_Color tint = ToSdlColor(eng::Color(1, 1, 1, LayerAlpha(text)));
  SDL_Vertex v[4] = {{to_screen(x, y), tint, {0, 0}},
                     {to_screen(x + w, y), tint, {1, 0}},
                     {to_screen(x + w, y + h), tint, {1, 1}},
                     {to_screen(x, y + h), tint, {0, 1}}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, block->texture.get(), v, 4, indices, 6);
}

}  // namespace plat
