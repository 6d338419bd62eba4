// The bath ("Bathroom", on top of the house): the pet sits in the tub, a bar of soap dragged over it
// raises foam bubbles in the soap's colour, and the shower or a tap on the foam washes them off.
// Soaping a dirty pet cleans it at once (+40 on the bathroom meter). Soaps are chosen, and bought with
// coins, in the soap pop-up; "Soap" + index (SaveStore int) is 1 for an owned soap, "CurrectSoap" is
// the one in use.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/house_ports.h"

namespace eng {
class Material;
class PhysicsWorld3D;
}  // namespace eng

class Bubble;

// A small authored list of templates.
struct TemplateScriptable {
  std::vector<eng::Template> Prefabss;  // one template per index
  int32_t Global = 0;                   // unused by the bath
};

class Bathroom : public eng::Component, public BathPort {
 public:
  // --- class-wide -------------------------------------------------------------------------------
  static eng::Ref<Bathroom> instance;
  static std::shared_ptr<eng::Material> CurrectColor;  // the soap in use's bubble material
  static int32_t CounterSoap;  // the first of the three soap icons shown; kept while the game runs

  // --- editor fields ----------------------------------------------------------------------------
  eng::ObjectRef Canvas;                            // the bath's controls (hidden in the first run)
  std::vector<eng::Ref<Bubble>> ListOfBubbles;      // every foam bubble on the pet
  eng::ObjectRef CollDestroy;                       // the drop catcher, shown while the shower runs
  std::shared_ptr<TemplateScriptable> SoapPrefabs;  // one soap template per soap index
  eng::ObjectRef CaseForSoap;   // holds the soap in use; its grandparent is the soap area (animated)
  std::vector<int32_t> Prices;  // coins, per soap index
  std::vector<eng::ObjectRef> IconSoaps;  // pop-up icons: child 0 not owned, child 1 in use; an Image
  std::vector<std::shared_ptr<eng::Material>> ListOfColors;  // bubble material per soap index
  eng::ObjectRef PanelBuy;                                   // the buy panel (animated, state "Exit")
  eng::Ref<eng::Image> ImgToSet;                             // the buy panel's soap picture
  eng::Ref<eng::Text> PriceText;                             // the buy panel's price
  eng::ObjectRef PopUpSoaps;                                 // the soap pop-up (animated, state "Exit")
  std::vector<eng::ObjectRef> Objects;                       // the set-ups: 0 soap and shower, 1 bucket

  // --- run time ---------------------------------------------------------------------------------
  eng::ObjectRef item;    // the soap made last
  int32_t SoapToBuy = 0;  // the soap offered on the buy panel

  // Class-wide entry points of the house and the pet (nothing while no bath is open).
  static void Unload(float i);    // leave the bath after i seconds (scaled)
  static bool CheckBubbles();     // some bubble is visible
  static void EnableWhat(int i);  // set-up 0 (soap and shower) or 1 (bucket)
  bool AnyBubbleShown() override { return CheckBubbles(); }
  void SetUpBath(int i) override { EnableWhat(i); }

  void CreateSoap(int i);
  void CheckSoap(int i);
  void ClickSoap(int i);
  void MoveUpDown(int i);  // 1 forward, 0 back
  void EDPanelBuy(int i);  // 1 show, 0 close
  void BuySoap();
  void PopUpPanel(int i);  // 1 open, 0 close
  void ClickOnBubbles();
  void EDCollBubblesAll(bool on);
  void DisableAllNotVisibleColl();
  void DisableCollDestroyer();
  eng::Routine WaitUnload(float i);
  eng::Routine WaitSec();  // hides CollDestroy after 1 s

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  std::span<const eng::MessageEntry> Messages() const override;

 private:
  eng::Routine OnEnd();
  eng::Routine EDPanelBuyy(int i);
  eng::Routine PopUpPanell(int i);
  void SetUp(int i);
  bool Owns(int soap) const;
  // A tap on the foam: a press on a visible bubble that no control took, released.
  void WatchTaps();
  Bubble* BubbleUnderFinger() const;
  eng::Ref<Bubble> tapped_;  // the bubble the finger went down on
};
