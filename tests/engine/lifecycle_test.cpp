// The order of lifecycle hooks, checked against one table (see engine/lifecycle.h).
#include <functional>
#include <string>
#include <vector>

#include "support/engine_fixture.h"

namespace {

// Shared by the recorders of all objects, which is what gives one order across them. It outlives a
// single test, so it has to be cleared before the calls of interest.
std::vector<std::string> g_calls;

// Writes "object:hook" for each hook it receives. The create and frame hooks then run an optional
// callback, through which a test spawns or removes objects in the middle of the engine's own loop.
struct Recorder : eng::Component {
  std::function<void(Recorder&)> on_create, on_frame;
  void Note(const char* hook) { g_calls.push_back(Object().Name() + ":" + hook); }
  void OnCreate() override {
    // Noted before the callback, so hooks set off by the callback appear after the one that caused
    // them.
    Note("create");
    if (on_create) on_create(*this);
  }
  void OnActivate() override { Note("activate"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override {
    Note("frame");
    if (on_frame) on_frame(*this);
  }
  void OnAfterFrame() override { Note("after"); }
  void OnDeactivate() override { Note("deactivate"); }
  void OnRemove() override { Note("remove"); }
};

class Lifecycle : public test::EngineTest {
 protected:
  // Clearing first limits the result to one step. It also drops anything logged between frames, so
  // hooks that run at once must be read from g_calls directly.
  std::vector<std::string> Frame() {
    g_calls.clear();
    Step();
    return g_calls;
  }
  using Calls = std::vector<std::string>;
};

TEST_F(Lifecycle, SpawnNestedSpawnRemovalAndSceneOnTopFollowTheTable) {
  // The callbacks below hold both templates by reference, so the templates must live as long as
  // anything may still spawn from them.
  eng::Template nested{"n", [](eng::GameObject& root) { root.Add<Recorder>(); }};
  eng::Template spawned{"s", [&](eng::GameObject& root) {
                          // The callback is set after Add has returned and is still called,
                          // because the create hooks of a spawned tree wait until its builder is
                          // done.
                          root.Add<Recorder>()->on_create = [&](Recorder& r) { r.GetEngine().Spawn(nested); };
                        }};
  Recorder* root_recorder = nullptr;
  E().RegisterScene("A", [&](eng::Engine& e) {
    eng::GameObject* r = e.CreateObject("r");
    // Filled in when the scene is built, so it must not be used before the first frame after
    // LoadScene.
    root_recorder = r->Add<Recorder>();
    e.CreateObject("c", r)->Add<Recorder>();
  });
  E().RegisterScene("B", [](eng::Engine& e) { e.CreateObject("b")->Add<Recorder>(); });

  E().LoadScene("A");
  // All objects of the scene are created before the first is activated, parent before child. Their
  // first-frame hooks wait for the next frame.
  EXPECT_EQ(Frame(), (Calls{"r:create", "c:create", "r:activate", "c:activate"}));
  EXPECT_EQ(Frame(), (Calls{"r:first", "c:first", "r:frame", "c:frame", "r:after", "c:after"}));

  // r spawns s during its every-frame call; s spawns n while it is being created.
  root_recorder->on_frame = [&](Recorder& r) {
    r.GetEngine().Spawn(spawned);
    r.on_frame = nullptr;
  };
  // n is complete before s is activated, because its whole spawn happens inside the create hook of
  // s. Neither takes a frame hook yet, although the loop still goes on to c.
  EXPECT_EQ(Frame(), (Calls{"r:frame", "s:create", "n:create", "n:activate", "s:activate", "c:frame",
                            "r:after", "c:after"}));
  // First-frame hooks come ahead of the frame loop, so s and n start before r gets its frame call.
  EXPECT_EQ(Frame(), (Calls{"s:first", "n:first", "r:frame", "c:frame", "s:frame", "n:frame", "r:after",
                            "c:after", "s:after", "n:after"}));

  // r removes c in the middle of the every-frame loop: c takes no further hook but its removal ones.
  root_recorder->on_frame = [&](Recorder& r) {
    r.GetEngine().Remove(r.Object().Child(0));
    r.on_frame = nullptr;
  };
  // The removal hooks come after the last after-frame hook, not at the point of the Remove call.
  EXPECT_EQ(Frame(), (Calls{"r:frame", "s:frame", "n:frame", "r:after", "s:after", "n:after", "c:deactivate",
                            "c:remove"}));

  // A scene loaded on top comes alive at the end of the frame and starts in the next one.
  E().LoadScene("B", eng::LoadMode::Additive);
  EXPECT_EQ(Frame(), (Calls{"r:frame", "s:frame", "n:frame", "r:after", "s:after", "n:after", "b:create",
                            "b:activate"}));
  EXPECT_EQ(E().SceneCount(), 2);
  EXPECT_EQ(E().ActiveSceneName(), "A");
  E().UnloadScene("B");
  // The unload was asked for before this frame, yet b still gets its first and only full frame;
  // removal comes at the end.
  EXPECT_EQ(Frame(), (Calls{"b:first", "r:frame", "s:frame", "n:frame", "b:frame", "r:after", "s:after",
                            "n:after", "b:after", "b:deactivate", "b:remove"}));
  EXPECT_FALSE(E().IsSceneLoaded("B"));

  // Deactivation runs at once, for the whole subtree; reactivation does not create again.
  E().CreateObject("t", E().Find("s"))->Add<Recorder>();
  // Drops the create and activate calls of t, which was just added below s.
  g_calls.clear();
  E().Find("s")->SetActive(false);
  EXPECT_EQ(g_calls, (Calls{"s:deactivate", "t:deactivate"}));
  g_calls.clear();
  // Find would return null here, since it skips inactive objects.
  E().FindIncludingInactive("s")->SetActive(true);
  EXPECT_EQ(g_calls, (Calls{"s:activate", "t:activate"}));
}

TEST_F(Lifecycle, ObjectStartingInactiveIsCreatedAtItsFirstActivation) {
  eng::GameObject* o = E().CreateObject("late");
  // Must come before the component is added; on an active object the hooks would not be held back.
  o->SetActive(false);
  g_calls.clear();
  o->Add<Recorder>();
  EXPECT_TRUE(g_calls.empty());
  // A whole frame passes without a hook, so creation waits for the activation and not merely for
  // the next step.
  Step();
  o->SetActive(true);
  EXPECT_EQ(g_calls, (Calls{"late:create", "late:activate"}));
  EXPECT_EQ(Frame(), (Calls{"late:first", "late:frame", "late:after"}));
}

TEST_F(Lifecycle, ReplacingLoadRemovesTheOldSceneBeforeTheNewOneIsCreated) {
  E().RegisterScene("A", [](eng::Engine& e) { e.CreateObject("a")->Add<Recorder>(); });
  E().RegisterScene("B", [](eng::Engine& e) { e.CreateObject("b")->Add<Recorder>(); });
  E().LoadScene("A");
  // One frame loads the scene and a second takes its first-frame hook, which keeps a:first out of
  // the list below.
  Step(2);
  // A handle can be tested after the object is gone, where a plain pointer would dangle.
  eng::ObjectRef a = E().Find("a");
  E().LoadScene("B");
  EXPECT_EQ(Frame(), (Calls{"a:frame", "a:after", "a:deactivate", "a:remove", "b:create", "b:activate"}));
  EXPECT_FALSE(a);
  EXPECT_EQ(E().ActiveSceneName(), "B");
  EXPECT_EQ(E().LoadedSceneNames(), (std::vector<std::string>{"B"}));
}

TEST_F(Lifecycle, HeldLoadWaitsReadyUntilAllowed) {
  E().RegisterScene("Main", [](eng::Engine& e) { e.CreateObject("m")->Add<Recorder>(); });
  auto load = E().LoadScene("Main");
  // Has to be cleared before the first step, as that step would otherwise finish the load.
  load->allow_activation = false;
  Step(10);
  EXPECT_FALSE(load->IsDone());
  // A held load stops at 0.9; it reports done only once the scene has been activated.
  EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
  EXPECT_FALSE(E().IsSceneLoaded("Main"));
  load->allow_activation = true;
  EXPECT_EQ(Frame(), (Calls{"m:create", "m:activate"}));
  EXPECT_TRUE(load->IsDone());
}

TEST_F(Lifecycle, KeptObjectsSurviveReplacingLoads) {
  E().RegisterScene("A", [](eng::Engine& e) { e.KeepAcrossLoads(e.CreateObject("keeper")); });
  E().RegisterScene("B", [](eng::Engine&) {});
  E().LoadScene("A");
  Step();
  E().LoadScene("B");
  Step();
  EXPECT_NE(E().Find("keeper"), nullptr);
  // Keeping the object does not keep its scene: A no longer counts.
  EXPECT_EQ(E().SceneCount(), 1);
}

}  // namespace

namespace {

TEST_F(Lifecycle, AComponentCanRemoveItselfAndLeaveItsObject) {
  eng::GameObject* o = E().CreateObject("wallet");
  auto* second = o->Add<Recorder>();
  eng::Ref<Recorder> ref = second;
  Step();
  g_calls.clear();
  second->RemoveSelf();
  // The handle fails at once, while the two removal hooks wait for the end of the next frame.
  EXPECT_FALSE(ref);
  EXPECT_EQ(Frame(), (Calls{"wallet:deactivate", "wallet:remove"}));
  EXPECT_EQ(E().Find("wallet"), o);
  EXPECT_TRUE(o->Components().empty());
}

}  // namespace
