/*
 * Runs the clock, the score count and the target's moves of a ring toss. GameFrame takes each
 * frame's time off Timer_ while a run plays; once the clock is out, isClick goes up, which stops
 * both the countdown here and the jumps in RingJump. A scoring contact comes in from
 * TriggerBallIn, which calls CheckAnimAndTimer and then CreateParticle. PlayAgain readies the
 * clock and isClick for another run but leaves Score standing.
 */
#include "minigames/jump_ring/jump_ring_manager.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/statics.h"
#include "engine/tween/tween.h"
#include "minigames/jump_ring/ring_jump.h"
#include "services/instance.h"

eng::Ref<JumpRingManager> JumpRingManager::instance;
bool JumpRingManager::isClick = false;
int32_t JumpRingManager::Score = 0;

namespace {
eng::StaticReset reset{[] {
  JumpRingManager::instance = {};
  JumpRingManager::isClick = false;
  JumpRingManager::Score = 0;
}};
}  // namespace

void JumpRingManager::OnCreate() {
  game::Register(instance, this);
}

void JumpRingManager::OnFirstFrame() {
  isClick = false;
  Score = 0;
  Timer_ = kRunSeconds;
}

// The fraction is dropped, not rounded: 59.98 reads "0:59", so "1:00" is gone as soon as the first
// frame is counted.
std::string JumpRingManager::ClockText(float seconds) {
  int s = static_cast<int>(seconds);  // towards 0
  if (s < 0) s = 0;
  std::string out = std::to_string(s / 60) + ":";
  if (s % 60 < 10) out += "0";
  return out + std::to_string(s % 60);
}

void JumpRingManager::PlayAgain() {
  isClick = false;
  Timer_ = kRunSeconds;
  if (eng::WorldText* t = TimerText.get()) {
    // TimeCounter hides the clock at the end of a run, so a new run has to show it again.
    t->Object().SetActive(true);
    t->text = ClockText(Timer_);
  }
}

void JumpRingManager::TimeCounter() {
  if (isClick) return;  // the run's end is reported once
  Timer_ -= static_cast<float>(GetEngine().Time().delta);
  if (eng::WorldText* t = TimerText.get()) t->text = ClockText(Timer_);
  if (Timer_ < kEndBelow) {
    if (MiniGameControl* frame = PanelsControl.get()) frame->GameOverED(true, 0.1f);
    if (eng::WorldText* t = TimerText.get()) t->Object().SetActive(false);
    isClick = true;
  }
}

void JumpRingManager::CheckAnimAndTimer() {
  const int32_t s = Score;
  // Both gates read the count before this score is added. The target moves at counts 0, 3 and 6,
  // then from 8 on at every even count; the bonus comes at 0, 5, 10 and so on, so a visit's first
  // score gives both.
  bool move = s < 8 ? s % 3 == 0 : s % 2 == 0;
  if (move && !BallPositions.empty())
    if (eng::GameObject* ball = Ball.get()) {
      const eng::ObjectRef& place =
          BallPositions[GetEngine().Rng().Range(0, static_cast<int>(BallPositions.size()))];
      if (eng::GameObject* p = place.get()) {
        eng::Vec3 to = p->LocalPosition();
        // A place lies at local z 192.6 and the target at 0, so the shift brings the goal back to
        // the rings' depth.
        to.z -= kBallDepthShift;
        // The target moves in its parent's space: the tween takes world positions.
        eng::GameObject* parent = ball->Parent();
        eng::Vec3 world = parent ? parent->LocalToWorld().TransformPoint(to) : to;
        // A score can come while the last move still runs; that move is ended first so that two
        // tweens do not pull at the target.
        GetEngine().Tweens().Kill(ball);
        GetEngine().Tweens().Move(ball, world, kBallMoveSeconds);
      }
    }
  // With 52 seconds left the bonus gives 57; with 58 it gives 60, not 63.
  if (s % 5 == 0) Timer_ = std::min(kMaxTimer, Timer_ + kBonusSeconds);
  ++Score;
}

void JumpRingManager::CreateParticle(eng::GameObject& where) {
  if (!Particle) return;
  eng::GameObject* p = GetEngine().Spawn(Particle, where.Position(), Object().Rotation());
  GetEngine().Remove(p, 2);
}

void JumpRingManager::PlaySound(int i, float delay) {
  PlayOwnClip(ListOfSounds, i, delay);
}

void JumpRingManager::GameFrame() {
  if (!Playing()) return;
  // The clock goes first, so a tap in the very frame the run ends makes no jump sound.
  TimeCounter();
  // Every ring jumps on the same tap: the jump's sound plays once for them all.
  if (!isClick && Pointer().pressed && !game::IsShown(Tutorial)) PlaySound(kSoundJump, 0);
}

void JumpRingManager::Report(nlohmann::ordered_json& game) const {
  auto round = [](float v) { return std::round(v * 100) / 100; };
  auto vec = [&](eng::Vec3 v) { return nlohmann::ordered_json::array({round(v.x), round(v.y), round(v.z)}); };
  game["timer"] = round(Timer_);
  game["clock"] = TimerText ? TimerText->text : std::string();
  game["over"] = isClick;
  game["score_counter"] = Score;
  nlohmann::ordered_json rings = nlohmann::ordered_json::array();
  for (RingJump* ring : GetEngine().FindComponents<RingJump>())
    rings.push_back(vec(ring->Object().Position()));
  game["rings"] = rings;
  if (eng::GameObject* ball = Ball.get()) game["ball"] = vec(ball->Position());
}
