// Reminders: tells the host how long until each need meter runs out.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/engine.h"

class NotificationManager : public eng::Component {
 public:
  static eng::Ref<NotificationManager> instance;
  std::array<float, 4> ListFloats{};
  int32_t IsSleep = 0;
  int32_t isNotifx = 0;

  // Class-wide shortcut (nothing without a live instance).
  static void SetNotifs();
  // The message itself: "<s0>_<s1>_<s2>_<s3>_<sleep>_<notif>".
  std::string Message();

  void OnCreate() override;
  void OnDeactivate() override;
  void OnQuit() override;

 private:
  void Send();
};
