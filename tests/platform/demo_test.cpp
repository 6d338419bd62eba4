// A look at the platform's drawing of the game's own art: the preview scene with the coin from
// assets/art/ui, drawn headless at 540 x 960 and saved as platform_demo.png in the temporary folder
// (the build folder under CTest).
#include <filesystem>

#include "platform/platform_support.h"

namespace {

class Demo : public test::HeadlessTest {};

TEST_F(Demo, DrawsTheGameArtAndSavesAPicture) {
  // The art is still being drawn: the test's own picture stands in while the coin is missing.
  const char* coin = "art/ui/coin.svg";
  bool have_coin = assets.Read(coin).has_value();
  test::BuildPreviewScene(E(), have_coin ? coin : test::kTestSprite);
  video = plat::Video::OpenHeadless(assets, log, 540, 960);
  video->SetSynchronous(true);
  E().SetViewSize(540, 960);
  plat::Pixels frame = StepAndCapture(2);
  ASSERT_FALSE(frame.Empty());

  // The sprite sits at world (0, 1): 96 pixels a unit, the view's centre at (270, 480).
  EXPECT_FALSE(test::PixelIs(frame, 270, 480 - 96, test::kPreviewBackground)) << "no sprite drawn";
  EXPECT_FALSE(log.Contains("Could not load")) << "a picture or font failed to load";
  std::string path = (std::filesystem::temp_directory_path() / "platform_demo.png").string();
  ASSERT_TRUE(video->SavePng(path));
  std::printf("demo frame (%s): %s\n", have_coin ? coin : test::kTestSprite, path.c_str());
}

}  // namespace
