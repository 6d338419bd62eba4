/*
 * Runs the endless cake tower: a reset builds three segments, the first tap starts an endless
 * linear turn and a chain of eased climbs, and later taps make the character jump. Each climb step
 * ends by starting the next one, which also adds a segment at the bottom and speeds up the game's
 * clock. The turn and the climb must stay in time with each other, because pieces are placed where
 * the two together bring them to the character. Contacts come in through Lose and Take, which act
 * only while a run is being played and not yet lost.
 */
#include "minigames/spiral/spiral_manager.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/physics/collider_3d.h"
#include "engine/statics.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween.h"
#include "services/instance.h"

eng::Ref<SpiralManager> SpiralManager::instance;
// Static, so the character's body can read it without holding a manager.
bool SpiralManager::FirstClick = false;

namespace {

// Both statics outlive the manager object, so they are put back to their starting values here.
eng::StaticReset reset{[] {
  SpiralManager::instance = {};
  SpiralManager::FirstClick = false;
}};

constexpr eng::Vec3 kUp{0, 1, 0};
// Used by the climb in GoTo and by PathHeight alike. If the two differed, pieces would pass above
// or below the character.
constexpr eng::Ease kClimbEase = eng::Ease::OutQuad;  // the tweens' default: the climb eases out each step

void SetCollidersEnabled(eng::GameObject& o, bool on) {
  for (eng::Collider3D* c : o.GetAllInChildren<eng::Collider3D>(true)) c->SetEnabled(on);
}

}  // namespace

void SpiralManager::OnCreate() {
  game::Register(instance, this);
}

void SpiralManager::OnFirstFrame() {
  Restart();
}

// OutQuad covers most of the way early: at 180 degrees the tower has done 0.75 of its climb, so
// the path lies at -2.584, not at half of 3.445.
float SpiralManager::PathHeight(float degrees) {
  return -kClimb * eng::Evaluate(kClimbEase, degrees / 360.0f);
}

// The tower's turn and climb cancel this offset: once it has turned by `degrees`, the piece is at
// (0, up, -radius) in the world. This works for segment k because it hangs k climbs down and
// passes after k climbs.
eng::Vec3 SpiralManager::PathPoint(float degrees, float radius, float up) {
  // The segment turns by `degrees` before the piece is in front (at -z, towards the camera).
  eng::Vec3 p = eng::Quat::AxisAngle(kUp, -degrees).Rotate({0, 0, -radius});
  p.y = PathHeight(degrees) + up;
  return p;
}

double SpiralManager::TurnPhase() const {
  const eng::GameObject* tower = CaseFor.get();
  if (!tower) return 0;
  eng::Quat q = tower->LocalRotation();
  // Holds for a turn about y alone, where y and w are the sine and cosine of half the angle. A
  // quaternion and its negative give angles 360 apart, and the wrap below makes them equal: -270
  // becomes 90.
  double degrees = 2 * std::atan2(static_cast<double>(q.y), static_cast<double>(q.w)) * 180 / M_PI;
  degrees = std::fmod(degrees, 360.0);
  return degrees < 0 ? degrees + 360 : degrees;
}

void SpiralManager::Restart() {
  // Undoes what Lose did to the body: its scale of 0 and its disabled colliders.
  if (eng::Animator* body = MainChar.get()) {
    body->Object().SetLocalScale(kCharacterScale);
    body->Object().SetLocalEuler({0, 0, 0});
    SetCollidersEnabled(body->Object(), true);
    body->Play("Normal");
  }
  lost_ = false;
  // Has to come before the segments are built, as each of them raises the scale: the three below
  // bring 0.5 to about 0.8.
  MiniGameControl::SetTimeScale(kStartScale);
  FirstClick = false;
  // The game world's tweens: the tower's turn and climb (the treats shrinking go with their segments).
  // Nothing of the frame tweens at a reset.
  eng::TweenManager& tweens = GetEngine().Tweens();
  if (eng::GameObject* tower = CaseFor.get()) {
    // The tweens go first, or a running turn or climb would move the tower away again from the
    // place set here. The loop below relies on Remove taking a child off the tower at once.
    tweens.Kill(tower);
    tower->SetPosition({0, 0, 0});
    tower->SetRotation(Object().Rotation());
    while (tower->ChildCount() > 0) GetEngine().Remove(tower->Children().front());
  }
  Counter = 0;
  for (int i = 0; i < 3; ++i) CreatePrefab();
}

void SpiralManager::CreatePrefab() {
  eng::GameObject* tower = CaseFor.get();
  const std::vector<eng::Template>& set = What ? Prefabs2 : Prefabs;
  // Switched before the early return, so an empty set only misses its turn and the other one is
  // used next time.
  What = !What;
  if (!tower || set.empty()) return;
  // The upper bound is exclusive, so each index from 0 to size - 1 can come up.
  const eng::Template& pick = set[GetEngine().Rng().Range(0, static_cast<int>(set.size()))];
  eng::GameObject* segment = GetEngine().Spawn(pick, tower);
  // Counter counts segments built, not those still held, so the tower keeps growing downwards
  // after old ones are removed: segment 5 sits at -17.225.
  segment->SetLocalPosition({0, Distance * static_cast<float>(Counter), 0});
  ++Counter;
  // The first child is the oldest segment. Three segments always wait below the one now passing,
  // so at eight held the one removed has long passed the character.
  if (tower->ChildCount() > kKept) GetEngine().Remove(tower->Children().front());
  // In single precision, as the scale is kept: 0.5 rises to 1.3000002 in eight rises, 1 in three.
  const float scale = static_cast<float>(MiniGameControl::GameTimeScale());
  if (static_cast<double>(scale) < kTopScale) MiniGameControl::SetTimeScale(scale + kScaleStep);
}

