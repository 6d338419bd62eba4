// Pictures as textures: size buckets, rasterising at the drawn size, background loading, failures.
#include <SDL.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/platform_support.h"
#include "platform/sdl/texture_cache.h"

namespace {

using plat::PixelSize;
using plat::RasterBucket;

TEST(RasterBucket, RoundsUpByAtMostAQuarterAndCaps) {
  EXPECT_EQ(RasterBucket(0), 0);
  EXPECT_EQ(RasterBucket(-5), 0);
  EXPECT_EQ(RasterBucket(1), 16);
  EXPECT_EQ(RasterBucket(16), 16);
  EXPECT_EQ(RasterBucket(17), 20);
  EXPECT_EQ(RasterBucket(57), 64);
  EXPECT_EQ(RasterBucket(1025), 1280);
  EXPECT_EQ(RasterBucket(100000), plat::kMaxRasterSize);
  for (int px = 1; px <= plat::kMaxRasterSize; ++px) {
    int b = RasterBucket(px);
    ASSERT_GE(b, px);
    ASSERT_LE(b, std::max(16, px + px / 4));
    ASSERT_LE(b, RasterBucket(px + 1));
  }
}

// A texture cache on a software renderer, over the test assets.
class Textures : public ::testing::Test {
 protected:
  void SetUp() override {
    assets.overrides[test::kTestSprite] = test::ReadTestData("golden_sprite.svg");  // 120 x 80
    assets.overrides["broken.svg"] = "<svg this is not";
    assets.overrides["broken.png"] = "\x89PNG but no more";
    surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    cache = std::make_unique<plat::TextureCache>(renderer, assets, log);
  }
  void TearDown() override {
    cache.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  // Waits for the workers until `path` has a texture (or a failure was logged).
  SDL_Texture* AwaitTexture(const std::string& path, int w, int h) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
      cache->TakeReady();
      SDL_Texture* t = cache->Get(path, w, h);
      if (t || !log.lines.empty() || std::chrono::steady_clock::now() > until) return t;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  int LinesAbout(const std::string& path) const {
    int n = 0;
    for (const std::string& line : log.lines) n += line.find(path) != std::string::npos;
    return n;
  }

  test::TestAssets assets;
  test::MemoryLog log;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<plat::TextureCache> cache;
};

TEST_F(Textures, RasterisesAtTheDrawnSizeAndOnlyAgainWhenClearlyLarger) {
  cache->SetSynchronous(true);
  const std::string sprite = test::kTestSprite;
  struct Step {
    int w, h;
    PixelSize expected;
  };
  const Step steps[] = {
      {50, 30, {56, 38}},          // buckets 56 x 32; covering both, the 3:2 picture comes out 56 x 38
      {54, 32, {56, 38}},          // within the buckets already asked: no new raster
      {40, 20, {56, 38}},          // smaller: the texture there serves
      {100, 30, {112, 75}},        // wider: 112 wide
      {60, 120, {192, 128}},       // taller: the larger of the asked sizes, on each side
      {9000, 9000, {2048, 1366}},  // capped on the longer side
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << s.w << " x " << s.h);
    EXPECT_NE(cache->Get(sprite, s.w, s.h), nullptr);
    EXPECT_EQ(cache->TextureSize(sprite), s.expected);
  }
}

TEST_F(Textures, LoadsInTheBackground) {
  EXPECT_EQ(cache->Get(test::kTestSprite, 100, 100), nullptr);  // not ready in the same frame
  SDL_Texture* t = AwaitTexture(test::kTestSprite, 100, 100);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(cache->TextureSize(test::kTestSprite), (PixelSize{168, 112}));  // buckets 112 x 112
}

// Over the budget, the textures drawn longest ago go; one drawn in the last frame stays, and one
// asked for again loads again.
TEST_F(Textures, KeepsToItsByteBudgetDroppingThoseDrawnLongestAgo) {
  const std::string a = "a.svg", b = "b.svg", c = "c.svg";
  for (const std::string& path : {a, b, c}) assets.overrides[path] = assets.overrides[test::kTestSprite];
  const size_t one = 112 * 75 * 4;  // each, asked at 100 x 60
  cache = std::make_unique<plat::TextureCache>(renderer, assets, log, 2 * one);
  cache->SetSynchronous(true);
  auto frame = [&](std::initializer_list<std::string> drawn) {
    cache->TakeReady();
    for (const std::string& path : drawn) ASSERT_NE(cache->Get(path, 100, 60), nullptr) << path;
  };
  frame({a});
  frame({b});
  frame({c});
  EXPECT_EQ(cache->Bytes(), 3 * one);  // over, until the next frame starts
  frame({c});
  EXPECT_EQ(cache->Bytes(), 2 * one);
  EXPECT_EQ(cache->TextureSize(a), (PixelSize{}));  // drawn longest ago
  EXPECT_EQ(cache->TextureSize(b), (PixelSize{112, 75}));
  frame({a, b, c});  // all three in one frame: kept, though over
  frame({a, b, c});
  EXPECT_EQ(cache->Bytes(), 3 * one);
}

TEST_F(Textures, WithAFrameBudgetPicturesFillInOverFramesOnTheCallingThread) {
  // The browser's way: no worker threads; each TakeReady rasterises at least one waiting picture.
  cache->SetFrameBudget(0.001);
  const std::vector<std::string> paths = {"a.svg", "b.svg", "c.svg", "d.svg"};
  for (const std::string& p : paths) assets.overrides[p] = test::ReadTestData("golden_sprite.svg");
  for (const std::string& p : paths) EXPECT_EQ(cache->Get(p, 60, 40), nullptr);  // queued, not drawn yet
  int frames = 0;
  auto ready = [&] {
    return std::count_if(paths.begin(), paths.end(), [&](auto& p) { return cache->Get(p, 60, 40); });
  };
  while (ready() < 4 && frames < 10) {
    EXPECT_TRUE(cache->TakeReady());
    ++frames;
  }
  EXPECT_EQ(ready(), 4);
  EXPECT_GE(frames, 2) << "a budget of a microsecond takes one picture a frame";
  // A screenshot wants everything at once: what still waits is rasterised at the frame's start.
  for (const char* p : {"e.svg", "f.svg"}) {
    assets.overrides[p] = test::ReadTestData("golden_sprite.svg");
    EXPECT_EQ(cache->Get(p, 60, 40), nullptr);
  }
  cache->SetSynchronous(true);
  EXPECT_TRUE(cache->TakeReady());  // so the frame knows pictures arrived
  EXPECT_NE(cache->Get("e.svg", 60, 40), nullptr);
  EXPECT_NE(cache->Get("f.svg", 60, 40), nullptr);
}

TEST_F(Textures, BitmapsKeepTheirOwnSize) {
  plat::Pixels red{5, 3, std::vector<uint8_t>(5 * 3 * 4, 255)};
  test::TempDir dir;
  ASSERT_TRUE(plat::SavePng(red, dir.file("red.png")));
  std::ifstream in(dir.file("red.png"), std::ios::binary);
  assets.overrides["red.png"] = std::string(std::istreambuf_iterator<char>(in), {});
  cache->SetSynchronous(true);
  EXPECT_NE(cache->Get("red.png", 300, 300), nullptr);
  EXPECT_EQ(cache->TextureSize("red.png"), (PixelSize{5, 3}));
}

TEST_F(Textures, AFailedFileIsLoggedOnceAndNeverRetried) {
  for (bool synchronous : {true, false}) {
    for (const char* path : {"art/no_such_picture.svg", "broken.svg", "broken.png"}) {
      SCOPED_TRACE(testing::Message() << path << (synchronous ? " at once" : " in the background"));
      cache = std::make_unique<plat::TextureCache>(renderer, assets, log);
      cache->SetSynchronous(synchronous);
      log.lines.clear();
      EXPECT_EQ(AwaitTexture(path, 40, 40), nullptr);
      for (int frame = 0; frame < 5; ++frame) {
        cache->TakeReady();
        EXPECT_EQ(cache->Get(path, 400 + frame * 200, 400), nullptr);  // larger asks do not retry
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      cache->TakeReady();
      EXPECT_EQ(LinesAbout(path), 1);
    }
  }
}

}  // namespace
