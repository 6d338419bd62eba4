/*
 * Runs a lane-swimming game on a canvas. ResetIt clears the track, puts everything back at its
 * start and, when asked, has CreateObjects start the routines that spawn rows and rocks and open
 * up swiping. Spawned pieces are children of a track, so GameFrame moves them all by shifting that
 * track, then slides the fish and turns finger releases into lane changes through Go. The static
 * flags CanStart and CanMoveChar gate movement and swipes; GameOver drops both and stops the
 * routines but leaves the pieces standing until the next ResetIt.
 */
#include "minigames/under_the_sea/under_the_sea_manager.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/statics.h"
#include "engine/tween/tween.h"
#include "minigames/frame/mini_game_sound.h"
#include "minigames/under_the_sea/sea_exit.h"
#include "services/instance.h"

eng::Ref<UnderTheSeaManager> UnderTheSeaManager::instance;
bool UnderTheSeaManager::CanStart = false;
bool UnderTheSeaManager::CanMoveChar = false;
SeaExit* SeaExit::current = nullptr;

namespace {

using namespace sea;

constexpr double kRowEvery = 1.5, kRockEvery = 6;       // scaled seconds
constexpr double kRise = 0.5, kRockRise = 1;            // scaled seconds a new row or rock takes to show
constexpr double kSwipeGuard = 0.1;                     // real seconds after a run starts
constexpr double kLaneSeconds = 0.12;                   // scaled
constexpr double kStarFlight = 0.6, kStarShrink = 0.5;  // real seconds
constexpr float kFloorHeight = 1920;                    // canvas units of one copy of the floor's pattern

// Statics outlive a scene, so they are put back to their starting values here. SeaExit::current is
// a plain pointer and cannot tell by itself that its scene has gone.
eng::StaticReset reset{[] {
  UnderTheSeaManager::instance = {};
  UnderTheSeaManager::CanStart = UnderTheSeaManager::CanMoveChar = false;
  SeaExit::current = nullptr;
}};

}  // namespace

void UnderTheSeaManager::OnCreate() {
  if (!instance) instance = eng::Ref<UnderTheSeaManager>(this);
}

void UnderTheSeaManager::OnActivate() {
  // The panel set goes into this scene (the one below is still the active one), so it leaves with it.
  if (!MiniGamePanels) return;
  eng::GameObject* panels = GetEngine().Spawn(MiniGamePanels, &Object());
  Panels = panels;
  PanelsControl = panels->GetInChildren<MiniGameControl>(true);
  if (MiniGameControl* frame = PanelsControl.get()) {
    frame->HowMuchCoins = HowMuchCoins;
    frame->NameOfGame = kScene;
    frame->IsStar = true;
  }
}

void UnderTheSeaManager::OnFirstFrame() {
  CanMoveChar = false;
  // Turns the track's built position back into track units: y 658 less -560 is 1218, and 1218 /
  // 420 = 2.9. It has to be read before a run moves the track, because every row and rock appears
  // at this distance.
  if (eng::GameObject* track = CaseForObj.get()) ZAsix = (track->LocalPosition().y - kFishY) / kDepth;
  if (SeaExit::current) SeaExit::current->SeaOpened();
}

void UnderTheSeaManager::OnRemove() {
  // The flags are static: left set, they would tell the next manager that a run is already going
  // on.
  CanStart = CanMoveChar = false;
}

void UnderTheSeaManager::PlaceOnTrack(eng::GameObject& o, eng::GameObject& track, float z) {
  // The piece is a child of the moving track, so the track's own progress is taken off. With
  // TrackZ at 1.9 and z at 2.9 the local y is 420; the track stands at 238, which puts the piece
  // at 658, the same height as at the start.
  o.SetLocalPosition({0, (z - TrackZ) * kDepth, 0});
  (void)track;
}

void UnderTheSeaManager::PlaceFish(float x) {
  fish_x_ = x;
  if (eng::GameObject* fish = Character.get()) fish->SetLocalPosition({x / kLane * kLaneWidth, kFishY, 0});
}

