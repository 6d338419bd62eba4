// A seeded monkey over the house, in-process for speed: it taps what `ui` lists and random points, drags
// from things to anywhere, waits, and sends the app to the background and back, for a simulated hour
// (longer with PET_HARNESS_LONG=1; PET_SOAK_SECONDS sets it, PET_HARNESS_SEED replays a seed). After every
// step: no balance below 0, meters within 0 and 100, the level within 1 and 30, exactly one live
// instance of each controller, and no line in the log but the game's own debug lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/game.h"
#include "game/report.h"
#include "harness/game_process.h"
#include "harness/harness_options.h"
#include "host/headless_host.h"
#include "house/room_manager.h"
#include "screens/ui_manager.h"
#include "services/ads.h"
#include "services/sound_manager.h"
#include "state/level_manager.h"
#include "state/prefs_save.h"
#include "state/time_manager.h"
#include "state/value_manager.h"
#include "support/engine_fixture.h"
#include "talk/permissions_for_talking.h"
#include "talk/scene_control.h"

namespace harness {
namespace {

using nlohmann::json;

constexpr double kFrame = 1.0 / 30.0;  // the runner's fixed frame

// The log lines that are no error: the game's own debug lines, as it words them.
bool IsDebugLine(const std::string& line) {
  static const std::regex kDebug(
      "Cannot Load LevelUp|Can't play video|Cannot Find Paravan|None|UI|Arrang|Level|OtherRoom|"
      "Microphone was not find|PointsMiniGame: [0-9]+|end|WrongR|WrongL|"
      "(What|Sound|sound): -?[0-9]+");
  return std::regex_match(line, kDebug);
}

// A reaction a scene's pet was not given (a tap on the pet in the wardrobe plays the house's belly
// reaction): nothing is lost and the pet just does not react, so these are counted and listed for the
// art, not failed on.
bool IsMissingReaction(const std::string& line) {
  static const std::regex kMissing("Animator on '[^']*': no state '[^']*' in layer [0-9]+");
  return std::regex_match(line, kMissing);
}

// The controllers of the house: each has exactly one live instance while the house is loaded.
struct Controller {
  const char* name;
  std::function<bool(eng::Component&)> is;
  std::function<eng::Component*()> instance;
};

template <class T>
Controller Of(const char* name) {
  return {name, [](eng::Component& c) { return dynamic_cast<T*>(&c) != nullptr; },
          [] { return static_cast<eng::Component*>(T::instance.get()); }};
}

// The game as the headless runner runs it, on an engine of this process, and the monkey over it.
class Soak : public test::EngineTest {
 protected:
  void SetUp() override {
    seed = Seed();
    engine_host = &host;
    Start();
  }

  // One runner frame: the host's answers, then the frame with the finger's events.
  void Frame(std::vector<eng::PointerEvent> pointer = {}) {
    host.DeliverAnswers(E());
    eng::FrameInput input;
    input.dt = kFrame;
    input.pointer = std::move(pointer);
    E().Step(input);
    clock.Advance(kFrame);
    ++frames_;
  }
  void Frames(long n) {
    for (long i = 0; i < n; ++i) Frame();
  }
  void Press(eng::Vec2 at) { Frame({{eng::PointerEvent::Type::Press, at, 0}}); }
  void Move(eng::Vec2 at) { Frame({{eng::PointerEvent::Type::Move, at, 0}}); }
  void Release(eng::Vec2 at) { Frame({{eng::PointerEvent::Type::Release, at, 0}}); }
  bool TapObject(const std::string& name) {
    eng::Vec2 at;
    if (!game::TapPoint(E(), name, at)) return false;
    Press(at);
    Release(at);
    return true;
  }

