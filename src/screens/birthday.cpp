/*
 * Runs the birthday scene: sends the house to the party, lets two piñatas be tapped until they
 * burst, and pays coins for taps on a seasonal decoration. Each piñata counts its own hits in
 * HowMuch, which picks the next animation. The right one also keeps a timer and, if still whole
 * when it runs out, bursts both through PunchAll.
 */
#include "screens/birthday.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/store/save_store.h"
#include "house/room_manager.h"
#include "screens/ui_manager.h"
#include "services/instance.h"
#include "services/screen_helpers.h"
#include "services/sound_manager.h"
#include "state/prefs_save.h"

namespace {

constexpr const char* kFingerKey = "FingerPinatas";
constexpr int32_t kHitsPerPinata = 2;
constexpr int32_t kFinished = kHitsPerPinata + 1;  // HowMuch once a piñata has burst
constexpr float kBurstAllAfter = 9;  // seconds (scaled) before both piñatas burst by themselves
constexpr float kMinPitch = 0.95f, kMaxPitch = 1.1f;

constexpr int kDecorationSound = 21;
constexpr int32_t kTapsPerCoin = 5;
constexpr float kEffectScale = 0.03f;  // of the decoration's own scale
constexpr double kEffectLifetime = 3;  // seconds (scaled)

}  // namespace

// --- the party --------------------------------------------------------------------------------------

void BirthdayManager::OnActivate() {
  if (RoomManager* rooms = RoomManager::instance.get()) rooms->GoToBirthday(1);
  BlackControl::EDBlack(false, 0);
}

// --- the piñatas ------------------------------------------------------------------------------------

void BirthdayClick::OnActivate() {
  Timmer = 0;
  HowMuch = 1;
  eng::GameObject* parent = Object().Parent();
  Anim = parent ? parent->Get<eng::Animator>() : nullptr;
  // Both piñatas share this key, so the first hit on either ends the hint for later activations.
  if (GetEngine().Saves().Load(kFingerKey, 0) == 0) game::SetActive(Finger, true);
}

// On the right piñata the first tap plays "R1" and the second "R2"; HowMuch is then 3 and further
// taps do nothing.
void BirthdayClick::OnRelease(const eng::Touch& touch) {
  if (!touch.over || HowMuch > kHitsPerPinata) return;
  game::SetActive(Finger, false);
  if (eng::Animator* anim = Anim.get()) anim->Play(IsRight + std::to_string(HowMuch), 0);
  ++HowMuch;
  GetEngine().Saves().Save(kFingerKey, 1);
  PlaySound();
}

void BirthdayClick::OnFrame() {
  // The right piñata keeps time for the pair: PunchAll plays "R2" on its own animator and "L2" on
  // the other, which fits only when the right one calls it.
  if (IsRight != "R") return;
  if (Timmer < kBurstAllAfter) {
    Timmer += static_cast<float>(GetEngine().Time().delta);
    return;
  }
  if (HowMuch < kFinished) PunchAll();
}

void BirthdayClick::PunchAll() {
  if (eng::Animator* anim = Anim.get()) anim->Play("R2", 0);
  PlaySound();
  HowMuch = kFinished;
  eng::Animator* other = Other.get();
  if (!other) return;
  other->Play("L2", 0);
  // Marking the left one finished too keeps later taps from replaying its burst.
  if (BirthdayClick* left = other->Object().GetInChildren<BirthdayClick>(true)) {
    left->PlaySound();
    left->HowMuch = kFinished;
  }
}

void BirthdayClick::PlaySound() {
  eng::AudioSource* source = Sound.get();
  if (!source || !PrefsSave::IsSound) return;
  source->pitch = GetEngine().Rng().Range(kMinPitch, kMaxPitch);
  source->Play();
}

// --- the seasonal decoration ------------------------------------------------------------------------

void ClickHalloween::OnRelease(const eng::Touch& touch) {
  if (!touch.over || UIManager::InUI) return;
  eng::Animator* anim = Anim.get();
  // A tap during the animation is not counted, so fast tapping can't hurry the coin.
  if (anim && anim->IsInState(0, "Click")) return;
  if (anim) anim->Play("Click", 0);
  SoundManager::PlayGlobal(kDecorationSound, 0, 1);
  // Taps 1 to 4 stop here; the fifth restarts the count and pays, even when there is no effect to
  // show.
  if (++HowMuchClick < kTapsPerCoin) return;
  HowMuchClick = 0;
  if (UIManager* hub = UIManager::instance.get(); hub && hub->ParticleHalloween) {
    eng::Engine& e = GetEngine();
    eng::GameObject* effect =
        e.Spawn(hub->ParticleHalloween, Object().Position(), Object().Rotation(), &Object());
    effect->SetLocalScale(kEffectScale);
    e.Remove(effect, kEffectLifetime);
  }
  if (PrefsSave* wallet = PrefsSave::instance.get()) wallet->AdCoins(1);
}