void UnderTheSeaManager::ResetIt(bool i) {
  MiniGameControl::SetTimeScale(1);
  CharState = "NormalIddle";
  // Ends a slide in progress; otherwise GameFrame would carry the fish on to its old target.
  lane_t_ = 1;
  PlaceFish(0);
  TrackZ = kTrackStart;
  for (const eng::ObjectRef& track : {CaseForObj, CaseForRock})
    if (eng::GameObject* t = track.get()) t->SetLocalPosition({0, kFishY + TrackZ * kDepth, 0});
  floor_offset_ = 0;
  if (eng::GameObject* floor = Floor.get()) floor->SetLocalPosition({});
  eng::Engine& e = GetEngine();
  if (eng::GameObject* rows = CaseForObj.get())
    for (eng::GameObject* row : rows->Children()) e.Remove(row);
  if (eng::GameObject* rocks = CaseForRock.get())
    for (eng::GameObject* rock : rocks->Children())
      if (rock->Name() != "DefaultRock") e.Remove(rock);
  // Has to come before CreateObjects: spawners left over from the last run would work alongside
  // the new ones and double the rows.
  StopAllRoutines();
  CanStart = CanMoveChar = false;
  if (i) CreateObjects();
}

void UnderTheSeaManager::CreateObjects() {
  CanStart = true;
  StartRoutine(CreateIt());
  StartRoutine(CreateItRock());
  StartRoutine(CanGoo());
  CharState = "Move_Start";
}

eng::Routine UnderTheSeaManager::CanGoo() {
  CanMoveChar = false;
  // Real time, so the game's speed does not alter the guard. A tap released within it is ignored,
  // where it would otherwise count as a swipe to the right.
  co_await eng::WaitRealtime(kSwipeGuard);
  CanMoveChar = true;
}

eng::Routine UnderTheSeaManager::CreateIt() {
  eng::Engine& e = GetEngine();
  while (true) {
    eng::GameObject* track = CaseForObj.get();
    if (!track || ListOfObj.size() < 2) co_return;
    // The upper bound is exclusive: nine entries give Range(0, 8), which draws 0 to 7 and leaves
    // the last out. This is why fewer than two entries end the routine.
    const int index = e.Rng().Range(0, static_cast<int>(ListOfObj.size()) - 1);
    // Toggles even when the unmirrored row is drawn, so the alternation follows the count of rows,
    // not of mirrored ones.
    Flip = !Flip;
    eng::GameObject* row = e.Spawn(ListOfObj[index], track);
    PlaceOnTrack(*row, *track, ZAsix);
    // Mirrored rows put each part in the opposite lane.
    if (index != kUnmirroredRow && Flip)
      for (eng::GameObject* part : row->Children()) {
        eng::Vec3 p = part->LocalPosition();
        part->SetLocalPosition({-p.x, p.y, p.z});
      }
    // Only live rows count: one removed this frame is still a child until the frame ends.
    std::vector<eng::GameObject*> live;
    for (eng::GameObject* r : track->Children())
      if (!r->IsRemoving()) live.push_back(r);
    // The new row is counted too, so the ninth pushes out the oldest. Rows are 1.5 * 0.5 = 0.75
    // track units apart, so that one has travelled 6 units from 2.9 ahead and is 3.1 behind the
    // fish.
    if (static_cast<int>(live.size()) > kMaxRows) e.Remove(live.front());
    row->SetLocalScale(0.4f);
    e.Tweens().Scale(row, {1, 1, 1}, kRise).SetEase(eng::Ease::InOutCubic);
    co_await eng::Wait(kRowEvery);
  }
}

