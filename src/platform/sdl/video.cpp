/*
 * Turns the app's draw lists into pixels. Draw and DrawIfChanged first collect loaded textures and
 * hash the commands, then DrawFrame paints into frame_, a texture that keeps its content between
 * frames, or straight onto surface_ when there is no window. Two savings hang on that texture:
 * leading commands that LayerPlan picks are kept ready drawn in layers_, and only the damaged
 * areas are repainted when the rest of the last frame still holds. Present then scales frame_ into
 * the window between bars and banner. Both OpenWindow and OpenHeadless run StartDrawing before
 * handing out a Video.
 */
#include "platform/sdl/video.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "engine/render/frame_stats.h"
#include "platform/sdl/sdl_color.h"
#include "platform/sdl/text_renderer.h"
#include "platform/sdl/texture_cache.h"

namespace plat {
namespace {

constexpr SDL_Color kBarColor{0x2A, 0x20, 0x1B, 0xFF};     // dark warm brown around the view
constexpr SDL_Color kBannerColor{0x3A, 0x2F, 0x45, 0xFF};  // the host's strip

PixelSize SurfaceSize(const SDL_Surface* surface) {
  return {surface->w, surface->h};
}

}  // namespace

Video::Video(const eng::AssetSource& assets, eng::Log& log, uint32_t subsystems)
    : assets_(assets), log_(log), subsystems_(subsystems) {}

Video::~Video() = default;

std::unique_ptr<Video> Video::OpenWindow(const eng::AssetSource& assets, eng::Log& log,
                                         const std::string& title, int width, int height) {
  // Each step runs only if the one before worked, so the single check of renderer_ below catches
  // every failure, and SDL_GetError still tells of the step that failed.
  std::unique_ptr<Video> video(new Video(assets, log, SDL_INIT_VIDEO));
  if (video->subsystems_.Ok()) {
    video->window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  }
  if (video->window_)
    video->renderer_.reset(
        SDL_CreateRenderer(video->window_.get(), -1, SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC));
  if (!video->renderer_) {
    log.Line(std::string("Could not open a window: ") + SDL_GetError());
    return nullptr;
  }
  video->StartDrawing();
  if (const char* cache = SDL_getenv("PET_LAYER_CACHE"); cache && std::string(cache) == "0")
    video->SetLayerCache(false);
  return video;
}

std::unique_ptr<Video> Video::OpenHeadless(const eng::AssetSource& assets, eng::Log& log, int width,
                                           int height) {
  // No subsystem is needed: the software renderer works on plain memory, which surface_ must keep
  // alive for it.
  std::unique_ptr<Video> video(new Video(assets, log, 0));
  video->surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                       SDL_PIXELFORMAT_ARGB8888));
  if (video->surface_) video->renderer_.reset(SDL_CreateSoftwareRenderer(video->surface_.get()));
  if (!video->renderer_) {
    log.Line(std::string("Could not make a headless view: ") + SDL_GetError());
    return nullptr;
  }
  video->StartDrawing();
  return video;
}

void Video::StartDrawing() {
  // Untextured triangles (dims, shapes) take the draw blend mode, which starts as NONE: the software
  // renderer blends them anyway, an accelerated one would draw every dim opaque.
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
  // Before any worker thread decodes a PNG: SDL_image's lazy set-up is not thread-safe.
  IMG_Init(IMG_INIT_PNG);
  textures_ = std::make_unique<TextureCache>(renderer_.get(), assets_, log_);
  clips_exactly_ = RendererName() != "software";
  text_ = std::make_unique<TextRenderer>(renderer_.get(), assets_, log_);
}

std::string Video::RendererName() const {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer_.get(), &info) == 0 && info.name ? info.name : "";
}

// Counts output pixels, while WindowSize answers in the window system's units: on a display scaled
// by two, a 540 x 960 window can have 1080 x 1920 pixels to divide between view, bars and banner.
PixelSize Video::ViewSize() const {
  if (!window_) return SurfaceSize(surface_.get());
  PixelSize out;
  SDL_GetRendererOutputSize(renderer_.get(), &out.width, &out.height);
  PixelRect view = ViewRect(out, banner_);
  return {view.width, view.height};
}

// Only stores the new strip. DrawIfChanged mixes it into its hash, so the next call redraws even
// when the list is the same; without a window it does nothing.
void Video::SetBanner(BannerPlace place, const std::string& text) {
  if (!window_) return;
  banner_ = place;
  banner_text_ = text;
}

