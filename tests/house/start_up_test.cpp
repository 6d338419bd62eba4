// The house as it first appears after Play: no frame shows a half-built house.
#include <gtest/gtest.h>

#include <string>

#include "character/character_controll.h"
#include "character/character_room_scriptable.h"
#include "content/scene_fixture.h"
#include "engine/render/draw_list.h"
#include "engine/ui/image.h"

namespace {

class StartUp : public scene_test::SceneTest {};

TEST_F(StartUp, NoFrameAfterPlayShowsAnotherRoomOrAPetNotYetPlaced) {
  FinishedFirstRun();
  E().LoadScene(content::kFirstScene);
  StepSeconds(3.2);
  int checked = 0;
  // Checks what the frame just stepped drew, once the house is there.
  auto check = [&] {
    if (!E().IsSceneLoaded("Main")) return;
    SCOPED_TRACE(checked++);
    const eng::DrawList& list = E().LastDrawList();
    for (const eng::DrawCommand& c : list.commands) {
      if (c.kind != eng::DrawCommand::Kind::Triangles || c.texture < 0) continue;
      const std::string& path = list.texture_paths->at(c.texture);
      if (path.rfind("art/rooms/", 0) != 0 && path.rfind("art/furniture/", 0) != 0) continue;  // not a set
      for (const char* other : {"kitchen", "bathroom", "bedroom", "wardrobe"})
        EXPECT_EQ(path.find(other), std::string::npos) << path;
    }
    // Until the pet stands in the living room, the fade covers the whole view.
    CharacterControll* pet = RoomManager::instance->Main.get();
    const bool in_place = pet->Object().LocalScale().x == pet->CharCollection->Rooms[0].Scale.x;
    const float cover = E().Find("BlackScreen")->Get<eng::Image>()->color.a;
    EXPECT_TRUE(in_place || cover == 1) << "scale " << pet->Object().LocalScale().x << ", cover " << cover;
  };
  const eng::Vec2 start = ScreenPoint(*Object("StartButton"));
  for (auto type : {eng::PointerEvent::Type::Press, eng::PointerEvent::Type::Release}) {
    eng::FrameInput in;
    in.pointer.push_back({type, start, 0});
    Step(1, in);
    check();
  }
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    check();
  }
  EXPECT_GT(checked, 30);
}

}  // namespace
