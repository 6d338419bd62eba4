// The fade, the zoom, the delayed animation start, self-ending effects and the bounces.
#include <memory>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "services/screen_helpers.h"
#include "support/engine_fixture.h"

namespace {

std::shared_ptr<eng::AnimatorController> TwoStates(const char* a, const char* b, float length) {
  eng::ControllerDesc desc;
  desc.name = "Overlay";
  eng::AnimatorLayer layer;
  for (const char* name : {a, b}) {
    auto clip = std::make_shared<eng::AnimationClip>();
    clip->name = name;
    clip->length = length;
    eng::AnimatorState s;
    s.name = name;
    s.clip = clip;
    layer.states.push_back(s);
  }
  desc.layers.push_back(layer);
  return std::make_shared<eng::AnimatorController>(desc);
}

class Fade : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    eng::GameObject* o = E().CreateObject("Fade");
    anim = o->Add<eng::Animator>();
    anim->update_mode = eng::AnimatorUpdateMode::Unscaled;
    anim->SetController(TwoStates("Exit", "Enter", 0.25f));
    o->Add<BlackControl>()->Anim = anim;
    Step();
  }
  std::string State() const { return anim->CurrentStateName(0); }
  eng::Animator* anim = nullptr;
};

TEST_F(Fade, UncoveringEarlyCancelsTheAutomaticUncover) {
  BlackControl::EDBlackk(true, 0);
  EXPECT_EQ(State(), "Enter");
  StepSeconds(0.2);
  BlackControl::EDBlackk(false, 0);
  EXPECT_EQ(State(), "Exit");
  StepSeconds(0.5);
  // Still the same play of "Exit": nothing played it again at 0.5 s.
  EXPECT_EQ(State(), "Exit");
  EXPECT_NEAR(anim->NormalizedTime(0), 0.5 / 0.25, 0.15);
}

TEST_F(Fade, EachCoverLastsItsOwnHalfSecond) {
  BlackControl::EDBlackk(true, 0);
  StepSeconds(0.3);
  BlackControl::EDBlack(true, 0);
  StepSeconds(0.3);  // 0.6 s: past the first cover's end
  EXPECT_EQ(State(), "Enter");
  StepSeconds(0.17);  // 0.77 s
  EXPECT_EQ(State(), "Enter");
  StepSeconds(0.07);  // 0.84 s: the second cover's 0.5 s are over
  EXPECT_EQ(State(), "Exit");
}

TEST_F(Fade, WaitsItsDelayInRealTimeAndCoversForHalfASecond) {
  E().SetTimeScale(0);  // a paused game still fades
  BlackControl::EDBlackk(true, 0.3f);
  StepSeconds(0.27);
  EXPECT_EQ(State(), "Exit");
  StepSeconds(0.07);
  EXPECT_EQ(State(), "Enter");
  StepSeconds(0.5);
  EXPECT_EQ(State(), "Exit");
}

TEST_F(Fade, TheFirstOverlayStaysTheInstance) {
  BlackControl* first = BlackControl::instance.get();
  E().CreateObject("SecondFade")->Add<BlackControl>();
  EXPECT_EQ(BlackControl::instance.get(), first);
}

class Zoom : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    eng::GameObject* o = E().CreateObject("Camera");
    camera = o->Add<eng::Camera>();
    camera->field_of_view = 60;
    zoom = o->Add<CameraControl>();
    zoom->time = 0.5f;
  }
  eng::Camera* camera = nullptr;
  CameraControl* zoom = nullptr;
};

TEST_F(Zoom, ZoomsAtTheFirstFrameLinearly) {
  Step();  // first frame: the zoom starts, counting from the next frame
  Step(9);
  EXPECT_NEAR(camera->field_of_view, 60 + (56.9f - 60) * (9 * kFrame / 0.5), 1e-3);
  StepSeconds(0.3);
  EXPECT_FLOAT_EQ(camera->field_of_view, 56.9f);
}

TEST_F(Zoom, ZoomWhileZoomingDoesNothingUnzoomAlwaysStarts) {
  Step();
  StepSeconds(0.6);
  zoom->MoveUnzoom();
  StepSeconds(0.2);
  zoom->MoveZoom();  // a zoom is running: ignored
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(camera->field_of_view, 59.7f);

  zoom->MoveZoom();
  StepSeconds(0.2);
  zoom->MoveUnzoom();  // starts although the zoom runs, and wins
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(camera->field_of_view, 59.7f);
}

TEST_F(Zoom, ScaledTimeStopsTheZoom) {
  Step();
  E().SetTimeScale(0);
  StepSeconds(1);
  EXPECT_FLOAT_EQ(camera->field_of_view, 60);
}