  // A player well stocked and near a birthday, so that random play soon reaches the shop's dearer
  // pages, meals, the birthday and the level-up as well.
  void StockThePlayer() {
    E().Prefs().SetInt("Coins", 2000);
    E().Prefs().SetInt("Diamonds", 200);
    E().Prefs().Save();
    E().Saves().Save("LevelPrec", 99.0f);
    for (int food = 0; food < 6; ++food) E().Saves().Save("Food" + std::to_string(food), 3);
  }

  // The first start as a player makes it: the intro played, the tutorial video closed, the step
  // tutorial skipped, the first birthday and its level-up panel closed, the daily reward that the next
  // visit of the living room offers and the promotion closed.
  void FirstStart() {
    Frames(105);
    TapObject("StartButton");
    Frames(30);
    TapObject("IntroBox");
    Frames(180);
    TapObject("TutorialVideoClose");
    Frames(45);
    TapObject("SkipTutorial");
    Frames(480);
    TapObject("LevelUpClose");
    Frames(30);
    TapObject("KitchenButton");
    Frames(30);
    TapObject("LivingRoomButton");
    Frames(30);
    TapObject("DailyClose");
    Frames(30);
    TapObject("PromoClose");
    Frames(15);
  }

  // One random step of the monkey; returns what it did, for a failure's report.
  std::string MonkeyStep(std::mt19937_64& rng) {
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    auto between = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
    auto point = [&] {
      return eng::Vec2{static_cast<float>(between(0, 1)), static_cast<float>(between(0, 1))};
    };
    std::vector<std::string> reach = Reachable(json::parse(game::UiJson(E())));
    const int roll = pick(100);
    if (roll < 40 && !reach.empty()) {
      std::string name = reach[pick(static_cast<int>(reach.size()))];
      TapObject(name);
      Frames(pick(30));
      return "tap " + name;
    }
    if (roll < 55) {
      eng::Vec2 at = point();
      Press(at);
      Release(at);
      return "tap a point";
    }
    if (roll < 75) {
      // From something reachable (food, the pet's belly, a shower head) or anywhere, to anywhere or, now
      // and then, to the pet's mouth in the kitchen, where the runner's feeding drags end.
      eng::Vec2 from = point(), to = pick(10) < 3 ? eng::Vec2{0.5f, 0.55f} : point();
      std::string what = "a point";
      if (!reach.empty() && pick(4) > 0) {
        what = reach[pick(static_cast<int>(reach.size()))];
        game::TapPoint(E(), what, from);
      }
      Press(from);
      long frames = 1 + pick(90);
      for (long i = 1; i <= frames; ++i) Move(eng::Lerp(from, to, static_cast<float>(i) / frames));
      Release(to);
      return "drag " + what;
    }
    if (roll < 78) {
      E().BroadcastPause(true);
      Frames(pick(10));
      E().BroadcastPause(false);
      return "background and back";
    }
    long frames = 1 + pick(900);
    Frames(frames);
    return "wait " + std::to_string(frames) + " frames";
  }

  // Every promise of the house, after a step. Returns the broken ones.
  std::vector<std::string> Broken() {
    std::vector<std::string> broken;
    if (PrefsSave::Coins < 0 || PrefsSave::Diamonds < 0 || PrefsSave::Stars < 0)
      broken.push_back("a balance below 0: " + std::to_string(PrefsSave::Coins) + " coins, " +
                       std::to_string(PrefsSave::Diamonds) + " diamonds, " +
                       std::to_string(PrefsSave::Stars) + " stars");
    if (ValueManager* meters = ValueManager::instance.get())
      for (size_t m = 0; m < meters->RoomValues.size(); ++m) {
        float v = meters->RoomValues[m].Valuee;
        if (!(v >= 0 && v <= 100))
          broken.push_back("meter " + std::to_string(m) + " at " + std::to_string(v));
      }
    if (LevelManager::Level < 1 || LevelManager::Level > 30)
      broken.push_back("level " + std::to_string(LevelManager::Level));
    if (!(LevelManager::LevelFloat >= 0 && LevelManager::LevelFloat <= 100))
      broken.push_back("level progress " + std::to_string(LevelManager::LevelFloat));
    if (E().IsSceneLoaded("Main"))
      for (const Controller& controller : kControllers) {
        int live = 0;
        eng::Component* found = nullptr;
        E().ForEachLiveComponent([&](eng::Component& c) {
          if (controller.is(c)) ++live, found = &c;
        });
        if (live != 1 || controller.instance() != found)
          broken.push_back(std::string(controller.name) + ": " + std::to_string(live) +
                           " live instances, the class-wide one " +
                           (controller.instance() == found ? "is" : "is not") + " among them");
      }
    for (; log_seen_ < log.lines.size(); ++log_seen_) {
      const std::string& line = log.lines[log_seen_];
      if (IsMissingReaction(line))
        ++missing_reactions_[line + " (in room " + std::to_string(PrefsSave::LastRoom) + ")"];
      else if (!IsDebugLine(line))
        broken.push_back("log: " + line);
    }
    return broken;
  }

