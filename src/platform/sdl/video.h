// The screen: a resizable window with the 9:16 game view letterboxed in it, or a headless software
// renderer on a surface for screenshots. Draws the engine's draw lists.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/frame_stats.h"
#include "engine/services.h"
#include "platform/sdl/damage.h"
#include "platform/sdl/layer_plan.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/pixels.h"
#include "platform/sdl/sdl_handles.h"

struct SDL_Vertex;

namespace plat {

class TextureCache;
class TextRenderer;

struct TextureRequest {
  std::string path;                // under assets/
  int raster_w = 0, raster_h = 0;  // pixels it will be drawn at; 0: the picture's own size
};

// `assets` and `log` must outlive the Video: worker threads read pictures through `assets`.
class Video {
 public:
  // Null (and a line in the log) when no window can be made. Width and height are in window
  // points; the view is drawn at the window's real pixel size (high-DPI screens).
  static std::unique_ptr<Video> OpenWindow(const eng::AssetSource& assets, eng::Log& log,
                                           const std::string& title, int width = 540, int height = 960);
  // A view of exactly width x height pixels, drawn in software.
  static std::unique_ptr<Video> OpenHeadless(const eng::AssetSource& assets, eng::Log& log, int width,
                                             int height);
  ~Video();
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;

  // The game view in real pixels: hand it to Engine::SetViewSize.
  PixelSize ViewSize() const;
  // The window in points, the unit of mouse events (headless: the view).
  PixelSize WindowSize() const;

  // Clears to list.clear and draws every command in order. Pictures still loading are skipped.
  void Draw(const eng::DrawList& list);
  void Present();
  // Draws and presents, unless nothing would change on screen: the list hashes as the last one
  // shown, no picture arrived since, the window and its strip are as they were. True when drawn.
  bool DrawIfChanged(const eng::DrawList& list);
  // The window's picture was lost (exposed, resized): the next DrawIfChanged draws, its layers anew.
  void Invalidate() {
    shown_hash_.reset();
    layer_plan_.Drop();
    frame_holds_last_ = false;
  }
  uint64_t FramesPresented() const { return presented_; }
  // Render-target changes in the last Draw and Present.
  int TargetSwitches() const { return target_switches_; }
  // What the last Draw filled into the view: a cached base counts as one quad over the view.
  const eng::FrameCounts& DrawnCounts() const { return drawn_counts_; }

  // Window: the list's still layers (see LayerPlan) are drawn once into a texture, and a frame
  // redraws only the rectangles where its commands changed (see DamageBetween), each from a copy of
  // those layers; a frame that changed all over is drawn whole, from the copy. The picture is the
  // same either way. On unless PET_LAYER_CACHE=0.
  void SetLayerCache(bool on);
  int LayerCacheBuilds() const { return layer_builds_; }
  int PartialDraws() const { return partial_draws_; }  // frames that drew only where they changed
  // Pictures the last Draw left out: still loading (or failed to load).
  int PicturesLeftOut() const { return left_out_; }
  // Bytes of every texture held: pictures, texts, the frame and the cached layers (4 a pixel).
  size_t TextureBytes() const;
  size_t CachedCommands() const { return cached_commands_; }
  // The last drawn frame (empty before the first Draw), and the same as a PNG file.
  Pixels Capture();
  bool SavePng(const std::string& path);
  // The font size (pixels) a text command is drawn at once shrunk to fit its box.
  int FittedFontPx(const eng::DrawCommand& text);

  void Minimize();
  void SetTitle(const std::string& title);
  bool IsHeadless() const { return !window_; }
  // The host's strip beside the view (window only): `text` on a dark band at the top or the bottom;
  // the view keeps to the rest of the window.
  void SetBanner(BannerPlace place, const std::string& text);
  BannerPlace Banner() const { return banner_; }
  // The SDL renderer drawing the view ("software", "opengl", ...).
  std::string RendererName() const;

  // Every picture loads at once inside Draw instead of in the background.
  void SetSynchronous(bool synchronous);
  // See TextureCache::SetFrameBudget.
  void SetFrameBudget(double milliseconds);
  // Starts loading pictures before they are first drawn.
  void Prefetch(const std::vector<TextureRequest>& requests);

 private:
  Video(const eng::AssetSource& assets, eng::Log& log, uint32_t subsystems);
  void StartDrawing();  // the renderer exists: caches and image decoders
  bool UseFrameTexture(int width, int height);
  void DrawFrame(const eng::DrawList& list, bool pictures_arrived);  // prefix_, shapes_ hold its hashes
  // Draws the first `count` commands into the layer texture; false when it cannot be made.
  bool DrawLayers(const eng::DrawList& list, size_t count);
  // Commands [first, end); with `within`, only those reaching into it, cut to it.
  void DrawCommands(const eng::DrawList& list, size_t first, size_t end, const PixelRect* within = nullptr);
  // What lies under the commands in `area`: the cached layers, or the clear.
  void DrawBase(const eng::DrawList& list, const PixelRect& area, size_t cached);
  bool SetTarget(SDL_Texture* target);  // counted in target_switches_
  void DrawTriangles(const eng::DrawList& list, const eng::DrawCommand& command,
                     std::vector<SDL_Vertex>& scratch);
  void SetClip(const eng::Rect& clip, const PixelRect* within = nullptr);
  void DrawBanner(PixelSize out);  // the host's strip, over the window
  // The texture of a picture made at run time, uploaded again when its version moved.
  SDL_Texture* PixelsTexture(const eng::PixelImage& image);

  const eng::AssetSource& assets_;
  eng::Log& log_;
  SdlSubsystems subsystems_;  // before every SDL object: it outlives them
  WindowPtr window_;
  SurfacePtr surface_;  // headless: the view itself
  RendererPtr renderer_;
  TexturePtr frame_;  // window: the view is drawn here, then letterboxed by Present
  BannerPlace banner_ = BannerPlace::None;
  std::string banner_text_;
  PixelSize frame_size_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<TextRenderer> text_;
  struct PixelsEntry {
    TexturePtr texture;
    int width = 0, height = 0;
    uint64_t version = 0;
    bool used = false;  // drawn in the last frame; the others are dropped
  };
  std::unordered_map<uint64_t, PixelsEntry> pixels_;  // by PixelImage::id
  bool drawn_ = false;
  std::optional<uint64_t> shown_hash_;  // of the list, the strip and the window size last presented
  uint64_t presented_ = 0;
  int target_switches_ = 0;
  eng::FrameCounts drawn_counts_;
  std::vector<uint64_t> prefix_;  // eng::HashCommands of the list being drawn
  CommandShapes shapes_, last_shapes_;
  // The frame texture holds the list of last_shapes_ drawn over last_cached_ layers.
  bool frame_holds_last_ = false;
  size_t last_cached_ = 0;
  uint64_t last_header_ = 0;
  std::vector<PixelRect> damage_;
  bool clips_exactly_ = false;  // a picture cut by the clip rectangle keeps its pixels inside it
  bool layer_cache_ = true;
  LayerPlan layer_plan_;
  TexturePtr layers_;  // the cached still layers, at the view's size
  PixelSize layers_size_;
  size_t cached_commands_ = 0;
  int layer_builds_ = 0;
  int partial_draws_ = 0;
  int left_out_ = 0;
};

}  // namespace plat
