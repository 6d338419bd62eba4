/*
 * Keeps the climb supplied: OnFirstFrame lays the first stones, NewInstantiate and InstaCoin add
 * more higher up, and PlayAgain clears everything for a new run. Stones and coins are children of
 * the anchors, and those child lists are the only record of them: counting, clearing, reporting
 * and the test for a free place all walk them. yAxis and CoinyAxis hold the height reached so far;
 * Ceiling ties them to the camera, whose height the spikes, border and walls copy in GameFrame.
 */
#include "minigames/flip_the_frog/flip_the_frog_manager.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/physics/rigid_body_3d.h"
#include "engine/statics.h"
#include "minigames/flip_the_frog/camera_follow.h"
#include "minigames/flip_the_frog/player_move.h"
#include "services/instance.h"

eng::Ref<FlipTheFrogManager> FlipTheFrogManager::Instance;

namespace {
eng::StaticReset reset{[] { FlipTheFrogManager::Instance = {}; }};

eng::RigidBody3D* BodyOf(const eng::ObjectRef& o) {
  eng::GameObject* g = o.get();
  return g ? g->Get<eng::RigidBody3D>() : nullptr;
}
}  // namespace

void FlipTheFrogManager::OnCreate() {
  game::Register(Instance, this);
}

void FlipTheFrogManager::OnFirstFrame() {
  WhichBgs();
  if (eng::GameObject* p = Player.get()) StartPos = p->LocalPosition();
  if (eng::RigidBody3D* body = BodyOf(Player)) body->is_kinematic = true;
  yAxis = CoinyAxis = 0;
  InstanceObjects();
}

void FlipTheFrogManager::WhichBgs() {
  // The upper bound is left out of the draw, so this gives 0 or 1.
  WhichBg_ = GetEngine().Rng().Range(0, 2);
  for (const eng::ObjectRef& bg : BG) game::SetActive(bg, false);
  if (WhichBg_ < static_cast<int>(BG.size())) game::SetActive(BG[WhichBg_], true);
}

void FlipTheFrogManager::InstanceObjects() {
  if (Stone.empty()) return;
  // With an empty offset each stone stays at its anchor, which gives the frog its first steps;
  // anchors past the third start bare.
  for (size_t k = 0; k < 3 && k < InstaPos.size(); ++k) {
    const eng::Template& t = Stone[GetEngine().Rng().Range(0, static_cast<int>(Stone.size()))];
    if (eng::GameObject* anchor = InstaPos[k].get()) PlaceOn(t, *anchor, {}, false);
  }
}

void FlipTheFrogManager::PlayAgain() {
  // The anchors are cleared first: a run never starts on two stones in one place.
  DestroyAllObjects();
  WhichBgs();
  InstanceObjects();
  if (CameraFollow* camera = CameraFollow::Instance.get()) camera->StartPosCamera();
  if (eng::GameObject* p = Player.get()) {
    p->SetLocalPosition(StartPos);
    p->SetLocalScale(1);
    if (auto* move = p->Get<PlayerMOve>()) move->CancelPress();
    if (eng::RigidBody3D* body = p->Get<eng::RigidBody3D>()) body->SetVelocity({});
  }
  PlayerMOve::over = false;
  yAxis = CoinyAxis = 0;
  MiniGameControl::SetTimeScale(1);
  // Only after the camera is back at its start: the riders copy its height, and the spikes would
  // otherwise wait up where the last run ended.
  RideWithCamera();
  StartRoutine(WaitKinematic());
}

// Pins the frog a moment after the restart, so that it hangs in place instead of falling; the body
// is looked up after the wait because the frog may be gone by then.
eng::Routine FlipTheFrogManager::WaitKinematic() {
  co_await eng::Wait(0.02);
  if (eng::RigidBody3D* body = BodyOf(Player)) body->is_kinematic = true;
}