// Present calls this with the window as target. The label's box and quad are both the strip, so
// the text is not stretched; a strip 40 pixels high asks for 18-pixel text, which TextRenderer
// shrinks if it does not fit.
void Video::DrawBanner(PixelSize out) {
  const PixelRect strip = BannerRect(out, banner_);
  if (strip.height <= 0) return;
  SDL_SetRenderDrawColor(renderer_.get(), kBannerColor.r, kBannerColor.g, kBannerColor.b, kBannerColor.a);
  SDL_Rect band{strip.x, strip.y, strip.width, strip.height};
  SDL_RenderFillRect(renderer_.get(), &band);
  eng::DrawCommand label;
  label.kind = eng::DrawCommand::Kind::Text;
  label.text = banner_text_;
  label.font_px = strip.height * 0.45f;
  label.color = eng::Color::Hex(0xFFF6E8);
  label.box_w = static_cast<float>(strip.width);
  label.box_h = static_cast<float>(strip.height);
  const float x0 = static_cast<float>(strip.x), y0 = static_cast<float>(strip.y);
  label.corners[0] = {x0, y0};
  label.corners[1] = {x0 + label.box_w, y0};
  label.corners[2] = {x0 + label.box_w, y0 + label.box_h};
  label.corners[3] = {x0, y0 + label.box_h};
  text_->Draw(label);
}

PixelSize Video::WindowSize() const {
  if (!window_) return SurfaceSize(surface_.get());
  PixelSize out;
  SDL_GetWindowSize(window_.get(), &out.width, &out.height);
  return out;
}

// Makes frame_ the render target, creating it anew when the size changes. A failed creation still
// records the size, so it is logged once and not tried again until the size changes.
bool Video::UseFrameTexture(int width, int height) {
  PixelSize size{std::max(1, width), std::max(1, height)};
  if (size != frame_size_) {
    frame_size_ = size;
    frame_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   size.width, size.height));
    if (!frame_) {
      log_.Line(std::string("Could not make the frame texture: ") + SDL_GetError());
      return false;
    }
    SDL_SetTextureBlendMode(frame_.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(frame_.get(), SDL_ScaleModeLinear);
  }
  return frame_ && SetTarget(frame_.get());
}

bool Video::SetTarget(SDL_Texture* target) {
  ++target_switches_;
  return SDL_SetRenderTarget(renderer_.get(), target) == 0;
}

size_t Video::TextureBytes() const {
  auto pixels = [](PixelSize size) { return static_cast<size_t>(size.width) * size.height * 4; };
  size_t bytes = textures_->Bytes() + text_->Bytes();
  if (frame_) bytes += pixels(frame_size_);
  if (layers_) bytes += pixels(layers_size_);
  for (const auto& [id, entry] : pixels_) bytes += pixels({entry.width, entry.height});
  return bytes;
}

// Forgets the plan, the layer texture and the claim on the last frame together, so that the next
// frame is painted whole under the new setting.
void Video::SetLayerCache(bool on) {
  layer_cache_ = on;
  layer_plan_ = LayerPlan();
  layers_.reset();
  layers_size_ = {};
  frame_holds_last_ = false;
}

// Returns false when the frame on screen is still right; nothing is presented then, so vsync does
// not pace the caller.
bool Video::DrawIfChanged(const eng::DrawList& list) {
  // Needed on unchanged lists too: a picture that finished loading alters the frame while the
  // commands, and so the hash, stay the same.
  const bool arrived = textures_->TakeReady();
  eng::HashCommands(list, prefix_, shapes_.each);
  uint64_t hash = prefix_.back();
  // Banner and window size are not part of the list, yet a change of either must bring a new
  // Present.
  if (window_) {
    PixelSize out;
    SDL_GetRendererOutputSize(renderer_.get(), &out.width, &out.height);
    hash ^= std::hash<std::string>{}(banner_text_)*31 + static_cast<uint64_t>(banner_) * 7 +
            (static_cast<uint64_t>(out.width) << 32) + static_cast<uint64_t>(out.height) * 131;
  }
  if (!arrived && shown_hash_ == hash) return false;
  DrawFrame(list, arrived);
  Present();
  shown_hash_ = hash;
  return true;
}

// Paints without comparing or presenting; shown_hash_ stays as it is, because the window still
// shows the earlier frame.
void Video::Draw(const eng::DrawList& list) {
  const bool arrived = textures_->TakeReady();
  eng::HashCommands(list, prefix_, shapes_.each);
  DrawFrame(list, arrived);
}

