// SDL's events as the engine's frame input, in a window (SDL's dummy video driver under CTest).
#include <SDL.h>

#include "platform/platform_support.h"
#include "platform/sdl/input_pump.h"

namespace {

using Type = eng::PointerEvent::Type;

// Tests push SDL events by hand, then poll once and look at the `FrameInput` that comes out. What
// the pump tells its callback is gathered in `background`.
class InputPumpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // 1000 x 960 points: the 540-point-wide view runs from x 230 to 770.
    video = plat::Video::OpenWindow(assets, log, "input", 1000, 960);
    ASSERT_TRUE(video);
    SDL_PumpEvents();
    // Pumping first brings the waiting system events into the queue, so that the flush removes
    // them too. Left there, they could turn up in a test's first poll.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // the window's own start-up events
    pump = std::make_unique<plat::InputPump>(*video, [this](bool b) { background.push_back(b); });
  }
  void TearDown() override {
    // The pump was built on the window, so it goes first.
    pump.reset();
    video.reset();
  }
  static void Push(SDL_Event e) { SDL_PushEvent(&e); }
  // Takes x and y in window points. `which` is the mouse the event claims to come from, and
  // SDL_TOUCH_MOUSEID there marks a touch copied as a mouse event.
  static void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      // The braces follow SDL's field order: type, timestamp, window, mouse, held buttons,
      // position, relative movement. The left button is given as held because a motion without one
      // yields no pointer event.
      e.motion = {type, 0, 0, which, SDL_BUTTON_LMASK, x, y, 0, 0};
    } else {
      e.button.type = type;
      e.button.which = which;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    Push(e);
  }
  // Takes x and y as fractions of the whole window, bars included, as SDL reports touches.
  static void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.tfinger.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    Push(e);
  }
  static void Key(SDL_Scancode code, bool repeat = false) {
    SDL_Event e{};
    e.key.type = SDL_KEYDOWN;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    Push(e);
  }
  static void WindowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.window.type = SDL_WINDOWEVENT;
    e.window.event = id;
    Push(e);
  }
  // Starts from an empty `FrameInput` each time, so the result holds what this one poll added.
  // Pass false when the poll should report that the game has ended.
  eng::FrameInput Poll(bool expect_running = true) {
    eng::FrameInput in;
    EXPECT_EQ(pump->Poll(in), expect_running);
    return in;
  }

  test::TestAssets assets;
  test::MemoryLog log;
  std::unique_ptr<plat::Video> video;
  std::unique_ptr<plat::InputPump> pump;
  // The callback's values in order: true on going to the background, false on coming back.
  std::vector<bool> background;
};

// The tolerance of 0.002 of the view is about one point across its 540 and two down its 960.
void ExpectPointer(const eng::PointerEvent& e, Type type, eng::Vec2 pos, int finger) {
  EXPECT_EQ(e.type, type);
  EXPECT_NEAR(e.pos.x, pos.x, 2e-3);
  EXPECT_NEAR(e.pos.y, pos.y, 2e-3);
  EXPECT_EQ(e.finger, finger);
}

TEST_F(InputPumpTest, MouseGivesPointerEventsOverTheViewWithoutTheBars) {
  // The view starts at x 230, so 500 becomes (500 - 230) / 540 = 0.5 and 635 becomes 0.75. The
  // release at 900 would be 1.24 across and 1.04 down, and both are held to 1.
  Mouse(SDL_MOUSEBUTTONDOWN, 500, 480);
  Mouse(SDL_MOUSEMOTION, 635, 240);
  Mouse(SDL_MOUSEBUTTONUP, 900, 1000);  // released on the right bar, below the window
  eng::FrameInput in = Poll();
  ASSERT_EQ(in.pointer.size(), 3u);
  ExpectPointer(in.pointer[0], Type::Press, {0.5f, 0.5f}, 0);
  ExpectPointer(in.pointer[1], Type::Move, {0.75f, 0.25f}, 0);
  ExpectPointer(in.pointer[2], Type::Release, {1, 1}, 0);

  SDL_Event hover{};
  hover.motion = {SDL_MOUSEMOTION, 0, 0, 0, 0, 500, 500, 0, 0};  // no button held
  Push(hover);
  EXPECT_TRUE(Poll().pointer.empty());
}

