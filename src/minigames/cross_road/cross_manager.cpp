/*
 * Builds and recycles the lanes of Cross Road and resets the run. PlayAgain clears the old world
 * and lays the first fourteen lanes; after that each hop calls CreateLogicPrefabs, which adds one
 * lane at the far end and queues the removal of one at the near end, so their number stays steady.
 * Pos holds the x of the newest lane, and the children of CaseFor stand in order of age, which the
 * removal relies on. Report describes the same state as JSON.
 */
#include "minigames/cross_road/cross_manager.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/statics.h"
#include "engine/tween/tween.h"
#include "minigames/cross_road/cross_character.h"
#include "minigames/cross_road/cross_move.h"
#include "minigames/frame/mini_game_sound.h"
#include "services/instance.h"

eng::Ref<CrossManager> CrossManager::instance;

namespace {
eng::StaticReset reset{[] { CrossManager::instance = {}; }};

// The decimal text of a lane's x, as its name: "-20", "45".
std::string LaneName(float pos) {
  return std::to_string(static_cast<int>(std::lround(pos)));
}

}  // namespace

void CrossManager::OnCreate() {
  game::Register(instance, this);
}

void CrossManager::OnFirstFrame() {
  PlayAgain();
}

void CrossManager::PlayCameraEnter() {
  eng::GameObject* rig = Camerax.get();
  if (!rig || rig->ChildCount() < 2) return;
  eng::GameObject* arm = rig->Children()[1];
  eng::TweenManager& tweens = GetEngine().Tweens();
  // "Normal": the arm at rest. "Enter": the lens starts high and swoops down to its place.
  tweens.Kill(arm);
  arm->SetLocalEuler({0, 0, 0});
  if (arm->ChildCount() < 1) return;
  eng::GameObject* lens = arm->Children()[0];
  tweens.Kill(lens);
  // Stored once only: a replay during a swoop would otherwise take the raised lens for its resting
  // place and end higher each time.
  if (!lens_rest_) lens_rest_ = lens->LocalPosition();
  const eng::Vec3 rest = *lens_rest_;
  lens->SetLocalPosition({rest.x, rest.y + kEnterDrop, rest.z});
  tweens.MoveLocalAxis(lens, eng::Axis::Y, rest.y, kEnterSeconds).SetEase(eng::Ease::OutCubic);
}

void CrossManager::PlayAgain() {
  PlayCameraEnter();
  CounterCoin = 0;
  // A removal left over from the last run would take a lane out of the new one.
  removals_.clear();
  // The game world's tweens: the character's hop and the rig's catch-up or creep (the lanes' travellers
  // go with their lanes). Nothing of the frame tweens at a reset.
  eng::TweenManager& tweens = GetEngine().Tweens();
  for (eng::GameObject* o : {Player.get(), Camerax.get()})
    if (o) {
      // The tweens must die before the move to the origin: a live hop would pull the character
      // away again, and a live creep would end the new run when it completed.
      tweens.Kill(o);
      o->SetPosition({0, 0, 0});
    }
  if (eng::GameObject* player = Player.get())
    if (auto* hero = player->GetInChildren<CrossCharacter>(true)) hero->Revive();
  if (eng::GameObject* lanes = CaseFor.get())
    while (lanes->ChildCount() > 0) GetEngine().Remove(lanes->Children().front());
  Pos = kFirstPos;
  // Safe lanes fill x -20 to 15, so the character at 0 has four behind it. Obstacles follow at 20
  // and 25, a safe lane at 30, obstacles at 35 and 40 and a safe lane at 45.
  for (int i = 0; i < 8; ++i) CreateEmpty();
  CreateObstacle();
  CreateObstacle();
  CreateEmpty();
  CreateObstacle();
  CreateObstacle();
  CreateEmpty();
}

eng::GameObject* CrossManager::MakeLane(const eng::Template& lane) {
  Pos += kLaneWidth;
  // The template's own rotation and scale, at (Pos, 0, 0).
  eng::GameObject* o = GetEngine().Spawn(lane, CaseFor.get());
  o->SetPosition({Pos, 0, 0});
  o->SetName(LaneName(Pos));
  return o;
}

