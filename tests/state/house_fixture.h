// A small house for the game-state and host tests: the meters, the wallet, the level and its panel,
// the time keeper, the advert facade and the reminders, wired as the house scene wires them; stand-ins
// for the house's navigation and the pet, whose animator knows the sleep states, behind their ports; and
// a host that records every call (the state's own recorder, or the host layer's headless host).
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/statics.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/ads.h"
#include "services/house_ports.h"
#include "services/screen_helpers.h"
#include "state/level_manager.h"
#include "state/notification_manager.h"
#include "state/prefs_save.h"
#include "state/time_manager.h"
#include "state/tuning.h"
#include "state/value_manager.h"
#include "support/engine_fixture.h"

namespace test {

struct HostCall {
  std::string method;
  std::string arg;
  bool operator==(const HostCall&) const = default;
};

inline void PrintTo(const HostCall& c, std::ostream* os) {
  *os << "[\"" << c.method << "\", \"" << c.arg << "\"]";
}

// Records every call; answers nothing.
class RecordingHost final : public eng::Host {
 public:
  void Call(const std::string& method, const std::string& arg) override { calls_.push_back({method, arg}); }
  bool CallBool(const std::string& method) override {
    calls_.push_back({method, ""});
    return false;
  }
  void OpenLink(const std::string& url) override { calls_.push_back({"OpenLink", url}); }
  // The calls since the last take, in order; clears them.
  std::vector<HostCall> TakeCalls() { return std::exchange(calls_, {}); }

 private:
  std::vector<HostCall> calls_;
};

// The pet as the meters reach it: its animator; its looks and idle choice do nothing here.
class FakePet : public eng::Component, public PetPort {
 public:
  eng::Ref<eng::Animator> Anim;
  void DirtyTex(int) override {}
  void CheckIddleState(bool) override {}
  std::string CurrentState(int layer) const override {
    eng::Animator* anim = Anim.get();
    return anim ? anim->CurrentStateName(layer) : std::string();
  }
  eng::Animator* PetAnimator() override { return Anim.get(); }
};

// The house's navigation as the meters and the level bar reach it: the rooms' data and the pet; it
// counts the birthdays it was asked to open and does nothing else.
class FakeRooms : public eng::Component, public RoomPort {
 public:
  std::vector<Room> Rooms;
  eng::Ref<FakePet> Main;
  int birthdays = 0;
  void GoToRoom(int) override {}
  void EnterBirthday() override { ++birthdays; }
  void GoToBirthday(int) override {}
  void GoToIntro(int) override {}
  void GoToArr(int, int) override {}
  void ArrangSelection(int) override {}
  void RefreshAll() override {}
  std::vector<Room>& RoomList() override { return Rooms; }
  PetPort* MainPet() override { return Main.get(); }
};

struct MeterRates {
  float remove = 0, add = 0, level = 0;
};

// The pet's states that sleep and waking go through: still clips, enough to tell which one plays.
inline std::shared_ptr<eng::AnimatorController> PetStates() {
  auto still =
      std::make_shared<eng::AnimationClip>(eng::AnimationClip{.name = "still", .length = 1, .loop = true});
  eng::AnimatorLayer layer{.name = "Base"};
  for (const char* name : {"Normal_Iddle", "SleepStart", "SleepIddle", "Light_On", "Wake_Up", "Wake_Up2"})
    layer.states.push_back({.name = name, .clip = still});
  return std::make_shared<eng::AnimatorController>(eng::ControllerDesc{.name = "pet", .layers = {layer}});
}

// A reward card laid out as the level-up panel expects it.
inline eng::Template CardTemplate() {
  return {"Card", [](eng::GameObject& card) {
            eng::Engine& e = card.GetEngine();
            eng::GameObject* face = e.CreateObject("CardButton", &card);
            face->Add<eng::Image>();
            face->Add<eng::Button>();
            e.CreateObject("CardText", face)->Add<eng::Text>();
            eng::GameObject* frame = e.CreateObject("CardFrame", &card);
            e.CreateObject("CardImage", frame)->Add<eng::Image>();
          }};
}

inline eng::Template SparkleTemplate(const char* name) {
  return {name, [](eng::GameObject& sparkle) { sparkle.Add<DelayAnimator>(); }};
}

template <class HostT>
class HouseTestWith : public EngineTest {
 protected:
  static constexpr float kCoinSpriteWidth = 11;  // tells the two money sprites apart
  static constexpr float kDiamondSpriteWidth = 22;