float FlipTheFrogManager::Ceiling(const eng::GameObject& anchor) const {
  // With the camera at 600 and an anchor at 350 the offset may reach 600 + 2800 - 700 = 2700: the
  // stone then stands at 700 + 2700 = 3400, which is 2800 above the camera.
  CameraFollow* camera = CameraFollow::Instance.get();
  float camera_y = camera ? camera->Object().LocalPosition().y : 0;
  // A stone stands at twice its anchor's height plus the offset (the offset is added to the anchor's own
  // height, under the anchor).
  return camera_y + flip::kLeadAbove - 2 * anchor.LocalPosition().y;
}

void FlipTheFrogManager::PlaceOn(const eng::Template& t, eng::GameObject& anchor, eng::Vec3 local,
                                 bool if_free) {
  // Free means no live child within 1 unit of the spot, so repeated capped calls do not pile
  // copies up.
  if (if_free)
    for (eng::GameObject* child : anchor.Children())
      if (!child->IsRemoving() && Distance(child->LocalPosition(), local) < 1) return;
  eng::GameObject* copy = GetEngine().Spawn(t, &anchor);
  if (local != eng::Vec3{}) copy->SetLocalPosition(local);
}

void FlipTheFrogManager::NewInstantiate() {
  if (Stone.empty() || InstaPos.empty()) return;
  eng::Random& rng = GetEngine().Rng();
  const int count = static_cast<int>(Stone.size());
  int a = rng.Range(0, count), b = rng.Range(0, count);
  rng.Range(0, count);  // a third draw, unused
  int anchors = static_cast<int>(InstaPos.size());
  eng::GameObject* c = InstaPos[rng.Range(0, anchors)].get();
  eng::GameObject* d = InstaPos[rng.Range(0, anchors)].get();
  eng::GameObject* first = InstaPos[0].get();
  eng::GameObject* second = InstaPos[std::min(1, anchors - 1)].get();
  if (!c || !d || !first || !second) return;
  // Beyond the lead above the camera the row stays where it is and only fills its free places.
  bool capped = yAxis + flip::kStoneStep > std::min(Ceiling(*c), Ceiling(*d));
  // The lower of the two ceilings decides, so neither stone passes its own. Camera at 600, anchors
  // at -350 and 350: the ceilings are 4100 and 2700, so the first step to 1400 is taken and the
  // next, 2800, waits until the camera has risen by 100.
  if (!capped) yAxis += flip::kStoneStep;
  PlaceOn(Stone[a], *c, {0, c->LocalPosition().y + yAxis, first->LocalPosition().z}, capped);
  PlaceOn(Stone[b], *d, {0, d->LocalPosition().y + yAxis, second->LocalPosition().z}, capped);
}

void FlipTheFrogManager::InstaCoin() {
  if (InstaCoinPos.empty() || !Coin) return;
  eng::GameObject* anchor =
      InstaCoinPos[GetEngine().Rng().Range(0, static_cast<int>(InstaCoinPos.size()))].get();
  if (!anchor) return;
  bool capped = CoinyAxis + flip::kCoinStep > Ceiling(*anchor);
  if (!capped) CoinyAxis += flip::kCoinStep;
  // Zero means the very first step was refused; a coin placed then would sit at the anchor's own
  // level.
  if (CoinyAxis > 0)
    PlaceOn(Coin, *anchor, {0, anchor->LocalPosition().y + CoinyAxis, anchor->LocalPosition().z}, capped);
}

void FlipTheFrogManager::DestroyAllObjects() {
  for (auto* anchors : {&InstaPos, &InstaCoinPos})
    for (const eng::ObjectRef& anchor : *anchors)
      if (eng::GameObject* a = anchor.get()) {
        // A removal takes the child off its parent's list at once: walk a copy.
        std::vector<eng::GameObject*> children = a->Children();
        for (eng::GameObject* child : children) GetEngine().Remove(child);
      }
}

