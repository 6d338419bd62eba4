// The house with the bathroom's scenes on top, as a player reaches them from the bathroom, and a finger
// that presses, drags and releases on world objects through the camera that draws them.
#pragma once

#include <string>

#include "character/character_controll.h"
#include "content/scene_fixture.h"
#include "engine/render/camera.h"

class Bathroom;

namespace bath_test {

class BathroomTest : public scene_test::SceneTest {
 protected:
  void SetUp() override;

  // The house in the bathroom, then `scene` loaded on top and through its first frames.
  void OpenScene(const std::string& scene);
  // The house scene alone (no promotion, the first run over), in the bathroom.
  void OpenHouseInBathroom();

  CharacterControll& Pet() { return *RoomManager::instance->Main; }
  float Meter(int m);
  void SetMeter(int m, float value);

  // The finger: screen positions in 0..1 from the top left; one frame per call.
  void Press(eng::Vec2 at);
  void MoveTo(eng::Vec2 at);
  void Release(eng::Vec2 at);
  // Moves the held finger to `to` in `frames` steps.
  void Glide(eng::Vec2 from, eng::Vec2 to, int frames);

  // Where a world point or object shows through `camera` (the main one when null).
  eng::Vec2 OnScreen(eng::Vec3 world, const eng::Camera* camera = nullptr);
  eng::Vec2 OnScreen(const std::string& object, const eng::Camera* camera = nullptr);

  // Presses the soap, drags it over every foam bubble and holds it there (no release).
  void SoapAllOver();
  int VisibleBubbles();

  eng::Vec2 finger_;
};

}  // namespace bath_test
