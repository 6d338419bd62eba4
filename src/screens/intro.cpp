#include "screens/intro.h"

#include <exception>

#include "character/character_controll.h"
#include "engine/animation/animator.h"
#include "house/room_manager.h"
#include "services/screen_helpers.h"

namespace {

constexpr double kSetUpDelay = 0.1;  // seconds (scaled): the house has run its own first frame by then

CharacterControll* Pet() {
  RoomManager* rooms = RoomManager::instance.get();
  return rooms ? rooms->Main.get() : nullptr;
}

void PlayOnPet(const char* state) {
  if (CharacterControll* pet = Pet()) pet->PlayAnim(state, 0, 0, 0);
}

// The pet takes its intro moves only once the house is set up for the intro (IntroManager, 0.1 s in).
bool PetHasState(const char* state) {
  CharacterControll* pet = Pet();
  eng::Animator* anim = pet ? pet->Anim.get() : nullptr;
  return anim && anim->Controller() && anim->Controller()->FindState(0, state) >= 0;
}

}  // namespace

void IntroManager::OnFirstFrame() {
  StartRoutine(Begin());
}

eng::Routine IntroManager::Begin() {
  co_await eng::Wait(kSetUpDelay);
  // The intro must show even when the house is not complete: a failing step is skipped.
  try {
    BlackControl::EDBlackk(false, 0);
    if (RoomManager* rooms = RoomManager::instance.get()) rooms->GoToIntro(1);
  } catch (const std::exception&) {
  }
}

void IntroClickBox::OnRelease(const eng::Touch& touch) {
  if (!touch.over || clicked) return;
  clicked = true;
  StartRoutine(OpenBox());
}

// A tap that comes before the pet has its intro moves waits for them: it still ends the intro.
eng::Routine IntroClickBox::OpenBox() {
  while (!PetHasState("IntroEnd")) co_await eng::NextFrame{};
  PlayOnPet("IntroEnd");
  if (eng::Animator* box = BoxAnim.get()) box->Play("IntroEndBox", 0);
}

void IntroInvent::EnableBoxMain() {
  if (eng::Animator* box = AnimBox.get()) box->Play("IntroIddleBox", 0);
  PlayOnPet("IntroIddle");
}

std::span<const eng::MessageEntry> IntroInvent::Messages() const {
  static const eng::MessageEntry entries[] = {eng::Message("EnableBoxMain", &IntroInvent::EnableBoxMain)};
  return entries;
}
