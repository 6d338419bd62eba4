// The bedroom's controls around sleep: its two views, the light switch's look, the skip-sleep button
// and the wake-up panel.
#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "services/house_ports.h"

class BedroomControl : public eng::Component, public BedroomPort {
 public:
  static eng::Ref<BedroomControl> instance;

  // --- editor fields ----------------------------------------------------------------------------
  std::vector<eng::ObjectRef> Rooms;  // the bedroom's two views; 1 is the inner view (the bed close up)
  eng::ObjectRef BackBttn;            // leaves the inner view; shown with it
  eng::ObjectRef Blanket;             // the inner view's blanket over the pet, shown while it sleeps
  eng::ObjectRef RoomControls;        // controls of the whole room (arrange, hints), hidden in the inner view
  eng::Ref<eng::Image> ImgToogle;     // the light switch button's image
  std::vector<eng::Sprite> LightSp;   // 0 light on, 1 light off
  eng::ObjectRef SkipBttn;            // skip sleep (watch a video)
  eng::ObjectRef WakeUpOptionBttn;    // opens the wake-up panel
  eng::ObjectRef WakeUpPanel;
  std::vector<eng::ObjectRef> ListOfElements;  // the wake-up items, in panel order

  void GoToRoom(int i);
  void GoToRoomDirect(int i);
  void CloseInnerView();
  void LightSwitch();  // the switch's tap
  void SetImg(int i);
  void CheckBttnSkip();
  void EDWakeUpPanel(int i);
  void GoToState(int i);
  void CloseState();
  void SkipSleep();
  void CollectSkipSleep();
  const eng::ObjectRef& SkipButton() const override { return SkipBttn; }
  const std::vector<eng::ObjectRef>& Views() const override { return Rooms; }

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  eng::Routine RoomRoutine(bool with_delay);
  void ShowInnerView(bool shown);
  bool in_bed_ = false;  // the inner view shows because the pet sleeps, not because the bed was tapped
};
