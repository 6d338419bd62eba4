// The four need meters (0 living room, 1 kitchen, 2 bathroom, 3 bedroom), the sleeping state, the
// dirt flag and the bedroom's light switch.
#pragma once

#include <vector>

#include "engine/engine.h"
#include "services/house_ports.h"
#include "state/room_value.h"

class ValueManager : public eng::Component {
 public:
  // --- class-wide -------------------------------------------------------------------------------
  static eng::Ref<ValueManager> instance;
  static bool IsSleeping;  // lights out; "IsSleeping" in the PrefStore
  static bool IsDirty;     // "IsDirty" in the SaveStore
  static bool isInToilet;  // the teeth or toilet scene is open
  static bool IsInBath;    // the bath scene is open
  static bool IsFreezed;   // frozen by the cold shower

  // --- editor fields ----------------------------------------------------------------------------
  game::Port<RoomPort> RoomMng;       // RoomManager
  eng::ObjectRef NightMode;           // overlay shown while the pet sleeps
  game::Port<BedroomPort> Bedroom;    // BedroomControl
  std::vector<RoomValue> RoomValues;  // exactly four, in meter order
  eng::Template Tutorial;             // the step tutorial, made by CreateTutorial

  void RemovePerSecAll(float i);
  void RemovePerSecRoom(float i, int room);
  void AddPerSecRoom(float i, int room);
  void AddPerSec(int room);
  void AddToRoomx(float howmuch, int room);
  void AddToRoom(int room);
  void SavePrefs();
  // Stores only `meter`, one of RoomValues: for rises that come every frame.
  void SaveMeter(const RoomValue& meter);
  void SetDirty(bool i);
  void Sleeping(bool i);
  void Toggle();
  void DisableToggle();
  void EDLight(int i);
  void EDtext(int i);
  void CreateTutorial();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnAfterFrame() override;
  // Going to the background stores the meters: the phone may kill the app there without a quit.
  void OnPause(bool paused) override;
  std::span<const eng::MessageEntry> Messages() const override;

 private:
  eng::Routine CreateTutoriall();
  void ShowBedroomActions(bool shown);
};