void Video::DrawFrame(const eng::DrawList& list, bool pictures_arrived) {
  target_switches_ = 0;
  left_out_ = 0;
  LayerPlan::Frame plan;
  const bool caching = window_ && layer_cache_;
  if (caching) plan = layer_plan_.Next(prefix_, pictures_arrived);
  // Layers are drawn before the frame texture becomes the target, as DrawLayers redirects drawing
  // to layers_. If that fails, the plan is dropped and the default one draws the commands
  // directly.
  if (plan.rebuild && !DrawLayers(list, plan.cached)) {
    layer_plan_.Drop();
    plan = {};
  }
  cached_commands_ = plan.cached;
  shapes_.bounds.clear();
  for (const eng::DrawCommand& command : list.commands)
    shapes_.bounds.push_back(eng::CommandBounds(list, command));
  const PixelSize view{list.width, list.height};
  // A partial repaint is allowed only if frame_ is known to be right outside the damage: it holds
  // the whole last frame at this size, on the same cached layers, and no new picture has come in,
  // which the command hashes would not show. DamageBetween comes last, so damage_ is filled only
  // once the cheaper tests pass, and it may still refuse.
  const bool partial = caching && frame_holds_last_ && !pictures_arrived && !plan.rebuild &&
                       plan.cached == last_cached_ && prefix_[0] == last_header_ && view == frame_size_ &&
                       DamageBetween(last_shapes_, shapes_, plan.cached, view, !clips_exactly_, damage_);
  // Withdrawn until the painting is done: if the function returns early, the next frame is painted
  // in full.
  frame_holds_last_ = false;
  if (window_ && !UseFrameTexture(list.width, list.height)) return;
  if (!partial) {
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    if (plan.cached > 0) {
      SDL_RenderCopy(renderer_.get(), layers_.get(), nullptr, nullptr);
    } else {
      SDL_Color clear = ToSdlColor(list.clear);
      SDL_SetRenderDrawColor(renderer_.get(), clear.r, clear.g, clear.b, clear.a);
      SDL_RenderClear(renderer_.get());
    }
    DrawCommands(list, plan.cached, list.commands.size());
    drawn_counts_ = eng::CountFrame(list, plan.cached);
  } else {
    ++partial_draws_;
    drawn_counts_ = {};
    // Each area starts over from its base, because blending the commands onto the old pixels would
    // apply translucent parts twice.
    for (const PixelRect& area : damage_) {
      DrawBase(list, area, plan.cached);
      DrawCommands(list, plan.cached, list.commands.size(), &area);
      const eng::Rect within{static_cast<float>(area.x), static_cast<float>(area.y),
                             static_cast<float>(area.width), static_cast<float>(area.height)};
      const eng::FrameCounts counts = eng::CountFrame(list, plan.cached, &within);
      drawn_counts_.quads += counts.quads;
      drawn_counts_.pixels_filled += counts.pixels_filled;
    }
  }
  if (plan.rebuild) {  // every command was drawn, and the copy of the layers
    drawn_counts_ = eng::CountFrame(list);
    drawn_counts_.quads += 1;
    drawn_counts_.pixels_filled += static_cast<int64_t>(view.width) * view.height;
  }
  drawn_ = true;
  frame_holds_last_ = caching;
  last_cached_ = plan.cached;
  last_header_ = prefix_[0];
  std::swap(last_shapes_, shapes_);
  // A pixel image's texture that no draw asked for in this frame is freed, even if its command was
  // merely outside the damage or inside the cached layers; PixelsTexture creates and uploads it
  // again when needed.
  for (auto it = pixels_.begin(); it != pixels_.end();)
    it = std::exchange(it->second.used, false) ? std::next(it) : pixels_.erase(it);
}

