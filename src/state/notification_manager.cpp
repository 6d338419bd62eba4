#include "state/notification_manager.h"

#include <charconv>

#include "engine/compat.h"
#include "engine/statics.h"
#include "services/ads.h"
#include "services/instance.h"
#include "services/shared_flags.h"
#include "state/value_manager.h"

eng::Ref<NotificationManager> NotificationManager::instance;

namespace {

eng::StaticReset reset{[] { NotificationManager::instance = {}; }};

constexpr size_t kMeterCount = 4;

// General form of a 32-bit float, up to 7 significant digits, always with a '.' whatever the locale.
std::string FloatText(float value) {
  char buf[32];
  auto end = eng::FloatToChars(buf, buf + sizeof buf, value, 7).ptr;
  return std::string(buf, end);
}

}  // namespace

void NotificationManager::OnCreate() {
  game::Register(instance, this);
}

void NotificationManager::OnDeactivate() {
  SetNotifs();
}

void NotificationManager::OnQuit() {
  SetNotifs();
}

void NotificationManager::SetNotifs() {
  if (NotificationManager* self = instance.get()) self->Send();
}

std::string NotificationManager::Message() {
  std::string text;
  for (float seconds : ListFloats) text += FloatText(seconds) + "_";
  return text + std::to_string(IsSleep) + "_" + std::to_string(isNotifx);
}

void NotificationManager::Send() {
  if (GetEngine().ActiveSceneName() != "Main") return;
  ValueManager* meters = ValueManager::instance.get();
  if (!meters || meters->RoomValues.size() < kMeterCount) return;
  for (size_t m = 0; m < kMeterCount; ++m) {
    const RoomValue& meter = meters->RoomValues[m];
    // A meter that does not fall never runs out: -1 tells the host to set no reminder for it.
    ListFloats[m] = meter.RemovePer > 0 ? meter.Valuee / meter.RemovePer : -1;
  }
  IsSleep = ValueManager::IsSleeping ? 1 : 0;
  isNotifx = UiFlags::IsNotif ? 1 : 0;
  Ads::SendNotif(Message());
}
