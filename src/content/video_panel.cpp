// The tutorial video panel over the house: a dim that takes every touch, the video in a portrait frame,
// a close button, and the pointer image that follows a press.
#include "content/house.h"
#include "content/scene_motions.h"
#include "engine/audio/audio_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"
#include "engine/video/video_player.h"
#include "screens/video_control.h"
#include "widgets/motion.h"
#include "widgets/widgets.h"

namespace content::house {

namespace {

constexpr int kVideoOrder = 40;                 // over the level-up panel, under the fade
constexpr eng::Vec2 kScreenSize{960, 1706.7f};  // canvas units: 9:16, a margin of 60 at each side
constexpr eng::Vec2 kScreenPos{0, -40};
constexpr eng::Vec2 kClosePos{420, 830};

}  // namespace

void BuildVideoPanel(eng::Engine& e) {
  auto* control = e.CreateObject("TutorialVideo")->Add<VideoControl>();
  eng::GameObject* canvas = Canvas(e, "TutorialVideoCanvas", kVideoOrder);
  eng::GameObject* panel = Group(e, "TutorialVideoPanel", canvas);
  panel->Add<eng::UIRect>()->size = {eng::Renderer::kCanvasWidth, eng::Renderer::kCanvasHeight};
  panel->Add<eng::CanvasGroup>();
  eng::Image* dim =
      Rectangle(e, "TutorialVideoDim", panel, {}, {eng::Renderer::kCanvasWidth, eng::Renderer::kCanvasHeight},
                eng::Color::Hex(0x1B1430, 0.9f));
  dim->raycast_target = true;  // the house below takes no touches while the video shows

  eng::GameObject* window = Group(e, "TutorialVideoWindow", panel, kScreenPos);
  window->Add<eng::UIRect>()->size = kScreenSize;
  Rectangle(e, "TutorialVideoFrame", window, {}, kScreenSize + eng::Vec2{24, 24}, kCream);
  eng::GameObject* screen = e.CreateObject("TutorialVideoScreen", window);
  screen->Add<eng::UIRect>()->size = kScreenSize;
  auto* video = screen->Add<eng::VideoPlayer>();
  video->raycast_target = false;
  video->audio_output = &e.Audio().Group("Video");  // its own group: the music and effects switches leave it

  eng::Ref<VideoControl> ref(control);
  PictureButton(
      e, "TutorialVideoClose", panel, "ui/close.svg", kClosePos,
      [ref] {
        if (VideoControl* v = ref.get()) v->EDPanel(0);
      },
      0.9f);

  eng::Image* finger = Picture(e, "TutorialVideoFinger", panel, "ui/finger_hint.svg", {});
  finger->Object().SetLocalScale(0);

  control->VideoPanel = Animate(*panel, motions::Dialog("TutorialVideoWindow"), /*unscaled=*/true);
  control->Video = video;
  control->SoundMixer = &e.Audio().Group("Music");
  control->FxMixer = &e.Audio().Group("Effects");
  control->Finger = &finger->Object();
  control->ShowFinger = true;
  panel->SetActive(false);
}

}  // namespace content::house