void Video::DrawBase(const eng::DrawList& list, const PixelRect& area, size_t cached) {
  SDL_Rect rect{area.x, area.y, area.width, area.height};
  SDL_RenderSetClipRect(renderer_.get(), &rect);
  if (cached > 0) {  // 1:1, every channel as it is
    SDL_RenderCopy(renderer_.get(), layers_.get(), &rect, &rect);
    return;
  }
  // As a clear would: the colour as it is, not blended (a clear ignores the clip rectangle).
  SDL_Color clear = ToSdlColor(list.clear);
  SDL_SetRenderDrawColor(renderer_.get(), clear.r, clear.g, clear.b, clear.a);
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(renderer_.get(), &rect);
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

bool Video::DrawLayers(const eng::DrawList& list, size_t count) {
  PixelSize size{std::max(1, list.width), std::max(1, list.height)};
  if (!layers_ || size != layers_size_) {
    layers_size_ = size;
    layers_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    size.width, size.height));
    if (!layers_) {
      log_.Line(std::string("Could not make the layer texture: ") + SDL_GetError());
      return false;
    }
    // Copied 1:1 over the frame, every channel as it is: the frame looks as if drawn directly.
    SDL_SetTextureBlendMode(layers_.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(layers_.get(), SDL_ScaleModeNearest);
  }
  if (!SetTarget(layers_.get())) return false;
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  SDL_Color clear = ToSdlColor(list.clear);
  SDL_SetRenderDrawColor(renderer_.get(), clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(renderer_.get());
  // No area is passed, as shapes_.bounds is not yet filled for this list at this point.
  DrawCommands(list, 0, count);
  ++layer_builds_;
  return true;
}

void Video::DrawCommands(const eng::DrawList& list, size_t first, size_t end, const PixelRect* within) {
  std::vector<SDL_Vertex> scratch;
  for (size_t i = first; i < end; ++i) {
    const eng::DrawCommand& command = list.commands[i];
    if (within) {
      const eng::Rect& b = shapes_.bounds[i];
      // Touching edges do not overlap: with an area from x 10 to 30, a command whose bounds start
      // at 30 is skipped.
      if (b.x >= within->x + within->width || b.x + b.w <= within->x || b.y >= within->y + within->height ||
          b.y + b.h <= within->y)
        continue;
    }
    SetClip(command.clip, within);
    if (command.kind == eng::DrawCommand::Kind::Triangles)
      DrawTriangles(list, command, scratch);
    else
      text_->Draw(command);
  }
  // Lifted so that the copies and fills that follow are not cut by the last command's clip.
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
}

// Textures are kept by image.id and uploaded only when image.version differs, so whoever changes
// the pixels has to change the version too. Returns nullptr if rgba is shorter than width x height
// x 4 bytes, which SDL_UpdateTexture would read past.
SDL_Texture* Video::PixelsTexture(const eng::PixelImage& image) {
  if (image.Empty() || image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4)
    return nullptr;
  PixelsEntry& entry = pixels_[image.id];
  entry.used = true;
  if (!entry.texture || entry.width != image.width || entry.height != image.height) {
    entry.texture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                          SDL_TEXTUREACCESS_STREAMING, image.width, image.height));
    if (!entry.texture) return nullptr;
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    entry.width = image.width;
    entry.height = image.height;
    // Set to differ from the current version: a fresh texture has no content yet, so the upload
    // below must run.
    entry.version = image.version - 1;
  }
  if (entry.version != image.version) {
    SDL_UpdateTexture(entry.texture.get(), nullptr, image.rgba.data(), image.width * 4);
    entry.version = image.version;
  }
  return entry.texture.get();
}

// Draws from an in-memory image, a picture file or, with neither, plain vertex colours. A command
// whose texture is not available is left out whole; only pictures the cache cannot give are
// counted in left_out_.
void Video::DrawTriangles(const eng::DrawList& list, const eng::DrawCommand& command,
                          std::vector<SDL_Vertex>& scratch) {
  SDL_Texture* texture = nullptr;
  if (command.pixels) {
    texture = PixelsTexture(*command.pixels);
    if (!texture) return;
  } else if (command.texture != eng::kNoTexture) {
    if (!list.texture_paths || command.texture < 0 ||
        static_cast<size_t>(command.texture) >= list.texture_paths->size())
      return;
    texture = textures_->Get((*list.texture_paths)[command.texture], command.raster_w, command.raster_h);
    if (!texture) {  // still loading, or failed (logged once)
      ++left_out_;
      return;
    }
  }
  // Each command gets its own vertices: SDL checks (and refuses) every vertex it is handed, and
  // has no repeating textures, so uvs are clamped to 0..1.
  scratch.clear();
  // Clamped to the indices there are, and whole triangles only: with seven indices, the seventh is
  // ignored.
  size_t end = std::min<size_t>(list.indices.size(), size_t{command.first_index} + command.index_count);
  for (size_t i = command.first_index; i + 3 <= end; i += 3)
    for (size_t k = i; k < i + 3; ++k) {
      uint32_t index = list.indices[k];
      // Nothing has reached SDL yet, so one bad index drops the whole command.
      if (index >= list.vertices.size()) return;
      const eng::DrawVertex& v = list.vertices[index];
      scratch.push_back(
          {{v.pos.x, v.pos.y}, ToSdlColor(v.color), {eng::Clamp01(v.uv.x), eng::Clamp01(v.uv.y)}});
    }
  if (!scratch.empty())
    SDL_RenderGeometry(renderer_.get(), texture, scratch.data(), static_cast<int>(scratch.size()), nullptr,
                       0);
}

