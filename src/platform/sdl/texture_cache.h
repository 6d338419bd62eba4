// The pictures of the draw list as textures. SVGs are rasterised at the size they are drawn, rounded
// up to a size bucket, and again only when drawn clearly larger; PNGs load at their own size.
// Worker threads read and rasterise; the main thread turns finished surfaces into textures. The
// textures stay across scenes (the way back to the house finds them) within a byte budget: over it,
// those drawn longest ago go, never one drawn in the last frame.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/services.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/sdl_handles.h"

namespace plat {

inline constexpr int kMaxRasterSize = 2048;  // pixels, either side
// Bytes of textures kept, at 540 x 960: the house holds about 9 MiB, a mini-game a few more.
inline constexpr size_t kTextureByteBudget = size_t{48} << 20;

// The raster size for `px` asked pixels: the next of 16, 20, 24, 28, 32, 40, ... (four steps an
// octave, so at most 25% over), capped at kMaxRasterSize. 0 or less: 0 (the picture's own size).
int RasterBucket(int px);

class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, const eng::AssetSource& assets, eng::Log& log,
               size_t byte_budget = kTextureByteBudget);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Loads every texture at once, on the calling thread (screenshots, tests).
  void SetSynchronous(bool synchronous) { synchronous_ = synchronous; }
  // Without threads (the browser): pictures are rasterised on the calling thread in TakeReady, the
  // oldest first, until `milliseconds` of the frame are spent (at least one a frame), so a screen
  // of new pictures fills in over a few frames while every frame stays short. 0: worker threads.
  void SetFrameBudget(double milliseconds) { frame_budget_ms_ = milliseconds; }
  // Turns the rasters the workers finished into textures; true when there were any. Call at the
  // start of a frame: over the budget, it drops the textures drawn longest ago.
  bool TakeReady();
  // Starts loading `path` for drawing at about raster_w x raster_h pixels, unless a big enough
  // texture is there or on its way.
  void Request(const std::string& path, int raster_w, int raster_h);
  // Request, then the best texture there is, or nullptr while none is ready (or the file failed).
  SDL_Texture* Get(const std::string& path, int raster_w, int raster_h);
  // The pixel size of the texture held for `path` (zero when none).
  PixelSize TextureSize(const std::string& path) const;
  // Bytes of the textures held (4 a pixel).
  size_t Bytes() const { return bytes_; }

 private:
  struct Job {
    std::string path;
    int width = 0, height = 0;  // bucketed size asked for; 0 x 0: the picture's own size
  };
  struct Raster {
    Job job;
    SurfacePtr surface;  // null when it failed
    std::string error;
  };
  struct Entry {
    TexturePtr texture;
    int texture_w = 0, texture_h = 0;  // the job size the texture was made for
    int asked_w = 0, asked_h = 0;      // the largest job size started
    bool started = false;
    bool failed = false;
    uint64_t last_frame = 0;  // the frame it was last asked for in
  };

  static Raster Rasterise(const eng::AssetSource& assets, Job job);
  void Finish(Raster raster);
  void KeepToBudget();
  void StartWorkers();
  void WorkerLoop();

  SDL_Renderer* renderer_;
  const eng::AssetSource& assets_;
  eng::Log& log_;
  bool synchronous_ = false;
  size_t byte_budget_;
  size_t bytes_ = 0;
  uint64_t frame_ = 1;  // counts TakeReady calls
  double frame_budget_ms_ = 0;
  std::deque<Job> waiting_;  // with a frame budget: the jobs not yet rasterised
  std::unordered_map<std::string, Entry> entries_;

  std::mutex mutex_;  // guards jobs_, done_ and stopping_
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  std::vector<Raster> done_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace plat
