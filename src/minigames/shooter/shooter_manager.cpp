/*
 * Keeps the container, the dropper and the ball allowance of a drop-and-merge game. CreateBall
 * hangs a random small ball in the dropper, MouseUp moves it to the container and calls CreateBall
 * again, and touching balls come back through Merge, which starts a routine for the next size. A
 * top-size ball calls LevelUp as it becomes active. item2 is the waiting ball, and out_ shuts the
 * dropper once the allowance is spent.
 */
#include "minigames/shooter/shooter_manager.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "engine/statics.h"
#include "engine/tween/tween.h"
#include "minigames/frame/mini_game_sound.h"
#include "services/instance.h"

eng::Ref<ShooterManager> ShooterManager::instance;

namespace {

eng::StaticReset reset{[] { ShooterManager::instance = {}; }};

constexpr double kEffectSeconds = 1.5;  // an effect's copy lives this long

// The waiting ball hangs in the dropper; a released one falls and touches.
void SetFalling(eng::GameObject& ball, bool falling) {
  // The collider goes off along with the dynamic body, so the waiting ball cannot touch and merge
  // with balls piled up under it.
  if (auto* shape = ball.Get<eng::CircleCollider2D>()) shape->SetEnabled(falling);
  if (auto* body = ball.Get<eng::RigidBody2D>())
    body->body_type = falling ? eng::BodyType2D::Dynamic : eng::BodyType2D::Kinematic;
}

void RemoveChildren(eng::Engine& e, eng::GameObject* parent) {
  if (!parent) return;
  // Walks a copy of the list, so a removal that alters the parent's children cannot upset the
  // loop.
  for (eng::GameObject* child : std::vector<eng::GameObject*>(parent->Children())) e.Remove(child);
}

}  // namespace

void ShooterManager::OnCreate() {
  game::Register(instance, this);
}

// --- levels -----------------------------------------------------------------------------------------

void ShooterManager::Restart() {
  StopAllRoutines();  // balls still to come from merges of the old container
  RemoveChildren(GetEngine(), CaseFall.get());
  RemoveChildren(GetEngine(), CaseDrag.get());
  item2 = {};
  out_ = false;
  // Uses Step before it rises, so each level allows kAllowanceDrop fewer balls than the last,
  // until Step stops at kLastStep. CreateBall below takes the first ball off at once.
  counter = kFullAllowance - kAllowanceDrop * Step;
  if (Step < kLastStep) ++Step;
  ShowCounter();
  CreateBall();
}

void ShooterManager::LevelUp(bool x) {
  // The new allowance replaces what was left; unused balls are not carried over. Container and
  // waiting ball stay as they are.
  counter = kFullAllowance - kAllowanceDrop * Step;
  if (Step < kLastStep) ++Step;
  ShowCounter();
  if (!x) return;
  CollectPoint();
  CreatePart({0, 0, 0}, kLevelEffect);
}

void ShooterManager::ScoreSound() {
  MiniGameSound::PlaySound(kSoundLevel, 0);
}

void ShooterManager::ShowCounter() {
  if (eng::Text* t = StepText.get()) t->text = std::to_string(counter);
}

// --- the dropper ------------------------------------------------------------------------------------

void ShooterManager::CreateBall() {
  eng::GameObject* dropper = CaseDrag.get();
  if (!dropper) return;
  const int size = GetEngine().Rng().Range(0, kWaitingSizes);
  eng::GameObject* ball = GetEngine().Spawn(Prefabs[size], dropper);
  SetFalling(*ball, false);
  ball->SetLocalPosition(kWaitingPlace);
  item2 = ball->Get<ShooterBall>();
  // The waiting ball is already counted. An allowance of 3 shows 2, 1 and 0 for three balls that
  // can be dropped; the fourth takes the count below zero, which is put back to 0 and ends the
  // run.
  if (--counter < 0) {
    counter = 0;
    out_ = true;
    if (MiniGameControl* frame = PanelsControl.get()) frame->GameOverED(true, kGameOverDelay);
  }
  ShowCounter();
}

// Mended: once the allowance is out, the ball shown as the run ends stays in the dropper.
void ShooterManager::MouseUp() {
  ShooterBall* ball = item2.get();
  eng::GameObject* container = CaseFall.get();
  if (!ball || !container || out_) return;
  MiniGameSound::PlaySound(kSoundDrop, 0);
  ball->Object().SetParent(container, true);
  SetFalling(ball->Object(), true);
  // Cleared before the next ball is made: without a dropper CreateBall returns early, and a stale
  // item2 would let the next release drop the same ball again.
  item2 = {};
  CreateBall();
}

