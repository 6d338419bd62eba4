// The window's layer cache and its partial redraws change nothing on screen: the house drawn with
// them and drawn whole every frame, compared frame by frame through a table of changes to the room's
// still layers, the pet and the view.
// Pixel-identical on the software renderer (SDL's dummy driver); on an accelerated one (run under
// Xvfb by ctest) within kAcceleratedTolerance of a channel.
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "character/character_controll.h"
#include "content/scene_fixture.h"
#include "house/room_manager.h"
#include "localization/text_manager.h"
#include "platform/sdl/video.h"
#include "services/change_items_scriptable.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr int kAcceleratedTolerance = 2;  // of 255, per channel: a GPU may round a copied texel

struct Change {
  const char* name;
  std::function<void()> make;
  int frames;  // stepped and compared after the change
};

class LayerCache : public scene_test::SceneTest {
 protected:
  std::unique_ptr<plat::Video> Open(bool cache) {
    auto video = plat::Video::OpenWindow(assets, log, cache ? "cached" : "direct", kWidth, kHeight);
    if (!video) return video;
    video->SetSynchronous(true);
    video->SetLayerCache(cache);
    return video;
  }

  // The largest difference of a channel between the two views' last frames.
  static int WorstDifference(plat::Video& a, plat::Video& b) {
    const plat::Pixels pa = a.Capture(), pb = b.Capture();
    if (pa.width != pb.width || pa.height != pb.height || pa.Empty()) return 256;
    int worst = 0;
    for (size_t i = 0; i < pa.rgba.size(); ++i) worst = std::max(worst, std::abs(pa.rgba[i] - pb.rgba[i]));
    return worst;
  }

  void RunTable() {
    auto cached = Open(true), direct = Open(false);
    ASSERT_TRUE(cached && direct);
    const int tolerance = cached->RendererName() == "software" ? 0 : kAcceleratedTolerance;
    E().SetViewSize(cached->ViewSize().width, cached->ViewSize().height);
    StartHouse();
    const Change changes[] = {
        {"furniture bought",
         [] {
           ChangeItemsScriptable::BuyIt(0, 0, 1);
           ChangeItemsScriptable::Select(0, 0, 1);
           RoomManager::instance->RefreshAll();
         },
         8},
        {"a picture on the wall",
         [] {
           ChangeItemsScriptable::BuyIt(0, 3, 1);
           ChangeItemsScriptable::Select(0, 3, 1);
           RoomManager::instance->RefreshAll();
         },
         8},
        {"dirt", [] { RoomManager::instance->Main->DirtyTex(0); }, 8},
        {"a language change", [] { TextManager::SetLanguage("local_de"); }, 8},
        {"a room change, mid-slide", [this] { Tap("BedroomButton"); }, 40},
        {"the light switch and the night", [this] { Tap("LightSwitch"); }, 30},
        {"the light back on", [this] { Tap("LightSwitch"); }, 30},
        {"a window resize", [this] { E().SetViewSize(450, 800); }, 8},
    };
    int compared_cached = 0, compared_partial = 0;
    for (const Change& change : changes) {
      Step(10);  // the still layers settle into the cache
      cached->Draw(E().LastDrawList());
      const plat::Pixels before = cached->Capture();
      change.make();
      for (int frame = 0; frame < change.frames; ++frame) {
        Step();
        const int partial_before = cached->PartialDraws();
        cached->Draw(E().LastDrawList());
        direct->Draw(E().LastDrawList());
        ASSERT_EQ(direct->CachedCommands(), 0u);
        if (frame % 3 != 0 && frame + 1 != change.frames) continue;
        compared_cached += cached->CachedCommands() > 0;
        compared_partial += cached->PartialDraws() != partial_before;
        ASSERT_LE(WorstDifference(*cached, *direct), tolerance)
            << change.name << ", frame " << frame << " after it, renderer " << cached->RendererName();
      }
      EXPECT_GT(cached->CachedCommands(), 0u) << change.name << ": the layers settle again";
      EXPECT_NE(cached->Capture().rgba, before.rgba) << change.name << " shows";
    }
    EXPECT_GE(cached->LayerCacheBuilds(), static_cast<int>(std::size(changes)));
    EXPECT_GT(compared_cached, 20);   // most frames compared came from the cache
    EXPECT_GT(compared_partial, 15);  // and drew only where they changed
    EXPECT_EQ(direct->PartialDraws(), 0);
  }
};

TEST_F(LayerCache, TheHouseLooksTheSameWithAndWithoutIt) {
  RunTable();
}

// The same in a real window, when ctest runs it under Xvfb on the accelerated renderer.
TEST_F(LayerCache, TheHouseLooksTheSameWithAndWithoutItInAnAcceleratedWindow) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  setenv("SDL_VIDEODRIVER", "x11", 1);
  RunTable();
}

}  // namespace