  void SetUp() override { StartGame(); }

  // A start of the game on the same data folder: new engine, stores reopened, scenes registered.
  void StartGame() {
    engine_host = with_host ? (other_host ? other_host : &host) : nullptr;
    Start();
    host.TakeCalls();
    E().RegisterScene("Main", [this](eng::Engine& e) { BuildHouse(e); });
    for (const char* other : {"Intro", "MapLevel", "Birthday", "MiniGame"})
      E().RegisterScene(other, [](eng::Engine&) {});
  }
  void RestartGame() {
    Stop();
    StartGame();
  }
  // A first start on a phone that never had the game: both stores empty.
  void StartAfresh() {
    Stop();
    for (const auto& file : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove(file);
    StartGame();
  }

  // The first start is over: no intro, banners and level progress allowed.
  void FinishFirstRun() {
    E().Prefs().SetInt("NotFirstLaunch", 1);
    E().Prefs().SetInt("IsTutorial", 1);
  }

  // Loads the house and runs its first frame.
  void LoadHouse() {
    E().LoadScene("Main");
    Step(2);
  }

  // Frames with the host's answers delivered before each, as the app does.
  void Play(int frames) {
    for (int i = 0; i < frames; ++i) {
      host.DeliverAnswers(E());
      Step(1);
    }
  }

  RoomValue& Meter(int m) { return ValueManager::instance->RoomValues.at(m); }
  eng::Animator& PetAnim() { return *pet_anim_.get(); }
  eng::GameObject& Night() { return *night_.get(); }
  eng::GameObject& Cards() { return *cards_.get(); }
  eng::GameObject& Panel() { return *panel_.get(); }
  eng::GameObject& BedroomActions() { return *bedroom_actions_.get(); }
  FakeRooms& Rooms() { return *rooms_.get(); }
  // The host's calls of one method since the last take (the others are dropped).
  auto TakeCalls(const std::string& method) {
    decltype(host.TakeCalls()) out;
    for (auto& c : host.TakeCalls())
      if (c.method == method) out.push_back(std::move(c));
    return out;
  }

  // --- what the house is built with -----------------------------------------------------------------
  bool with_host = true;
  eng::Host* other_host = nullptr;  // in place of the headless host
  bool with_pet = true;
  std::array<MeterRates, 4> rates{{
      {game::tuning::kLivingRemovePer, game::tuning::kLivingAddPer, game::tuning::kLivingLevelPer},
      {game::tuning::kKitchenRemovePer, game::tuning::kKitchenAddPer, game::tuning::kKitchenLevelPer},
      {game::tuning::kBathroomRemovePer, game::tuning::kBathroomAddPer, game::tuning::kBathroomLevelPer},
      {game::tuning::kBedroomRemovePer, game::tuning::kBedroomAddPer, game::tuning::kBedroomLevelPer},
  }};
  std::vector<NumberLevel> level_rooms{{{0}}, {{0}}, {{0}}, {{0}}, {{0}}};
  HostT host;

  void BuildHouse(eng::Engine& e) {
    eng::GameObject* house = e.CreateObject("House");

    eng::GameObject* wallet = e.CreateObject("Wallet", house);
    PrefsSave* w = wallet->Add<PrefsSave>();
    w->CoinCount = e.CreateObject("CoinCount", wallet)->Add<eng::Text>();
    w->DiamondCount = e.CreateObject("DiamondCount", wallet)->Add<eng::Text>();
    w->StarsCount = e.CreateObject("StarsCount", wallet)->Add<eng::Text>();
    for (const char* group : {"HouseCounters", "HouseCounters2", "PlaygroundCounters"})
      w->ListOfShowCounter.push_back(e.CreateObject(group, wallet));

    eng::GameObject* meters = e.CreateObject("Meters", house);
    ValueManager* vm = meters->Add<ValueManager>();
    for (int m = 0; m < 4; ++m) {
      RoomValue meter;
      meter.Img = e.CreateObject("Bar" + std::to_string(m), meters)->Add<eng::Image>();
      meter.Value = e.CreateObject("Percent" + std::to_string(m), meters)->Add<eng::Text>();
      meter.Light = e.CreateObject("Light" + std::to_string(m), meters);
      meter.RemovePer = rates[m].remove;
      meter.AddPer = rates[m].add;
      meter.LevelPer = rates[m].level;
      vm->RoomValues.push_back(meter);
    }
    eng::GameObject* night = e.CreateObject("NightMode", house);
    night->SetActive(false);
    vm->NightMode = night_ = night;
    if (with_pet) vm->RoomMng = BuildPet(e, house);

    eng::GameObject* level = e.CreateObject("Level", house);
    LevelManager* lm = level->Add<LevelManager>();
    lm->LevelUpPanel = panel_ = e.CreateObject("LevelUpPanel", level);
    lm->CaseForPrefabs = cards_ = e.CreateObject("Cards", panel_.get());
    panel_->SetActive(false);
    lm->Prefab = CardTemplate();
    eng::Sprite coin, diamond;
    coin.size = {kCoinSpriteWidth, 1};
    diamond.size = {kDiamondSpriteWidth, 1};
    lm->CoinDiamond = {coin, diamond};
    lm->Particles = {SparkleTemplate("CoinSparkle"), SparkleTemplate("DiamondSparkle")};
    lm->TextLevel = {e.CreateObject("LevelText", level)->Add<eng::Text>(),
                     e.CreateObject("LevelText2", level)->Add<eng::Text>()};
    lm->FillImg = e.CreateObject("LevelBar", level)->Add<eng::Image>();
    lm->NumLevel = level_rooms;

    e.CreateObject("Ads")->Add<Ads>();
    e.CreateObject("Notifications", house)->Add<NotificationManager>();
    e.CreateObject("TimeManager")->Add<TimeManager>();  // a root: it is kept across loads
  }

 private:
  // The pet, reached as the meters reach it: through the room navigation's `Main`. The navigation and
  // the pet sit on inactive objects, so they never register; the pet's animator plays.
  FakeRooms* BuildPet(eng::Engine& e, eng::GameObject* house) {
    eng::GameObject* pet = e.CreateObject("Pet", house);
    eng::Animator* anim = pet->Add<eng::Animator>();
    anim->SetController(PetStates());
    eng::GameObject* off = e.CreateObject("NotRunning", house);
    off->SetActive(false);
    FakePet* controller = off->Add<FakePet>();
    controller->Anim = pet_anim_ = anim;
    FakeRooms* rooms = off->Add<FakeRooms>();
    rooms->Main = controller;
    rooms->Rooms.resize(5);
    bedroom_actions_ = e.CreateObject("BedroomActions", house);
    e.CreateObject("LightSwitchRow", bedroom_actions_.get());
    rooms->Rooms[3].CanvasRoom = {bedroom_actions_};
    rooms_ = rooms;
    return rooms;
  }

  eng::ObjectRef night_, cards_, panel_, bedroom_actions_;
  eng::Ref<eng::Animator> pet_anim_;
  eng::Ref<FakeRooms> rooms_;
};

// The state's own tests record the host's calls; the host layer's tests use its headless host.
using HouseTest = HouseTestWith<RecordingHost>;

}  // namespace test
