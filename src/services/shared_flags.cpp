/*
 * Defines the class-wide flags with their starting values and registers a reset that puts the same
 * values back, so a changed default has to be changed in both places.
 */
#include "services/shared_flags.h"

#include "engine/statics.h"

bool UiFlags::InUI = false;
bool UiFlags::IsSound = true;
bool UiFlags::IsFx = true;
bool UiFlags::IsNotif = true;
bool SoundSwitch::IsSound = true;
bool TalkFlags::isRec = false;
bool TalkFlags::MicOn = false;
bool TeeterFlags::IsPossible = true;
bool ToiletFlags::IsSecondState = false;

namespace {
eng::StaticReset reset{[] {
  UiFlags::InUI = false;
  UiFlags::IsSound = UiFlags::IsFx = UiFlags::IsNotif = true;
  SoundSwitch::IsSound = true;
  TalkFlags::isRec = TalkFlags::MicOn = false;
  TeeterFlags::IsPossible = true;
  ToiletFlags::IsSecondState = false;
}};
}  // namespace
