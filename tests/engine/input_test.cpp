// Touches: hit testing in draw order, press, drag and release, buttons and blocking widgets.
#include "engine/input/touch_zone.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_rect.h"
#include "support/engine_fixture.h"

namespace {

// Sits on the same object as a TouchZone and counts the touch hooks that reach it. Releases are
// split by whether the finger was still over the object, and last_delta holds just the latest
// drag.
struct TouchLog : eng::Component {
  int presses = 0, drags = 0, releases_over = 0, releases_away = 0;
  eng::Vec2 last_delta;
  void OnPress(const eng::Touch&) override { ++presses; }
  void OnDrag(const eng::Touch& t) override {
    ++drags;
    last_delta = t.delta;
  }
  void OnRelease(const eng::Touch& t) override { ++(t.over ? releases_over : releases_away); }
};

class Input : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    eng::GameObject* cam = E().CreateObject("Camera");
    cam->Add<eng::Camera>()->field_of_view = 60;
    // Moved back along z so that the zone, left at its default position, lies in view; the tests
    // rely on the screen point (0.5, 0.5) hitting it.
    cam->SetPosition({0, 0, -10});
    zone_obj = E().CreateObject("Belly");
    zone_obj->Add<eng::TouchZone>()->size = {4, 4};
    zone = zone_obj->Add<TouchLog>();
    Step();  // the hit areas of a frame serve the next one
  }
  // Positions are fractions of the screen. A press and a release sent through two calls fall into
  // different frames; events that must share a frame need a FrameInput built by hand.
  void Pointer(eng::PointerEvent::Type type, float x, float y, int frames = 1) {
    eng::FrameInput in;
    in.pointer.push_back({type, {x, y}, 0});
    Step(frames, in);
  }
  // The canvas is made on the first call and shared by later ones, so a test without widgets has
  // none. An image alone is enough to take touches, even with no button on the object.
  eng::GameObject* MakeCanvasImage(const char* name, eng::Vec2 size) {
    if (!canvas) {
      canvas = E().CreateObject("Canvas");
      canvas->Add<eng::Canvas>();
    }
    eng::GameObject* o = E().CreateObject(name, canvas);
    o->Add<eng::UIRect>()->size = size;
    o->Add<eng::Image>();
    return o;
  }
  eng::GameObject* zone_obj = nullptr;
  eng::GameObject* canvas = nullptr;
  TouchLog* zone = nullptr;
  using T = eng::PointerEvent::Type;
};

TEST_F(Input, PressDragAndReleaseGoToTheObjectThatTookThePress) {
  Pointer(T::Press, 0.5f, 0.5f);
  EXPECT_EQ(zone->presses, 1);
  eng::FrameInput two_moves;
  // Both moves arrive in one frame, so they yield one drag whose delta spans them: 0.54 - 0.50 =
  // 0.04, not the 0.02 of the last move.
  two_moves.pointer = {{T::Move, {0.52f, 0.5f}, 0}, {T::Move, {0.54f, 0.5f}, 0}};
  Step(1, two_moves);
  EXPECT_EQ(zone->drags, 1);  // once per frame in which the finger moved
  EXPECT_NEAR(zone->last_delta.x, 0.04f, 1e-5);
  Step(2);
  EXPECT_EQ(zone->drags, 1);          // a still finger does not drag
  Pointer(T::Release, 0.95f, 0.05f);  // far away: released, not over
  EXPECT_EQ(zone->releases_away, 1);
  Pointer(T::Press, 0.5f, 0.5f);
  Pointer(T::Release, 0.5f, 0.5f);
  EXPECT_EQ(zone->releases_over, 1);
  Pointer(T::Press, 0.02f, 0.02f);  // outside the zone
  Pointer(T::Release, 0.02f, 0.02f);
  // Still the two presses made at the centre; the one in the corner added nothing.
  EXPECT_EQ(zone->presses, 2);
}

TEST_F(Input, ButtonsClickOnlyWhenReleasedOverThemAndInteractable) {
  eng::GameObject* b = MakeCanvasImage("KitchenButton", {200, 200});
  auto* button = b->Add<eng::Button>();
  int clicks = 0;
  button->AddListener([&] { ++clicks; });
  // Without this frame the new button would have no hit area yet and the press would go past it.
  Step();
  Pointer(T::Press, 0.5f, 0.5f);
  EXPECT_LT(b->LocalScale().x, 1);  // pressed look
  Pointer(T::Release, 0.5f, 0.5f);
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(b->LocalScale().x, 1);
  Pointer(T::Press, 0.5f, 0.5f);
  Pointer(T::Release, 0.9f, 0.9f);
  EXPECT_EQ(clicks, 1);
  // The group stops the click but not the blocking: the button still takes the touch, so the
  // zone's count stays at zero below.
  b->Add<eng::CanvasGroup>()->interactable = false;
  Step();
  Pointer(T::Press, 0.5f, 0.5f);
  Pointer(T::Release, 0.5f, 0.5f);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(zone->presses, 0);  // the button covers the pet's zone
}

TEST_F(Input, WidgetsOnTopBlockTheWorldUnlessTheyLetTouchesThrough) {
  // As large as the whole 1080 by 1920 canvas area, so no point of the zone is left uncovered.
  eng::GameObject* panel = MakeCanvasImage("Panel", {1080, 1920});
  Step();
  Pointer(T::Press, 0.5f, 0.5f);
  Pointer(T::Release, 0.5f, 0.5f);
  EXPECT_EQ(zone->presses, 0);
  panel->Add<eng::CanvasGroup>()->blocks_raycasts = false;
  // The changed flag takes effect through the hit areas of a frame, so one has to pass before the
  // press.
  Step();
  Pointer(T::Press, 0.5f, 0.5f);
  EXPECT_EQ(zone->presses, 1);
}

}  // namespace

namespace {

TEST_F(Input, AMaskClipsWhatIsDrawnAndTouchedBelowIt) {
  eng::GameObject* window = MakeCanvasImage("Window", {400, 400});
  window->Add<eng::RectMask>();
  eng::GameObject* inside = E().CreateObject("Inside", window);
  inside->Add<eng::UIRect>()->size = {100, 100};
  inside->Add<eng::Image>();
  int clicks = 0;
  inside->Add<eng::Button>()->AddListener([&] { ++clicks; });
  eng::GameObject* outside = E().CreateObject("Outside", window);
  // The window reaches 200 units from its centre, while this button spans 550 to 650 above it, so
  // no part of the button shows.
  outside->SetLocalPosition({0, 600, 0});  // scrolled out of the window
  outside->Add<eng::UIRect>()->size = {100, 100};
  outside->Add<eng::Image>();
  // The large step keeps the two buttons apart in one counter: a wrong click here would give 101,
  // not 2.
  outside->Add<eng::Button>()->AddListener([&] { clicks += 100; });
  Step();
  const eng::DrawList& list = E().LastDrawList();
  // back() below needs at least one command, so an empty list has to end the test here.
  ASSERT_FALSE(list.commands.empty());
  EXPECT_GE(list.commands.back().clip.w, 0);  // drawn with the window's clip
  Pointer(T::Press, 0.5f, 0.5f);
  Pointer(T::Release, 0.5f, 0.5f);
  EXPECT_EQ(clicks, 1);
  // Screen y grows downwards, so 600 units up is a subtraction: 0.5 - 0.3125 = 0.1875.
  float y = 0.5f - 600.0f / 1920;  // where the clipped button would be
  Pointer(T::Press, 0.5f, y);
  Pointer(T::Release, 0.5f, y);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