int FlipTheFrogManager::LiveStones() const {
  int n = 0;
  for (const eng::ObjectRef& anchor : InstaPos)
    if (eng::GameObject* a = anchor.get())
      for (eng::GameObject* child : a->Children()) n += !child->IsRemoving();
  return n;
}

int FlipTheFrogManager::LiveCoins() const {
  int n = 0;
  for (const eng::ObjectRef& anchor : InstaCoinPos)
    if (eng::GameObject* a = anchor.get())
      for (eng::GameObject* child : a->Children()) n += !child->IsRemoving();
  return n;
}

void FlipTheFrogManager::SmileOfOn() {
  game::SetActive(Smile, true);
  StartRoutine(SmileOnOf());
}

eng::Routine FlipTheFrogManager::SmileOnOf() {
  co_await eng::Wait(kSmileSeconds);
  game::SetActive(Smile, false);
}

void FlipTheFrogManager::CreateParticle(int i, eng::GameObject& What) {
  if (i < 0 || i >= static_cast<int>(Particles.size()) || !Particles[i]) return;
  // Where What is, left behind as it moves on.
  eng::GameObject* p = GetEngine().Spawn(Particles[i], &What);
  p->SetLocalPosition({});
  p->SetParent(What.Parent(), true);
  // Once moved to What's parent the burst no longer goes when What does, so it is given its own
  // end 2 seconds on.
  GetEngine().Remove(p, 2);
}

void FlipTheFrogManager::PlaySound(int i, float delay) {
  PlayOwnClip(ListOfSounds, i, delay);
}

void FlipTheFrogManager::RideWithCamera() {
  CameraFollow* camera = CameraFollow::Instance.get();
  if (!camera) return;
  float y = camera->Object().LocalPosition().y;
  for (const eng::ObjectRef* rider : {&Hazard, &Border, &Walls})
    if (eng::GameObject* o = rider->get()) {
      // Only the height is copied. The parts that touch the frog hang under these roots at fixed
      // offsets, which is how the spikes keep to the bottom of the view.
      eng::Vec3 p = o->LocalPosition();
      o->SetLocalPosition({p.x, y, p.z});
    }
}

void FlipTheFrogManager::GameFrame() {
  RideWithCamera();
}

void FlipTheFrogManager::Report(nlohmann::ordered_json& game) const {
  // Two decimals: 12.346 becomes 12.35.
  auto round = [](float v) { return std::round(v * 100) / 100; };
  auto vec = [&](eng::Vec3 v) { return nlohmann::ordered_json::array({round(v.x), round(v.y), round(v.z)}); };
  if (eng::GameObject* p = Player.get()) {
    game["frog"] = vec(p->LocalPosition());
    auto* body = p->Get<eng::RigidBody3D>();
    // A kinematic body is reported at rest, whatever velocity it holds.
    game["speed"] = vec(body && !body->is_kinematic ? body->Velocity() : eng::Vec3{});
    game["kinematic"] = !body || body->is_kinematic;
  }
  game["over"] = PlayerMOve::over;
  game["time_scale"] = MiniGameControl::GameTimeScale();
  game["stones"] = LiveStones();
  game["coins"] = LiveCoins();
  // Where each live stone and coin stands, the game's units (a script aims with them).
  auto places = [&](const std::vector<eng::ObjectRef>& anchors) {
    // A child's place is measured from its anchor, so the two positions are added; this holds
    // while the anchors are neither turned nor scaled.
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const eng::ObjectRef& anchor : anchors)
      if (eng::GameObject* a = anchor.get())
        for (eng::GameObject* child : a->Children())
          if (!child->IsRemoving()) out.push_back(vec(a->LocalPosition() + child->LocalPosition()));
    return out;
  };
  game["stone_places"] = places(InstaPos);
  game["coin_places"] = places(InstaCoinPos);
  if (CameraFollow* camera = CameraFollow::Instance.get())
    game["camera_y"] = round(camera->Object().LocalPosition().y);
  game["background"] = WhichBg_;
}