// A negative clip width means the command has no clip of its own; within, the area being
// repainted, narrows the result further.
void Video::SetClip(const eng::Rect& clip, const PixelRect* within) {
  if (clip.w < 0 && !within) {
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    return;
  }
  int x0 = 0, y0 = 0, x1 = frame_size_.width, y1 = frame_size_.height;
  if (!window_) x1 = surface_->w, y1 = surface_->h;
  if (clip.w >= 0) {
    // Edges are rounded, not sizes, so that neighbouring clips share a border: x 10.4 and width
    // 10.2 give edges 10 and 21, and a neighbour from 20.6 also starts at 21.
    x0 = static_cast<int>(std::lround(clip.x)), y0 = static_cast<int>(std::lround(clip.y));
    x1 = static_cast<int>(std::lround(clip.x + clip.w)), y1 = static_cast<int>(std::lround(clip.y + clip.h));
  }
  if (within) {
    x0 = std::max(x0, within->x), y0 = std::max(y0, within->y);
    x1 = std::min(x1, within->x + within->width), y1 = std::min(y1, within->y + within->height);
  }
  SDL_Rect rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  SDL_RenderSetClipRect(renderer_.get(), &rect);
}

// SDL does not promise that the back buffer survives a present, so bars, frame and banner are all
// put down again each time; frame_ is what carries the picture over.
void Video::Present() {
  if (window_) {
    SetTarget(nullptr);
    SDL_SetRenderDrawColor(renderer_.get(), kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
    PixelSize out;
    SDL_GetRendererOutputSize(renderer_.get(), &out.width, &out.height);
    const PixelRect view = ViewRect(out, banner_);
    if (frame_ && drawn_) {
      // The frame covers the view opaquely: only the bars need their colour, not the whole window.
      for (const PixelRect& bar : BarRects(out, view)) {
        SDL_Rect rect{bar.x, bar.y, bar.width, bar.height};
        SDL_RenderFillRect(renderer_.get(), &rect);
      }
      SDL_Rect dst{view.x, view.y, view.width, view.height};
      SDL_RenderCopy(renderer_.get(), frame_.get(), nullptr, &dst);
      DrawBanner(out);
    } else {
      SDL_RenderClear(renderer_.get());
    }
  }
  SDL_RenderPresent(renderer_.get());
  ++presented_;
}

int Video::FittedFontPx(const eng::DrawCommand& text) {
  return text_ ? text_->FittedFontPx(text) : 0;
}

// Gives an empty Pixels if nothing was drawn or the read fails. In a window it reads the frame
// alone, at the list's size, without bars or banner.
Pixels Video::Capture() {
  if (!drawn_ || (window_ && !frame_)) return {};
  // In a window the frame texture still holds the last frame, whatever Present did since.
  if (window_) SDL_SetRenderTarget(renderer_.get(), frame_.get());
  PixelSize size = window_ ? frame_size_ : SurfaceSize(surface_.get());
  Pixels pixels{size.width, size.height,
                std::vector<uint8_t>(static_cast<size_t>(size.width) * size.height * 4)};
  int read = SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(),
                                  size.width * 4);
  // Undone before the result is checked, so that a failed read also leaves the window as target.
  if (window_) SDL_SetRenderTarget(renderer_.get(), nullptr);
  if (read != 0) {
    log_.Line(std::string("Could not read the frame: ") + SDL_GetError());
    return {};
  }
  return pixels;
}

bool Video::SavePng(const std::string& path) {
  Pixels pixels = Capture();
  if (pixels.Empty()) return false;
  if (plat::SavePng(pixels, path)) return true;
  log_.Line("Could not save " + path + ": " + SDL_GetError());
  return false;
}

void Video::Minimize() {
  if (window_) SDL_MinimizeWindow(window_.get());
}

void Video::SetTitle(const std::string& title) {
  if (window_) SDL_SetWindowTitle(window_.get(), title.c_str());
}

void Video::SetFrameBudget(double milliseconds) {
  textures_->SetFrameBudget(milliseconds);
}

void Video::SetSynchronous(bool synchronous) {
  textures_->SetSynchronous(synchronous);
}

// Only starts the loads, unless synchronous; the textures turn up in a later TakeReady. A
// prefetched picture that was never drawn counts as drawn longest ago, so it is among the first to
// go over the byte budget.
void Video::Prefetch(const std::vector<TextureRequest>& requests) {
  for (const TextureRequest& r : requests) textures_->Request(r.path, r.raster_w, r.raster_h);
}

}  // namespace plat