eng::Routine UnderTheSeaManager::CreateItRock() {
  eng::Engine& e = GetEngine();
  while (true) {
    eng::GameObject* rocks = CaseForRock.get();
    if (!rocks || !Rocks) co_return;
    const int draw = e.Rng().Range(0, 100);
    eng::GameObject* rock = e.Spawn(Rocks, rocks);
    PlaceOnTrack(*rock, *rocks, ZAsix);
    // Draws run from 0 to 99, so 49 in 100 put the rock on the other side.
    if (draw > 50)
      for (eng::GameObject* part : rock->Children()) {
        eng::Vec3 p = part->LocalPosition();
        part->SetLocalPosition({-p.x, p.y, p.z});
      }
    std::vector<eng::GameObject*> live;
    for (eng::GameObject* r : rocks->Children())
      if (!r->IsRemoving()) live.push_back(r);
    if (static_cast<int>(live.size()) > kMaxRocks) e.Remove(live[1]);
    rock->SetLocalScale(0.3f);
    e.Tweens().Scale(rock, {1, 1, 1}, kRockRise).SetEase(eng::Ease::InOutCubic);
    co_await eng::Wait(kRockEvery);
  }
}

void UnderTheSeaManager::GameFrame() {
  if (!Playing() || !CanStart) return;
  const float dt = static_cast<float>(GetEngine().Time().delta);
  TrackZ -= kTrackSpeed * dt;
  for (const eng::ObjectRef& track : {CaseForObj, CaseForRock})
    if (eng::GameObject* t = track.get()) t->SetLocalPosition({0, kFishY + TrackZ * kDepth, 0});
  floor_offset_ -= dt / speedFloor;
  // Subtracting the floor wraps the scroll into 0..1, so y stays between -1920 and 0: an offset of
  // -0.25 becomes 0.75 and gives -480. The jump at the wrap is one whole pattern and does not
  // show.
  if (eng::GameObject* floor = Floor.get())
    floor->SetLocalPosition(
        {0, (floor_offset_ - std::floor(floor_offset_)) * kFloorHeight - kFloorHeight, 0});
  if (lane_t_ < 1) {
    lane_t_ = std::min(1.0f, lane_t_ + dt / static_cast<float>(kLaneSeconds));
    // Fast at first, slow at the end: halfway through the time the fish has covered 0.75 of the
    // way, 0.075 on a move from 0 to 0.1. The clamp above makes it end exactly on the lane.
    const float eased = 1 - (1 - lane_t_) * (1 - lane_t_);
    PlaceFish(fish_from_ + (fish_to_ - fish_from_) * eased);
  }
  if (!CanMoveChar) return;
  const GamePointer& finger = Pointer();
  if (finger.pressed) startPos = finger.position.x;
  if (!finger.released) return;
  EndPos = finger.position.x;
  // A release without sideways movement moves right.
  Go(!(startPos > EndPos));
  // Applies to every release taken, including one that Go refuses at the edge. From 1 it takes 20
  // of them to reach the cap of 2.
  MiniGameControl::SetTimeScale(
      std::clamp(static_cast<float>(MiniGameControl::GameTimeScale()) + kSpeedStep, 1.0f, 2.0f));
}

void UnderTheSeaManager::Go(bool right) {
  const float x = fish_x_;
  float target;
  if (right) {
    if (!(x < kLane)) {
      GetEngine().LogLine("WrongR");
      return;
    }
    // Chosen from where the fish is now, even between lanes: from -0.04 a swipe right goes to 0,
    // from 0.04 to 0.1.
    target = x < 0 ? 0 : kLane;
    CharState = "Move_Right";
  } else {
    if (!(x > -kLane)) {
      GetEngine().LogLine("WrongL");
      return;
    }
    target = x > 0 ? 0 : -kLane;
    CharState = "Move_Left";
  }
  // A new slide starts at the current position, so a swipe during a lane change turns the fish
  // without a jump.
  fish_from_ = x;
  fish_to_ = target;
  lane_t_ = 0;
  MiniGameSound::PlaySound(kSoundLane, 0);
}

float UnderTheSeaManager::LaneOf(const eng::GameObject& part) {
  return part.LocalPosition().x / kLaneWidth * kLane;
}

