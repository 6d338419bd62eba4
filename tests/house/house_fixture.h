// A small house for the house's tests: the five rooms with their sets, overlays, buttons, lights,
// hints and creation points, the pet, the meters, the wallet, the fade and the camera, with small
// catalogs and pictures of known rectangles laid over the real assets.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "character/character_controll.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "house/go_to_collider.h"
#include "house/room_manager.h"
#include "services/screen_helpers.h"
#include "state/value_manager.h"
#include "support/engine_fixture.h"

namespace house_test {

// Answers nothing; keeps every call, as the phone's side would receive them.
class RecordingHost : public eng::Host {
 public:
  void Call(const std::string& method, const std::string& arg) override { calls.emplace_back(method, arg); }
  bool CallBool(const std::string&) override { return false; }
  void OpenLink(const std::string& url) override { links.push_back(url); }
  int Count(const std::string& method, const std::string& arg) const;
  int Count(const std::string& method) const;
  std::vector<std::pair<std::string, std::string>> calls;
  std::vector<std::string> links;
};

// Pictures of the test catalogs: their viewBoxes are the rectangles the tests check.
inline constexpr const char* kSofaArt = "test/sofa.svg";       // viewBox 100 900 400 200
inline constexpr const char* kSofaAltArt = "test/sofa_2.svg";  // the same rectangle
inline constexpr const char* kLampArtA = "test/lamp_a.svg";    // viewBox 700 800 100 300
inline constexpr const char* kLampArtB = "test/lamp_b.svg";    // viewBox 900 800 100 300
inline constexpr const char* kHatArt = "test/hat.svg";         // viewBox 420 60 160 120, pet frame

// The rooms a test sees: the objects it checks, by room.
struct RoomParts {
  eng::GameObject* set = nullptr;
  eng::GameObject* overlay = nullptr;
  eng::GameObject* buttons = nullptr;        // CanvasRoom[0]; its child 0 is the awake-only group
  eng::GameObject* second_canvas = nullptr;  // CanvasRoom[1] (kitchen)
  eng::GameObject* arrange = nullptr;        // ArrangCanvas[0]
  eng::Button* nav = nullptr;                // RoomButton
  eng::GameObject* gift = nullptr;
  std::vector<eng::GameObject*> lights, fingers, hints;  // hints: the one object of each group
  std::vector<std::vector<eng::GameObject*>> points;     // creation points by class
};

class HouseTest : public test::EngineTest {
 protected:
  void SetUp() override;
  // Prepares the stores as a player who has finished the first run; tests change them before LoadHouse.
  void FinishedFirstRun();
  // Loads "Main" and runs its first frame.
  void LoadHouse();
  // A new player: empty stores, a new engine (for tables of cases).
  void FreshStart();
  // A frame drawn as things are now (a finger hits what the last frame drew), then a press and a
  // release over the object's touch zone, one frame each.
  void Tap(eng::GameObject* object);
  void SetMeter(int m, float value);
  int SavedInt(const std::string& key, int fallback = 0);
  int PrefInt(const std::string& key);
  bool Shown(eng::GameObject* o) const { return o && o->ActiveInHierarchy(); }
  // The sprite shown by the copy under a creation point, or an empty one.
  eng::Sprite SpriteAt(eng::GameObject* point) const;
  eng::Sprite MeshTexture(int mesh, const std::string& property) const;
  std::string FadeState() const { return fade->CurrentStateName(0); }

  RecordingHost host;
  RoomManager* rooms = nullptr;
  CharacterControll* pet = nullptr;
  ValueManager* meters = nullptr;
  eng::Animator* fade = nullptr;
  eng::Camera* camera = nullptr;
  eng::GameObject* hud = nullptr;
  eng::GameObject* hat_point = nullptr;
  eng::GameObject* glasses_point = nullptr;
  eng::GameObject* toilet = nullptr;         // bathroom object "Toilet"
  eng::GameObject* bath = nullptr;           // bathroom object "Bathroom"
  eng::GameObject* sink = nullptr;           // bathroom object "Teeths" (the teeth scene)
  eng::GameObject* wardrobe_door = nullptr;  // bedroom object "Wardrobe"
  eng::GameObject* bed = nullptr;            // bedroom object "Bedroom2"; this house has no bedroom controls
  eng::GameObject* unbuilt = nullptr;        // living room object for a scene "Garden" that is not built
  std::vector<RoomParts> room;
  std::vector<std::string> scenes_built;  // the scenes on top that were loaded, in order

  // A new engine on the same data folder (a restart of the game), answering to `host`.
  void StartEngine();

 private:
  void BuildHouse(eng::Engine& e);
};

}  // namespace house_test