TEST_F(InputPumpTest, FingersAreNumberedAndTheirMouseCopiesIgnored) {
  Finger(SDL_FINGERDOWN, 7001, 0.5f, 0.5f);
  Mouse(SDL_MOUSEBUTTONDOWN, 500, 480, SDL_TOUCH_MOUSEID);  // SDL's copy of the touch
  Finger(SDL_FINGERDOWN, 7002, 0.23f, 0.25f);               // x on the left bar
  // 0.365 of 1000 points is x 365, and (365 - 230) / 540 = 0.25 of the view.
  Finger(SDL_FINGERMOTION, 7002, 0.365f, 0.25f);
  // Lifting the first finger frees number 0, while the second keeps 1. The next finger down
  // therefore gets 0, not 2.
  Finger(SDL_FINGERUP, 7001, 0.5f, 0.5f);
  Finger(SDL_FINGERDOWN, 7003, 0.5f, 0.75f);  // takes the free first number
  eng::FrameInput in = Poll();
  ASSERT_EQ(in.pointer.size(), 5u);
  ExpectPointer(in.pointer[0], Type::Press, {0.5f, 0.5f}, 0);
  ExpectPointer(in.pointer[1], Type::Press, {0, 0.25f}, 1);
  ExpectPointer(in.pointer[2], Type::Move, {0.25f, 0.25f}, 1);
  ExpectPointer(in.pointer[3], Type::Release, {0.5f, 0.5f}, 0);
  ExpectPointer(in.pointer[4], Type::Press, {0.5f, 0.75f}, 0);
}

TEST_F(InputPumpTest, KeysAndTypedText) {
  Key(SDL_SCANCODE_ESCAPE);
  Key(SDL_SCANCODE_ESCAPE, true);  // held: one back, not many
  // The Back key of a phone gives the same engine key as Escape, hence two Backs from three key
  // events.
  Key(SDL_SCANCODE_AC_BACK);
  SDL_Event text{};
  text.text.type = SDL_TEXTINPUT;
  // Two characters in one SDL text event arrive as one string, with the UTF-8 bytes unchanged.
  SDL_strlcpy(text.text.text, "é!", sizeof(text.text.text));
  Push(text);
  Key(SDL_SCANCODE_BACKSPACE);
  Key(SDL_SCANCODE_RETURN);
  eng::FrameInput in = Poll();
  EXPECT_EQ(in.keys, (std::vector<eng::Key>{eng::Key::Back, eng::Key::Back}));
  EXPECT_EQ(in.text, std::vector<std::string>{"é!"});
  EXPECT_TRUE(in.backspace);
  EXPECT_TRUE(in.submit);
  // Nothing was pushed since, so this shows that keys and flags last for one poll only.
  eng::FrameInput next = Poll();
  EXPECT_TRUE(next.keys.empty() && !next.backspace && !next.submit);
}

TEST_F(InputPumpTest, TellsWhenTheGameGoesToTheBackgroundAndWhenItCannotBeSeen) {
  SDL_Event app{};
  // Being in the background and being hidden are separate: losing focus starts the first but not
  // the second. Each row gives an event and whether the window is hidden after it.
  const struct {
    Uint32 type;
    SDL_WindowEventID window;
    bool hidden;
  } steps[] = {
      {SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST, false},  // still seen
      {SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, true},    // already in the background: not told twice
      {SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED, false},
      {SDL_WINDOWEVENT, SDL_WINDOWEVENT_HIDDEN, true},
      {SDL_WINDOWEVENT, SDL_WINDOWEVENT_SHOWN, false},
      {SDL_APP_WILLENTERBACKGROUND, SDL_WINDOWEVENT_NONE, true},
      {SDL_APP_DIDENTERFOREGROUND, SDL_WINDOWEVENT_NONE, false},
  };
  for (const auto& step : steps) {
    if (step.type == SDL_WINDOWEVENT) {
      WindowEvent(step.window);
    } else {
      app.type = step.type;
      Push(app);
    }
    eng::FrameInput in;
    // The event is already queued, so `Wait` has something to return with.
    EXPECT_TRUE(pump->Hidden() ? pump->Wait(in) : pump->Poll(in));  // as the loop does
    EXPECT_EQ(pump->Hidden(), step.hidden) << "event " << step.type << "/" << int{step.window};
  }
  // Seven events give six calls, because minimising after the focus was lost changes nothing for
  // the callback.
  EXPECT_EQ(background, (std::vector<bool>{true, false, true, false, true, false}));
}

TEST_F(InputPumpTest, APollStopsAtTheEventThatHidesTheWindow) {
  WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  Key(SDL_SCANCODE_ESCAPE);
  // The poll ends at the minimise event, so Escape stays in the queue instead of reaching a frame
  // nobody sees.
  EXPECT_TRUE(Poll().keys.empty());
  EXPECT_TRUE(pump->Hidden());
  eng::FrameInput woken;
  WindowEvent(SDL_WINDOWEVENT_RESTORED);
  // Escape was queued before the restore, so it comes out first. The window counts as seen again
  // after the second `Wait`.
  EXPECT_TRUE(pump->Wait(woken));  // the key, still waiting
  EXPECT_EQ(woken.keys.size(), 1u);
  EXPECT_TRUE(pump->Wait(woken));
  EXPECT_FALSE(pump->Hidden());
}

TEST_F(InputPumpTest, ClosingTheWindowEndsTheGame) {
  WindowEvent(SDL_WINDOWEVENT_CLOSE);
  Poll(false);
  // No second close event is pushed, so the pump itself must remember that the window was closed.
  Poll(false);  // stays closed
}

}  // namespace
