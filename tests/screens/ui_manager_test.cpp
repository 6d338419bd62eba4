// The menu hub's class-wide switches, as every start of the house reads them.
#include <gtest/gtest.h>

#include "content/scene_fixture.h"
#include "engine/store/save_store.h"
#include "screens/ui_manager.h"
#include "services/enum_control.h"

namespace {

class UIManagerTest : public scene_test::SceneTest {};

TEST_F(UIManagerTest, TheSwitchesMirrorTheirStoredKeys) {
  saves->Save("IsSound", 1);
  saves->Save("IsFx", 0);
  saves->Save("IsNotif", 0);
  StartHouse();
  EXPECT_TRUE(UIManager::IsSound);
  EXPECT_FALSE(UIManager::IsFx);
  EXPECT_FALSE(UIManager::IsNotif);
  EXPECT_FALSE(UIManager::InUI);
  EXPECT_NE(UIManager::instance.get(), nullptr);
}

TEST_F(UIManagerTest, SwitchesAreOnForANewPlayer) {
  StartHouse();
  EXPECT_TRUE(UIManager::IsSound);
  EXPECT_TRUE(UIManager::IsFx);
  EXPECT_TRUE(UIManager::IsNotif);
}

// A panel open when the house's scene is replaced goes with it: the house comes back free for taps.
TEST_F(UIManagerTest, ASceneChangeUnderAnOpenPanelLeavesTheHouseFree) {
  StartHouse();
  Tap("SettingsButton");
  StepSeconds(0.6);
  ASSERT_TRUE(UIManager::InUI);
  E().SendMessage("Rooms", "GoToScene", std::string("BubbleBlast"));
  StepSeconds(1);
  EXPECT_FALSE(UIManager::InUI);
  EXPECT_EQ(EnumControl::CurrectState, EnumControl::What::None);

  E().LoadScene("Main");
  StepSeconds(2);
  if (Shown("PromoClose")) Tap("PromoClose");
  StepSeconds(1);
  Tap("SettingsButton");
  StepSeconds(0.6);
  EXPECT_TRUE(Shown("SettingsPanel"));
}

}  // namespace
