// The window draws a frame only when its picture would change: the draw list, a picture that
// arrived, the strip, a lost window.
#include <SDL.h>

#include "engine/render/renderer.h"
#include "platform/platform_support.h"
#include "platform/sdl/video.h"

namespace {

class FrameSkip : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    assets.overrides[test::kTestSprite] = test::ReadTestData("golden_sprite.svg");
    video = plat::Video::OpenWindow(assets, log, "skip", 540, 960);
    ASSERT_TRUE(video);
    auto view = video->ViewSize();
    E().SetViewSize(view.width, view.height);
    test::BuildPreviewScene(E(), test::kTestSprite);
    Step();
  }
  void TearDown() override {
    video.reset();
    EngineTest::TearDown();
  }
  std::unique_ptr<plat::Video> video;
};

TEST_F(FrameSkip, AFrameIsDrawnOnlyWhenWhatItShowsChanges) {
  video->SetSynchronous(true);
  EXPECT_TRUE(video->DrawIfChanged(E().LastDrawList()));
  EXPECT_EQ(video->TargetSwitches(), 2);  // into the frame texture, back to the window
  Step();
  EXPECT_FALSE(video->DrawIfChanged(E().LastDrawList()));  // a still scene
  EXPECT_EQ(video->FramesPresented(), 1u);

  E().Find("Sprite")->SetLocalPosition({0.5f, 0, 0});
  Step();
  EXPECT_TRUE(video->DrawIfChanged(E().LastDrawList()));
  EXPECT_FALSE(video->DrawIfChanged(E().LastDrawList()));

  video->SetBanner(plat::BannerPlace::Bottom, "An ad");
  EXPECT_TRUE(video->DrawIfChanged(E().LastDrawList()));
  video->Invalidate();
  EXPECT_TRUE(video->DrawIfChanged(E().LastDrawList()));
  EXPECT_EQ(video->FramesPresented(), 4u);
}

TEST_F(FrameSkip, APictureThatArrivesLaterIsDrawnThoughTheListStaysTheSame) {
  const eng::DrawList& list = E().LastDrawList();
  ASSERT_TRUE(video->DrawIfChanged(list));  // the pictures are still being rasterised
  const plat::Pixels first = video->Capture();
  int redraws = 0;
  for (int i = 0; i < 500 && redraws == 0; ++i) {
    SDL_Delay(10);
    redraws += video->DrawIfChanged(list);
  }
  ASSERT_EQ(redraws, 1);
  EXPECT_NE(video->Capture().rgba, first.rgba);
}

}  // namespace