void CrossManager::CreateEmpty() {
  // Rounded half to even (the default rounding mode): 0 from 0 to 0.65, 1 above.
  int index = static_cast<int>(std::nearbyint(GetEngine().Rng().Range(0.0f, kSafeDraw)));
  MakeLane(EmptyPrefabs[index > 0 ? 1 : 0]);
}

void CrossManager::CreateObstacle() {
  const std::vector<eng::Template>& set = isLeft ? ObstaclesL : ObstaclesR;
  // The set is picked before the flip, so obstacle lanes take turns between the two lists.
  isLeft = !isLeft;
  if (set.empty()) return;
  eng::GameObject* lane = MakeLane(set[GetEngine().Rng().Range(0, static_cast<int>(set.size()))]);
  // Counts 0, 1 and 2 strip the coin, which must be child 0 of the lane; count 3 keeps it and
  // starts over. In the first build that is the lane at 40.
  if (CounterCoin < kCoinEvery - 1) {
    if (lane->ChildCount() > 0) GetEngine().Remove(lane->Children().front());
    ++CounterCoin;
  } else {
    CounterCoin = 0;
  }
}

void CrossManager::CreateLogicPrefabs() {
  ++Counter;
  removals_.push_back(kRemoveAfter);
  // With a limit of 2, two hops add obstacles and the third adds a safe lane, then draws the next
  // limit from 1 to 3.
  if (Counter <= VirtualRandomLimit) {
    CreateObstacle();
  } else {
    VirtualRandomLimit = GetEngine().Rng().Range(1, 4);
    CreateEmpty();
    Counter = 0;
  }
}

void CrossManager::RemoveDueLanes() {
  const double dt = GetEngine().Time().delta;
  // Every wait starts at the same length and shrinks by the same step, so the front one is always
  // the first due.
  for (double& left : removals_) left -= dt;
  // Removal takes the lane off CaseFor at once: each due removal takes the next oldest.
  while (!removals_.empty() && removals_.front() <= 0) {
    removals_.erase(removals_.begin());
    if (eng::GameObject* lanes = CaseFor.get(); lanes && lanes->ChildCount() > 0)
      GetEngine().Remove(lanes->Children().front());
  }
}

void CrossManager::ScoreSound() {
  MiniGameSound::PlaySound(kSoundCoin, 0);
}

void CrossManager::GameFrame() {
  // The waits stand still while no run is being played.
  if (Playing()) RemoveDueLanes();
}

void CrossManager::Report(nlohmann::ordered_json& game) const {
  auto round = [](float v) { return std::round(v * 100) / 100; };
  eng::GameObject* player = Player.get();
  auto* hero = player ? player->GetInChildren<CrossCharacter>(true) : nullptr;
  float x = player ? player->Position().x : 0;
  // Rounded to the nearest lane, so halfway through a hop the number changes: x 12.6 gives lane 3.
  game["lane"] = static_cast<int>(std::lround(x / kLaneWidth));
  game["character_x"] = round(x);
  game["camera_x"] = round(Camerax ? Camerax->Position().x : 0);
  game["dead"] = hero && hero->Dead();
  nlohmann::ordered_json lanes = nlohmann::ordered_json::array(), coins = nlohmann::ordered_json::array();
  if (eng::GameObject* all = CaseFor.get())
    for (eng::GameObject* lane : all->Children()) {
      lanes.push_back(round(lane->Position().x));
      // Once the coin is gone another child may stand first, hence the check of its tag.
      if (lane->ChildCount() > 0 && lane->Children().front()->Tag() == "Respawn")
        coins.push_back(round(lane->Position().x));
    }
  game["lanes"] = lanes;
  nlohmann::ordered_json travellers = nlohmann::ordered_json::array();
  for (CrossMove* t : GetEngine().FindComponents<CrossMove>())
    travellers.push_back(
        {round(t->Object().Position().x), round(t->Object().Position().z), t->FromRight ? 1 : -1});
  game["travellers"] = travellers;
  game["coins"] = coins;
  game["tweens"] = GetEngine().Tweens().RunningCount();
  game["pending_removals"] = removals_.size();
}