// --- merging ----------------------------------------------------------------------------------------

void ShooterManager::Merge(ShooterBall& self, ShooterBall& partner) {
  // Marks the partner as collected at once, so its own report of the same touch starts no second
  // merge. Two balls of size 3 leave one of size 4, placed where `self` was.
  Shrink(partner);
  const eng::Vec3 at = self.Object().Position();
  StartRoutine(WaitCreateBall({at.x, at.y, 0}, self.What + 1));
  CreatePart(at, kMergeEffect);
  MiniGameSound::PlaySound(kSoundMerge, 0);
  Shrink(self);
}

void ShooterManager::Shrink(ShooterBall& ball) {
  // The flag also stops the growth in ShooterBall::OnFrame, which would otherwise work against the
  // shrinking tween.
  ball.IsCollected = true;
  GetEngine().Tweens().Scale(&ball.Object(), {0, 0, 0}, kShrinkSeconds).SetRealtime();
  GetEngine().Remove(&ball.Object(), kMergeRemoval);
}

void ShooterManager::CreateBallDirect(eng::Vec3 pos, int what) {
  if (what < 0 || what >= kSizes) {
    GetEngine().LogLine("CreateBallDirect: the size must be 0 to 8, not " + std::to_string(what));
    return;
  }
  StartRoutine(WaitCreateBall(pos, what));
}

void ShooterManager::CreateBallDirectAt(const std::string& x_y_size) {
  std::istringstream in(x_y_size);
  float x = 0, y = 0;
  int what = 0;
  std::string rest;
  // Exactly three values pass: "0.5 2 3" is taken, while "0.5 2" and "0.5 2 3 x" are refused with
  // a log line.
  if (!(in >> x >> y >> what) || (in >> rest)) {
    GetEngine().LogLine("CreateBallDirect wants \"X Y SIZE\" (world units, size 0 to 8), not \"" + x_y_size +
                        "\"");
    return;
  }
  CreateBallDirect({x, y, 0}, what);
}

eng::Routine ShooterManager::WaitCreateBall(eng::Vec3 pos, int what) {
  eng::GameObject* container = CaseFall.get();
  // Checked here too, because Merge passes its size plus one without a test of its own.
  if (!container || what < 0 || what >= kSizes) co_return;
  eng::GameObject* ball = GetEngine().Spawn(Prefabs[what], {pos.x, pos.y, 0}, {}, container);
  // From zero, ShooterBall::OnFrame grows the ball at 6 a second, to full size in about a sixth of
  // a second.
  ball->SetLocalScale(0);
  co_await eng::EndOfFrame{};
}

void ShooterManager::CreatePart(eng::Vec3 pos, int i) {
  if (i < 0 || i >= static_cast<int>(Particles.size()) || !Particles[i]) return;
  GetEngine().Remove(GetEngine().Spawn(Particles[i], pos, {}), kEffectSeconds);
}

// --- the runner -------------------------------------------------------------------------------------

void ShooterManager::Report(nlohmann::ordered_json& game) const {
  // Counts the container's balls by size, those still shrinking included; the waiting ball is
  // reported apart, as -1 when there is none.
  std::array<int, kSizes> by_size{};
  if (eng::GameObject* container = CaseFall.get())
    for (eng::GameObject* child : container->Children())
      if (ShooterBall* b = child->Get<ShooterBall>(); b) ++by_size[b->What];
  const ShooterBall* waiting = item2.get();
  const eng::GameObject* dropper = CaseDrag.get();
  game = {{"score", MiniGameControl::Points},
          {"left", counter},
          {"step", Step},
          {"waiting", waiting ? waiting->What : -1},
          {"dropper_x", dropper ? std::round(dropper->Position().x * 1000.0) / 1000 : 0.0},
          {"balls", by_size}};
}

std::span<const eng::MessageEntry> ShooterManager::Messages() const {
  // Static because the returned span only points at the table, which has to outlive the call.
  static const eng::MessageEntry entries[] = {
      eng::Message("EDSplash", &MiniGameManager::EDSplash),
      eng::Message("Close", &MiniGameManager::Close),
      eng::Message("PlayAgain", &ShooterManager::PlayAgain),
      eng::Message("CreateBallDirect", &ShooterManager::CreateBallDirectAt),
  };
  return entries;
}