void UnderTheSeaManager::GameOver() {
  CharState = "Dead";
  MiniGameSound::PlaySound(kSoundOver, 0);
  MiniGameSound::PlaySound(kSoundOver2, 0.2f);
  CanStart = CanMoveChar = false;
  // Also stops CanGoo, which could otherwise switch swipes back on after the run has ended.
  StopAllRoutines();
}

void UnderTheSeaManager::CollectPoint() {
  MiniGameManager::CollectPoint();
  MiniGameSound::PlaySound(kSoundStar, 0);
  CreateStar();
}

void UnderTheSeaManager::CreateStar() {
  eng::GameObject* parent = CaseForStarPrefab.get();
  eng::GameObject* fish = Character.get();
  eng::Text* score = CollectText.get();
  if (!parent || !fish || !StarPrefab || !score) return;
  eng::Engine& e = GetEngine();
  eng::GameObject* star = e.Spawn(StarPrefab, parent);
  // Fish, score and the star's parent have to share one coordinate space, because local positions
  // are passed between them unconverted.
  star->SetLocalPosition(fish->LocalPosition());
  const eng::Vec3 to = score->Object().LocalPosition();
  e.Tweens().MoveLocalAxis(star, eng::Axis::X, to.x, kStarFlight).SetRealtime();
  eng::Ref<UnderTheSeaManager> self(this);
  // The star is removed when this tween ends; the one along X lasts equally long, so both are
  // done. The callback holds a reference because the star may be removed earlier, for instance
  // with its scene.
  e.Tweens()
      .MoveLocalAxis(star, eng::Axis::Y, to.y, kStarFlight)
      .SetRealtime()
      .OnComplete([star_ref = eng::ObjectRef(star)] {
        if (eng::GameObject* s = star_ref.get()) eng::Current().Remove(s);
      });
  e.Tweens().Scale(star, {0.2f, 0.2f, 1}, kStarShrink).SetRealtime();
}

void UnderTheSeaManager::Close() {
  MiniGameControl* frame = PanelsControl.get();
  // An open panel or a busy frame blocks closing, except on the game over panel, which can be left
  // even while the frame is busy. Without a frame nothing blocks it.
  if (frame && (MiniGameControl::CurrectMini != MiniGameControl::MiniGmEnums::None || frame->Busy()) &&
      MiniGameControl::CurrectMini != MiniGameControl::MiniGmEnums::GameOver)
    return;
  // Both time scales are put back before the scene below takes over, so it does not inherit the
  // run's speed.
  MiniGameControl::SetTimeScale(1);
  GetEngine().SetTimeScale(1);
  if (SeaExit::current) SeaExit::current->SeaClosed();
  GetEngine().UnloadScene(kScene);
}

void UnderTheSeaManager::Report(nlohmann::ordered_json& game) const {
  auto lane_name = [](float x) { return x < -kLane / 2 ? "left" : x > kLane / 2 ? "right" : "middle"; };
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  if (eng::GameObject* track = CaseForObj.get())
    for (eng::GameObject* row : track->Children()) {
      if (row->IsRemoving()) continue;
      nlohmann::ordered_json parts = nlohmann::ordered_json::array();
      for (eng::GameObject* part : row->Children())
        if (part->CompareTag("Finish") || part->CompareTag("Respawn"))
          parts.push_back({lane_name(LaneOf(*part)), part->CompareTag("Finish") ? "coral" : "star"});
      // The reverse of PlaceOnTrack: TrackZ 1.9 and a local y of 420 give 2.9. It is 0 level with
      // the fish and negative once the row has passed.
      const float ahead = TrackZ + row->LocalPosition().y / kDepth;
      rows.push_back({{"ahead", std::round(static_cast<double>(ahead) * 1000) / 1000}, {"parts", parts}});
    }
  int rocks = 0;
  if (eng::GameObject* r = CaseForRock.get()) rocks = static_cast<int>(r->Children().size());
  game["fish"] = lane_name(fish_x_);
  game["speed"] = std::round(MiniGameControl::GameTimeScale() * 1000) / 1000;
  game["running"] = CanStart;
  game["state"] = CharState;
  game["rows"] = rows;
  game["rocks"] = rocks;
}
