// Reminders: the message that tells the host when each need runs out, and when it is sent.
#include "services/shared_flags.h"
#include "state/house_fixture.h"

namespace {

using test::HostCall;

class Reminders : public test::HouseTest {
 protected:
  void SetUp() override {
    // 50 points at 0.01 a second. The rates are set before the base SetUp runs.
    for (auto& r : rates) r.remove = 0.01f;  // 50 points last 5000 s
    HouseTestWith::SetUp();
    FinishFirstRun();
  }
  // Taking the calls also clears them, so each check sees only what was sent since the last one.
  std::vector<HostCall> Sent() { return TakeCalls("SendNotif"); }
};

TEST_F(Reminders, EachFieldIsTheTimeUntilItsMeterRunsOut) {
  LoadHouse();
  UiFlags::IsNotif = true;
  ValueManager::instance->RoomValues[1].Valuee = 12.5f;
  ValueManager::instance->RoomValues[3].RemovePer = 0.003f;
  NotificationManager::SetNotifs();
  // Points left over fall rate, to two decimals: 12.5 / 0.01 = 1250 and 50 / 0.003 = 16666.67. The
  // last two fields are the sleeping flag and the reminder flag.
  EXPECT_EQ(Sent(), (std::vector<HostCall>{{"SendNotif", "5000_1250_5000_16666.67_0_1"}}));
  ValueManager::IsSleeping = true;
  ValueManager::instance->RoomValues[2].RemovePer = 0;  // a need that never falls never runs out
  NotificationManager::SetNotifs();
  EXPECT_EQ(Sent(), (std::vector<HostCall>{{"SendNotif", "5000_1250_-1_16666.67_1_1"}}));
}

TEST_F(Reminders, WithRemindersOffTheMessageStillGoesOut) {
  LoadHouse();
  UiFlags::IsNotif = false;
  NotificationManager::SetNotifs();
  EXPECT_EQ(Sent(), (std::vector<HostCall>{{"SendNotif", "5000_5000_5000_5000_0_0"}}));
}

TEST_F(Reminders, OnlyTheHouseSendsThem) {
  // The same house under another scene name, so only the name can hold the message back.
  E().RegisterScene("Playground", [this](eng::Engine& e) { BuildHouse(e); });
  E().LoadScene("Playground");
  Step(2);
  // Without a live manager the empty list below would prove nothing.
  ASSERT_TRUE(NotificationManager::instance);
  NotificationManager::SetNotifs();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(Reminders, TheyAreSentOnQuitAndWhenTheManagerIsSwitchedOff) {
  LoadHouse();
  E().BroadcastQuit();
  EXPECT_EQ(Sent().size(), 1u);
  // Quitting left the object active, so switching it off sends a second message.
  NotificationManager::instance->Object().SetActive(false);
  EXPECT_EQ(Sent().size(), 1u);
}

}  // namespace
