/*
 * Moves the Cross Road character and decides when its run ends. A tap hops the parent object one
 * lane on, asks the manager for a new lane and, if the camera rig is not ahead, sends it after the
 * character. When that catch-up completes, MoveCam starts the slow creep, and a creep that
 * completes calls GameOver, as a hit by a traveller does. Hops move the parent while Play scales
 * only the model, so the two kinds of tween never disturb each other.
 */
#include "minigames/cross_road/cross_character.h"

#include "engine/physics/contact_event.h"
#include "engine/tween/tween.h"
#include "minigames/cross_road/cross_manager.h"
#include "minigames/frame/mini_game_manager.h"
#include "minigames/frame/mini_game_sound.h"
#include "services/instance.h"

namespace {
constexpr float kSquash = 0.35f;  // "Jump": the model springs by this share of its size
constexpr float kFlat = 0.15f;    // "Dead": the model's height squashed to this share
}  // namespace

void CrossCharacter::OnCreate() {
  Character = Object().Parent();
}

void CrossCharacter::Play(const char* state) {
  eng::TweenManager& tweens = GetEngine().Tweens();
  // A punch cut short would leave the model misshapen, so the old tween goes and the scale returns
  // to 1 before the new state starts.
  tweens.Kill(&Object());
  Object().SetLocalScale(1);
  if (std::string_view(state) == "Jump")
    tweens.PunchScale(&Object(), {-kSquash / 2, kSquash, -kSquash / 2}, kHopSeconds);
  else if (std::string_view(state) == "Dead")
    Object().SetLocalScale({1.3f, kFlat, 1.3f});
}

void CrossCharacter::Revive() {
  dead_ = false;
  GetEngine().Tweens().Kill(&Object());
  Object().SetLocalScale(1);
}

void CrossCharacter::OnFrame() {
  if (!MiniGameManager::Pointer().pressed) return;
  CrossManager* manager = CrossManager::instance.get();
  if (manager && game::IsShown(manager->Tutorial)) return;
  Click();
}

void CrossCharacter::Click() {
  eng::GameObject* hopper = Character.get();
  if (!hopper || dead_ || !MiniGameManager::Playing()) return;
  eng::TweenManager& tweens = GetEngine().Tweens();
  // Hopping only from rest keeps x on whole lanes, since the goal is the current x plus 5.
  if (tweens.IsTweening(hopper)) return;  // a tap during a hop
  const float from = hopper->LocalPosition().x;
  tweens.MoveLocalAxis(hopper, eng::Axis::X, from + CrossManager::kLaneWidth, kHopSeconds)
      .SetEase(eng::Ease::InOutCubic);
  // The rig's goal is the lane being left: on a hop from 10 to 15 it glides to 10. A rig already
  // ahead keeps its creep.
  if (eng::GameObject* rig = Camerax.get(); rig && rig->Position().x <= hopper->Position().x) {
    tweens.Kill(rig);  // the creep gives way to the catch-up
    eng::Ref<CrossCharacter> self(this);
    tweens.MoveLocalAxis(rig, eng::Axis::X, from, kCatchUpSeconds)
        .SetEase(eng::Ease::OutQuad)
        .OnComplete([self] {
          if (CrossCharacter* c = self.get()) c->MoveCam();
        });
  }
  if (CrossManager* manager = CrossManager::instance.get()) manager->CreateLogicPrefabs();
  Play("Jump");
  MiniGameSound::PlaySound(CrossManager::kSoundJump, 0);
}

void CrossCharacter::MoveCam() {
  eng::GameObject* rig = Camerax.get();
  eng::GameObject* hopper = Character.get();
  if (!rig || !hopper) return;
  eng::Ref<CrossCharacter> self(this);
  // With the character at 15 the goal is 29. Unless a hop replaces this tween within 15 seconds,
  // its completion ends the run.
  GetEngine()
      .Tweens()
      .MoveLocalAxis(rig, eng::Axis::X, hopper->LocalPosition().x + kCreepAhead, kCreepSeconds)
      .OnComplete([self] {
        if (CrossCharacter* c = self.get()) c->GameOver();
      });
}

void CrossCharacter::GameOver() {
  if (dead_) return;  // a hit and a creep ending together end the run once
  dead_ = true;
  if (MiniGameManager::Playing()) MiniGameSound::PlaySound(CrossManager::kSoundDead, 0);
  if (CrossManager* manager = CrossManager::instance.get())
    if (MiniGameControl* frame = manager->PanelsControl.get()) frame->GameOverED(true, 0.3f);
}

void CrossCharacter::OnContact(const eng::ContactEvent& contact) {
  if (contact.phase != eng::ContactPhase::Enter || dead_ || !MiniGameManager::Playing()) return;
  if (contact.other_tag == "Finish") {
    Play("Dead");
    GameOver();
  } else if (contact.other_tag == "Respawn") {
    if (CrossManager* manager = CrossManager::instance.get()) manager->CollectPoint();
    // The coin goes at once so that it cannot be collected twice.
    if (eng::GameObject* coin = contact.other.get()) GetEngine().Remove(coin);
  }
}