  const std::vector<Controller> kControllers{
      Of<PrefsSave>("PrefsSave"),       Of<ValueManager>("ValueManager"),
      Of<TimeManager>("TimeManager"),   Of<LevelManager>("LevelManager"),
      Of<RoomManager>("RoomManager"),   Of<Ads>("Ads"),
      Of<UIManager>("UIManager"),       Of<SoundManager>("SoundManager"),
      Of<SceneControl>("SceneControl"), Of<PermissionsForTalking>("PermissionsForTalking"),
  };
  game::HeadlessHost host;
  long frames_ = 0;
  size_t log_seen_ = 0;
  std::map<std::string, int> missing_reactions_;
};

TEST_F(Soak, AMonkeyOverTheHouseBreaksNoPromise) {
  // An hour takes seconds here and about two minutes under the sanitizers.
  const double seconds = static_cast<double>(EnvNumber("PET_SOAK_SECONDS", LongMode() ? 8 * 3600 : 3600));
  std::mt19937_64 rng(seed);
  StockThePlayer();
  game::StartGame(E());
  FirstStart();
  long steps = 0;
  std::vector<std::string> trail;
  // How far it got, for the figures.
  std::set<std::string> scenes_seen;
  std::set<int> rooms_seen;
  int highest_level = LevelManager::Level;
  while (frames_ * kFrame < seconds) {
    std::string did = MonkeyStep(rng);
    ++steps;
    trail.push_back(did);
    if (trail.size() > 12) trail.erase(trail.begin());
    for (const std::string& scene : E().LoadedSceneNames()) scenes_seen.insert(scene);
    rooms_seen.insert(PrefsSave::LastRoom);
    highest_level = std::max(highest_level, LevelManager::Level);
    std::vector<std::string> broken = Broken();
    if (broken.empty()) continue;
    std::string last_steps;
    for (const std::string& t : trail) last_steps += "\n    " + t;
    for (const std::string& b : broken) ADD_FAILURE() << "seed " << seed << ", step " << steps << ": " << b;
    FAIL() << "the last steps:" << last_steps << "\n  replay: PET_HARNESS_SEED=" << seed
           << " PET_SOAK_SECONDS=" << static_cast<long>(frames_ * kFrame) + 1;
  }
  std::string scenes;
  for (const std::string& scene : scenes_seen) scenes += (scenes.empty() ? "" : ", ") + scene;
  std::printf(
      "soak: seed %llu, %.0f simulated seconds, %ld frames, %ld steps, %zu rooms and the scenes %s seen, "
      "level %d reached (progress %.1f), no promise broken\n",
      static_cast<unsigned long long>(seed), frames_ * kFrame, frames_, steps, rooms_seen.size(),
      scenes.c_str(), highest_level, LevelManager::LevelFloat);
  for (const auto& [line, count] : missing_reactions_)
    std::printf("  reaction not authored (%d times): %s\n", count, line.c_str());
}

}  // namespace
}  // namespace harness
