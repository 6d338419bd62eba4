// The house: one room at a time, the pet placed for it, the side effects of a room change, the other
// scenes (on top of the house or in its place), the promotion panel; and the furnishing and wardrobe
// operations, and the per-room hints.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "services/change_items_scriptable.h"
#include "services/house_ports.h"
#include "services/room.h"

class CharacterControll;

class RoomManager : public eng::Component, public RoomPort {
 public:
  // --- class-wide -------------------------------------------------------------------------------
  static eng::Ref<RoomManager> instance;
  static std::string App;  // the promoted app chosen: "Pudge" or "Kip"

  // --- editor fields ----------------------------------------------------------------------------
  eng::ObjectRef HUD;                // the main controls; each child carries a CanvasGroup
  eng::ObjectRef CaseUp;             // the top bar with the counters
  std::vector<Room> Rooms;           // 0 living, 1 kitchen, 2 bathroom, 3 bedroom, 4 wardrobe
  eng::Ref<CharacterControll> Main;  // the pet
  // arrange mode and wardrobe
  eng::ObjectRef ChangeItemUI;               // the item browser panel
  eng::Ref<eng::Text> NameText;              // item name
  std::vector<eng::ObjectRef> ButtonsState;  // 0 "selected" mark, 1 select button, 2 buy button
  eng::Ref<eng::Image> ImgSetBuy;            // currency image on the buy button
  std::vector<eng::Sprite> ImgBuy;           // 0 coin, 1 diamond
  eng::Ref<eng::Text> PriceCount;
  eng::Ref<eng::Slider> Slid;  // the eye hue slider
  // promotion of the maker's other apps
  eng::ObjectRef PromoPanel;
  eng::Ref<eng::Image> appImgToDisplay, appLogoImgToDisplay, exitAppImg, exitLogoAppImg;
  eng::Ref<eng::Text> appNameToDisplay;  // the chosen app's name, on its logo's ribbon
  std::vector<std::string> appLinks;     // 0 Pudge, 1 Kip
  std::vector<eng::Sprite> appImgs, logoImgs;

  // --- run time ---------------------------------------------------------------------------------
  std::string LinkToOpen;
  int CurrectClass = 0;
  int CurrectAsset = 0;
  eng::Template Prefab;  // the template last copied
  eng::ObjectRef item;   // the copy last made

  // --- navigation -------------------------------------------------------------------------------
  void GoToRoom(int i);
  void GoToScene(const std::string& what);
  void GoToMiniGame(const std::string& what);
  void GoToPlayGround();
  void EnterBirthday();
  void GoToBirthday(int i);
  void GoToIntro(int i);
  void EDLights(int i);
  void DisableRooms();
  void DisableGift();
  void ChoosePromoApp();
  void DisplayPromo();
  void ClosePromoPanel();
  void OpenApp(const std::string& location);

  // --- furnishing and wardrobe ------------------------------------------------------------------
  void GoToArrang(int i);
  void GoToArr(int i, int z);
  void ArrangSelection(int i);
  void LR(int i);
  void Buy();
  void Select();
  void CreateAsset(int Class, int Asset, bool IsFromCode);
  void CreateWard(int Class, int Asset, bool IsFromCode);
  void RefreshAll();
  std::vector<Room>& RoomList() override { return Rooms; }
  PetPort* MainPet() override;
  void RefreshWard();
  void DestroySomething(int i);
  void ExitWard();
  void LeaveArrange();  // arrange mode's done control: the wardrobe goes back to the bedroom
  void ButtonStateSet();

  // --- hints ------------------------------------------------------------------------------------
  void CheckTutorial();
  void SetTutorialFinish(int i);

  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  std::span<const eng::MessageEntry> Messages() const override;

 private:
  eng::Routine WaitForMini(std::string what);
  eng::Routine GoToBirth(bool i);
  eng::Routine GoToAr(bool i);
  eng::Routine WaitSecWard();
  Room& Current();
  // The room's action canvases (0, and 1 in the kitchen).
  void ShowActionCanvases(int room, bool shown);
  void ShowSelectedClothes();      // the stored clothes texture back on the body
  void ClearSpecialKeepClothes();  // the special costume off, the selected clothes on
  const Item& ItemOf(int room, int cls, int index) const;
  const Item& Shown() const;  // the item being browsed
  // A copy of the item's template for point n under that point, replacing what was there. Furniture
  // keeps its world size; worn pieces sit on the point with no offset, turn or scale.
  void PlaceAt(const Item& it, const eng::ObjectRef& point, size_t n, bool keep_world);
  void SetFurColour(eng::Color tint);
};