class Effects : public test::EngineTest {
 protected:
  // An effect whose particles live 0.5 s from one burst.
  eng::GameObject* Effect(bool only_disable, bool enable_delay, float delay) {
    eng::GameObject* o = E().CreateObject("Sparkle");
    o->SetActive(false);  // set up before it plays
    auto* ps = o->Add<eng::ParticleSystem>();
    ps->lifetime = {0.5f, 0.5f};
    ps->duration = 0.2f;
    auto* d = o->Add<ParticleDestroyer>();
    d->OnlyDisable = only_disable;
    d->EnableDelay = enable_delay;
    d->Delay = delay;
    o->SetActive(true);
    return o;
  }
  bool Alive(const eng::ObjectRef& o) const { return static_cast<bool>(o); }
};

TEST_F(Effects, EndByDelayOrByTheirParticles) {
  struct Case {
    const char* what;
    bool only_disable, enable_delay;
    float delay;
    bool paused;          // time scale 0 from the start
    double check_before;  // seconds
    double check_after;
    bool shown_before, alive_before, shown_after, alive_after;
  };
  const Case cases[] = {
      {"removed after its delay in scaled time", false, false, 1.0f, false, 0.9, 1.1, true, true, false,
       false},
      {"a paused game keeps it", false, false, 1.0f, true, 0.9, 2.0, true, true, true, true},
      {"hidden after its delay in real time", true, false, 1.0f, true, 0.9, 1.1, true, true, false, true},
      {"hidden at once, shown after the delay", true, true, 1.0f, true, 0.9, 1.1, false, true, true, true},
      {"hidden when its particles end", true, false, 0, false, 0.3, 0.9, true, true, false, true},
      {"removed when its particles end", false, false, 0, false, 0.3, 0.9, true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stop();
    Start();
    E().SetTimeScale(c.paused ? 0 : 1);
    eng::ObjectRef o = Effect(c.only_disable, c.enable_delay, c.delay);
    Step();  // its first frame
    StepSeconds(c.check_before);
    EXPECT_EQ(Alive(o), c.alive_before);
    EXPECT_EQ(Alive(o) && o->ActiveSelf(), c.shown_before);
    StepSeconds(c.check_after - c.check_before);
    EXPECT_EQ(Alive(o), c.alive_after);
    EXPECT_EQ(Alive(o) && o->ActiveSelf(), c.shown_after);
  }
}

TEST_F(Effects, AHiddenEffectCanBeShownAgainAndEndsAgain) {
  eng::ObjectRef o = Effect(true, false, 0);
  Step();
  StepSeconds(0.9);
  ASSERT_FALSE(o->ActiveSelf());
  o->SetActive(true);  // plays again on activation
  StepSeconds(0.3);
  EXPECT_TRUE(o->ActiveSelf());
  StepSeconds(0.6);
  EXPECT_FALSE(o->ActiveSelf());
}

TEST_F(Effects, DelayedAnimatorStartsFromTheBeginningAfterItsDelay) {
  eng::GameObject* o = E().CreateObject("Sparkle");
  o->SetActive(false);
  auto* anim = o->Add<eng::Animator>();
  anim->SetController(TwoStates("Spin", "Other", 1));
  o->Add<DelayAnimator>()->Delay = 0.5f;
  o->SetActive(true);
  EXPECT_FALSE(anim->Enabled());
  StepSeconds(0.4);
  EXPECT_FALSE(anim->Enabled());
  StepSeconds(0.2);
  EXPECT_TRUE(anim->Enabled());
  EXPECT_EQ(anim->CurrentStateName(0), "Spin");
  EXPECT_LT(anim->NormalizedTime(0), 0.15f);
}

class Bounces : public test::EngineTest {};

TEST_F(Bounces, SpringOutAndSettleBackEvenWhenTappedAgain) {
  eng::GameObject* button = E().CreateObject("Button");
  AnimTween* tween = button->Add<AnimTween>();
  E().SetTimeScale(0);  // Bounce runs on real time
  tween->Bounce(button);
  Step(2);
  EXPECT_GT(button->LocalScale().x, 1.1f);
  tween->Bounce(button);  // a second tap mid-bounce must not leave it big
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(button->LocalScale().x, 1);
  EXPECT_FALSE(E().Tweens().IsTweening(button));
}

TEST_F(Bounces, ScaledBouncesLastTheirTime) {
  struct Case {
    void (AnimTween::*bounce)(eng::GameObject*);
    double seconds;
    float peak_at_least;
  };
  const Case cases[] = {{&AnimTween::Bounce2, 0.8, 1.15f},
                        {&AnimTween::BounceFast, 0.3, 1.07f},
                        {&AnimTween::BounceFood, 1.0, 1.07f}};
  for (const Case& c : cases) {
    eng::GameObject* o = E().CreateObject("Item");
    AnimTween* tween = o->Add<AnimTween>();
    (tween->*c.bounce)(o);
    float peak = 1;
    for (double t = 0; t < c.seconds - 0.05; t += kFrame) {
      Step();
      peak = std::max(peak, o->LocalScale().x);
    }
    EXPECT_GT(peak, c.peak_at_least);
    EXPECT_TRUE(E().Tweens().IsTweening(o));
    StepSeconds(0.1);
    EXPECT_FALSE(E().Tweens().IsTweening(o));
    EXPECT_FLOAT_EQ(o->LocalScale().x, 1);
  }
}

}  // namespace
