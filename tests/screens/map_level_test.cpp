// The level map: marks for the levels reached and the scroll to the current one.
#include "content/scenes.h"
#include "screens/map_level_manager.h"
#include "screens/ui_manager.h"
#include "services/enum_control.h"
#include "state/level_manager.h"
#include "support/engine_fixture.h"

namespace {

// Checks where the map's column comes to rest, which marks are lit and what closing releases. Open
// sets the level before it loads the scene, since the map is laid out for the level it finds, and
// returns the manager from that scene. Mark takes levels counted from one, so level 4 is entry 3
// of the list.
class MapLevel : public test::EngineTest {
 protected:
  MapLevelManager& Open(int level) {
    LevelManager::Level = level;
    content::RegisterScenes(E());
    E().LoadScene("MapLevel", eng::LoadMode::Additive);
    Step(2);  // the scene comes alive, then its first frame
    return *E().FindComponent<MapLevelManager>();
  }
  static bool Mark(const MapLevelManager& m, int level, int mark) {
    return m.ListOfLevels[level - 1]->Child(mark)->ActiveSelf();
  }
};

TEST_F(MapLevel, TheColumnScrollsToTheCurrentLevelInLevelFifteenthsOfASecond) {
  struct Case {
    int level;
    float height;
    double seconds;
  };
  // The time grows with the level: 1/15 s for level 1, 30/15 = 2 s for level 30.
  for (Case c : {Case{1, 2060, 1 / 15.0}, Case{30, -2290, 2}}) {
    SCOPED_TRACE(c.level);
    MapLevelManager& map = Open(c.level);
    eng::GameObject* column = map.Case.get();
    // Stops one frame short of the end; the two frames after it step past.
    StepSeconds(c.seconds - kFrame);
    EXPECT_GT(std::abs(column->Position().y - c.height), 0.01f);  // still on its way
    Step(2);
    EXPECT_NEAR(column->Position().y, c.height, 0.01f);
    Stop();
    Start();
  }
}

TEST_F(MapLevel, EveryLevelReachedIsMarkedAndOnlyTheCurrentOneHighlighted) {
  MapLevelManager& map = Open(4);
  ASSERT_EQ(map.ListOfLevels.size(), 30u);
  for (int level = 1; level <= 30; ++level) {
    SCOPED_TRACE(level);
    // At level 4, levels 1 to 3 carry the reached mark, 4 the current one, and 5 to 30 neither.
    EXPECT_EQ(Mark(map, level, 0), level == 4);  // current
    EXPECT_EQ(Mark(map, level, 1), level < 4);   // reached
    EXPECT_EQ(map.ListOfLevels[level - 1]->Name(), std::to_string(level));
  }
}

TEST_F(MapLevel, ClosingFreesTheHouseAndUnloadsTheMap) {
  MapLevelManager& map = Open(2);
  UIManager::InUI = true;
  EnumControl::CurrectState = EnumControl::What::UI;
  map.Close();
  Step();
  EXPECT_FALSE(UIManager::InUI);
  EXPECT_EQ(EnumControl::CurrectState, EnumControl::What::None);
  EXPECT_FALSE(E().IsSceneLoaded("MapLevel"));
}

}  // namespace