void SpiralManager::Jump() {
  if (!Playing() || lost_) return;
  if (!FirstClick) {
    if (eng::GameObject* tower = CaseFor.get())
      GetEngine()
          .Tweens()
          .Rotate(tower, kUp, 360, Speed)
          .SetEase(eng::Ease::Linear)
          .SetLoops(-1, eng::LoopType::Restart);
    // Set before GoTo, which measures its lateness from it; the first step therefore starts with
    // none.
    step_start_ = GetEngine().Time().time;
    GoTo();
    FirstClick = true;
    return;
  }
  eng::Animator* body = MainChar.get();
  // A tap in mid-air is dropped, not saved for the landing.
  if (!body || body->CurrentStateName(0) != "Normal") return;  // mid-jump
  body->Play("Jump");
  PlaySound(kSoundJump, 0);
}

void SpiralManager::GoTo() {
  eng::GameObject* tower = CaseFor.get();
  if (!tower) return;
  // Read in the world but tweened as a local y; the two agree because the tower has no parent.
  Go = tower->Position().y + kClimb;
  eng::Ref<SpiralManager> self(this);
  eng::Tween& climb = GetEngine()
                          .Tweens()
                          .MoveLocalAxis(tower, eng::Axis::Y, Go, Speed)
                          .SetEase(kClimbEase)
                          .OnComplete([self] {
                            if (SpiralManager* m = self.get()) {
                              // Moved on by the planned length, not set to the current time, so
                              // lateness cannot add up. If a step began at 10 and its end is
                              // noticed at 12.03, the next counts from 12 and starts 0.03 seconds
                              // in.
                              m->step_start_ += m->Speed;
                              m->GoTo();
                            }
                          });
  // The part of this frame after the last step ended counts for this one, so the climb keeps time with
  // the turn (which loops on without losing it) over a whole run.
  const double late = GetEngine().Time().time - step_start_;
  if (late > 0) climb.SetDelay(-late);
  CreatePrefab();
}

// An index out of range or an empty template gives no effect.
void SpiralManager::CreateParticle(int i, eng::GameObject& where) {
  if (i < 0 || i >= static_cast<int>(Particle.size()) || !Particle[i]) return;
  eng::GameObject* p = GetEngine().Spawn(Particle[i], where.Position(), Object().Rotation());
  // Under the treat's segment the effect turns and climbs with the tower instead of staying
  // behind.
  if (eng::GameObject* parent = where.Parent()) p->SetParent(parent, true);
  GetEngine().Remove(p, 2);
}

void SpiralManager::PlaySound(int i, float delay) {
  PlayOwnClip(ListOfSounds, i, delay);
}

void SpiralManager::Lose(eng::GameObject& body) {
  if (!Playing() || lost_) return;
  // Set first, so that a second contact or a tap changes nothing more in this run.
  lost_ = true;
  if (MiniGameControl* frame = PanelsControl.get()) frame->GameOverED(true, 0.1f);
  PlaySound(kSoundLost, 0);
  CreateParticle(kParticleLost, body);
  SetCollidersEnabled(body, false);
  body.SetLocalScale(0);
  MiniGameControl::SetTimeScale(0);  // everything stops at once
}

void SpiralManager::Take(eng::GameObject& treat) {
  if (!Playing() || lost_) return;
  CreateParticle(kParticleTaken, treat);
  CollectPoint();
  SetCollidersEnabled(treat, false);  // taken once
  // The segment, and the treat with it, can be removed while the treat shrinks, so the end of the
  // tween looks it up again.
  eng::ObjectRef ref(&treat);
  GetEngine().Tweens().Scale(&treat, {0, 0, 0}, 0.1).OnComplete([ref] {
    if (eng::GameObject* t = ref.get()) t->GetEngine().Remove(t);
  });
}

void SpiralManager::GameFrame() {
  // A press while the hint is showing does not count as a tap.
  if (Pointer().pressed && !game::IsShown(Tutorial)) Jump();
}

void SpiralManager::Report(nlohmann::ordered_json& game) const {
  auto round = [](double v) { return std::round(v * 1000) / 1000; };
  const eng::GameObject* tower = CaseFor.get();
  game["height"] = round(tower ? tower->Position().y : 0);
  game["turn"] = round(TurnPhase());
  game["segments"] = tower ? tower->ChildCount() : 0;
  game["counter"] = Counter;
  game["time_scale"] = round(MiniGameControl::GameTimeScale());
  game["first_click"] = FirstClick;
  game["lost"] = lost_;
  const eng::Animator* body = MainChar.get();
  game["state"] = body ? body->CurrentStateName(0) : std::string();
  game["jump_y"] = round(body ? body->Object().Position().y : 0);
  nlohmann::ordered_json pieces = nlohmann::ordered_json::array();
  if (tower)
    for (const eng::GameObject* segment : tower->Children())
      for (const eng::GameObject* piece : segment->Children()) {
        const bool hazard = piece->Tag() == "Finish";
        // Skips the cake and its steps, which carry neither tag. A treat that is shrinking is
        // still listed until it is removed.
        if (!hazard && piece->Tag() != "Respawn") continue;
        eng::Vec3 at = piece->Position();
        pieces.push_back({round(at.x), round(at.y), round(at.z), hazard ? "hazard" : "treat"});
      }
  game["pieces"] = pieces;
  game["tweens"] = GetEngine().Tweens().RunningCount();
}
