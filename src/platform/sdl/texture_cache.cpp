#include "platform/sdl/texture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/render/image_info.h"

namespace plat {
namespace {

bool IsSvg(const std::string& path) {
  return path.size() >= 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
}

// An SVG rasterised so that it covers width x height (it keeps its aspect, so one side may come
// out larger than asked; 0 leaves a side free), its longer side at most kMaxRasterSize.
SDL_Surface* RasteriseSvg(const std::string& path, const std::string& bytes, int width, int height) {
  // Without a size the engine cannot place it either; and SDL_image leaks on such files.
  std::optional<eng::ImageInfo> info = eng::ReadImageInfo(path, bytes);
  if (!info) {
    SDL_SetError("not an SVG with a size");
    return nullptr;
  }
  float scale = width > 0 || height > 0 ? std::max(width / info->size.x, height / info->size.y) : 1.0f;
  scale = std::min(scale, kMaxRasterSize / std::max(info->size.x, info->size.y));
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // Width alone: SDL_image derives the height from the picture's aspect.
  SDL_Surface* surface =
      IMG_LoadSizedSVG_RW(rw, std::max(1, static_cast<int>(std::ceil(info->size.x * scale))), 0);
  SDL_RWclose(rw);
  return surface;
}

// Bytes of a texture, 4 a pixel.
size_t TextureBytes(SDL_Texture* texture) {
  int w = 0, h = 0;
  if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  return static_cast<size_t>(w) * h * 4;
}

}  // namespace

int RasterBucket(int px) {
  if (px <= 0) return 0;
  for (int octave = 16; octave < kMaxRasterSize; octave *= 2)
    for (int quarter = 4; quarter < 8; ++quarter)
      if (int size = octave * quarter / 4; size >= px) return size;
  return kMaxRasterSize;
}

TextureCache::TextureCache(SDL_Renderer* renderer, const eng::AssetSource& assets, eng::Log& log,
                           size_t byte_budget)
    : renderer_(renderer), assets_(assets), log_(log), byte_budget_(byte_budget) {}

TextureCache::~TextureCache() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

void TextureCache::Request(const std::string& path, int raster_w, int raster_h) {
  Entry& e = entries_[path];
  if (e.failed) return;
  // Bitmaps have one size; an SVG is asked for per axis, the larger of what was asked so far.
  int w = IsSvg(path) ? RasterBucket(raster_w) : 0, h = IsSvg(path) ? RasterBucket(raster_h) : 0;
  if (e.started && w <= e.asked_w && h <= e.asked_h) return;
  e.started = true;
  e.asked_w = std::max(e.asked_w, w);
  e.asked_h = std::max(e.asked_h, h);
  Job job{path, e.asked_w, e.asked_h};
  if (synchronous_) {
    Finish(Rasterise(assets_, std::move(job)));
    return;
  }
  if (frame_budget_ms_ > 0) {
    waiting_.push_back(std::move(job));
    return;
  }
  if (workers_.empty()) StartWorkers();
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

SDL_Texture* TextureCache::Get(const std::string& path, int raster_w, int raster_h) {
  Request(path, raster_w, raster_h);
  Entry& e = entries_[path];
  e.last_frame = frame_;
  return e.texture.get();
}

PixelSize TextureCache::TextureSize(const std::string& path) const {
  auto it = entries_.find(path);
  PixelSize size;
  if (it != entries_.end() && it->second.texture)
    SDL_QueryTexture(it->second.texture.get(), nullptr, nullptr, &size.width, &size.height);
  return size;
}

bool TextureCache::TakeReady() {
  std::vector<Raster> ready;
  {
    std::lock_guard lock(mutex_);
    ready.swap(done_);
  }
  for (Raster& r : ready) Finish(std::move(r));
  bool any = !ready.empty();
  const uint64_t start = SDL_GetPerformanceCounter();
  const double ticks_per_ms = SDL_GetPerformanceFrequency() / 1000.0;
  // Synchronous (a screenshot): everything still waiting, now.
  while (!waiting_.empty() &&
         (synchronous_ || !any || (SDL_GetPerformanceCounter() - start) < frame_budget_ms_ * ticks_per_ms)) {
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    Finish(Rasterise(assets_, std::move(job)));
    any = true;
  }
  KeepToBudget();
  ++frame_;
  return any;
}

void TextureCache::KeepToBudget() {
  if (bytes_ <= byte_budget_) return;
  std::vector<std::pair<uint64_t, Entry*>> held;
  for (auto& [path, e] : entries_)
    if (e.texture && e.last_frame + 1 < frame_) held.push_back({e.last_frame, &e});
  std::sort(held.begin(), held.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [frame, e] : held) {
    if (bytes_ <= byte_budget_) break;
    bytes_ -= TextureBytes(e->texture.get());
    *e = Entry{};  // asked for again, it loads again
  }
}

TextureCache::Raster TextureCache::Rasterise(const eng::AssetSource& assets, Job job) {
  Raster out{std::move(job), nullptr, {}};
  std::optional<std::string> bytes = assets.Read(out.job.path);
  if (!bytes) {
    out.error = "no such file";
    return out;
  }
  if (IsSvg(out.job.path)) {
    out.surface.reset(RasteriseSvg(out.job.path, *bytes, out.job.width, out.job.height));
  } else {
    out.surface.reset(IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1));
  }
  if (!out.surface) out.error = SDL_GetError();
  return out;
}

void TextureCache::Finish(Raster raster) {
  Entry& e = entries_[raster.job.path];
  if (e.failed) return;
  // A smaller raster finishing after a larger one is of no use.
  if (raster.surface && e.texture && raster.job.width <= e.texture_w && raster.job.height <= e.texture_h)
    return;
  TexturePtr texture;
  if (raster.surface) {
    texture.reset(SDL_CreateTextureFromSurface(renderer_, raster.surface.get()));
    if (!texture) raster.error = SDL_GetError();
  }
  if (!texture) {
    e.failed = true;
    bytes_ -= TextureBytes(e.texture.get());
    e.texture.reset();
    log_.Line("Could not load picture " + raster.job.path + ": " + raster.error);
    return;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  bytes_ -= TextureBytes(e.texture.get());
  bytes_ += TextureBytes(texture.get());
  e.texture = std::move(texture);
  e.texture_w = raster.job.width;
  e.texture_h = raster.job.height;
}

void TextureCache::StartWorkers() {
  unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
  for (unsigned i = 0; i < count; ++i) workers_.emplace_back([this] { WorkerLoop(); });
}

void TextureCache::WorkerLoop() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) break;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    Raster raster = Rasterise(assets_, std::move(job));
    std::lock_guard lock(mutex_);
    done_.push_back(std::move(raster));
  }
  SDL_TLSCleanup();  // SDL's error text of this thread: SDL frees it only for its own threads
}

}  // namespace plat
