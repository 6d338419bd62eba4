// A small house for the game-state and host tests: the meters, the wallet, the level and its panel,
// the time keeper, the advert facade and the reminders, wired as the house scene wires them; a pet whose
// animator knows the sleep states; and a headless host that records every call.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "character/character_controll.h"
#include "engine/animation/animator.h"
#include "engine/statics.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "host/headless_host.h"
#include "house/room_manager.h"
#include "services/ads.h"
#include "services/screen_helpers.h"
#include "state/level_manager.h"
#include "state/notification_manager.h"
#include "state/prefs_save.h"
#include "state/time_manager.h"
#include "state/tuning.h"
#include "state/value_manager.h"
#include "support/engine_fixture.h"

namespace game {
inline void PrintTo(const HostCall& c, std::ostream* os) {
  *os << "[\"" << c.method << "\", \"" << c.arg << "\"]";
}
}  // namespace game

namespace test {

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

class HouseTest : public EngineTest {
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
  // The host's calls of one method since the last take (the others are dropped).
  std::vector<game::HostCall> TakeCalls(const std::string& method) {
    std::vector<game::HostCall> out;
    for (game::HostCall& c : host.TakeCalls())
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
  game::HeadlessHost host;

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
  // the pet's controller sit on inactive objects, so none of their own code runs here; the pet's
  // animator plays.
  RoomManager* BuildPet(eng::Engine& e, eng::GameObject* house) {
    eng::GameObject* pet = e.CreateObject("Pet", house);
    eng::Animator* anim = pet->Add<eng::Animator>();
    anim->SetController(PetStates());
    eng::GameObject* off = e.CreateObject("NotRunning", house);
    off->SetActive(false);
    CharacterControll* controller = off->Add<CharacterControll>();
    controller->Anim = pet_anim_ = anim;
    RoomManager* rooms = off->Add<RoomManager>();
    rooms->Main = controller;
    rooms->Rooms.resize(5);
    bedroom_actions_ = e.CreateObject("BedroomActions", house);
    e.CreateObject("LightSwitchRow", bedroom_actions_.get());
    rooms->Rooms[3].CanvasRoom = {bedroom_actions_};
    return rooms;
  }

  eng::ObjectRef night_, cards_, panel_, bedroom_actions_;
  eng::Ref<eng::Animator> pet_anim_;
};

}  // namespace test
