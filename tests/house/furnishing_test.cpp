// The catalogs, the arrange mode (browse, buy, select), placing furniture and dressing the pet.
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/pref_store.h"
#include "engine/store/save_store.h"
#include "house/house_fixture.h"
#include "house/house_state.h"
#include "services/change_items_scriptable.h"
#include "services/enum_control.h"
#include "services/room_frame.h"
#include "state/prefs_save.h"

namespace house_test {
namespace {

using Catalog = ChangeItemsScriptable;
using What = EnumControl::What;
using game::RoomFrame;

// Runs the house with small test catalogs and checks the path from a catalog file to what stands
// in the rooms and on the pet. The arrange mode previews an item without storing it; buying and
// selecting write to the store, and closing or refreshing rebuilds the scene from there. Room and
// class indices, item indices and stored keys must therefore agree throughout. Frames have to run
// after opening or closing the mode, since neither takes effect at once.
constexpr int kSofa = 0, kLamp = 1;
// Positions of the classes in room 4's catalog. The order is part of the contract: the shipped
// wardrobe is checked against the same one.
constexpr int kClothes = 0, kSpecial = 1, kGlasses = 2, kHats = 3, kEyes = 4, kFur = 5;

class Furnishing : public HouseTest {
 protected:
  // The room must be entered before the mode is asked for. The quarter second covers the delay
  // before it opens, which is longer than 0.15 s.
  void OpenArrange(int r) {
    rooms->GoToRoom(r);
    rooms->GoToArrang(1);
    StepSeconds(0.25);
  }
  eng::Sprite Art(const std::string& path) { return E().Render().LoadSprite("art/" + path); }
  // Button 0 marks the selected item, 1 offers to select an owned one, and 2 offers to buy.
  bool ButtonShown(int b) const { return Shown(rooms->ButtonsState[b].get()); }
  // Sets ownership directly in the store, without going through the arrange mode.
  void Own(int r, int cls, int which) { Catalog::BuyIt(r, cls, which); }
};

TEST_F(Furnishing, StoredKeysAreTheRoomTheClassNameAndTheItemRunTogether) {
  LoadHouse();
  struct Case {
    int room, cls, which;
    const char* selected;
    const char* owned;
  };
  const Case cases[] = {{0, kSofa, 1, "Room0ClassSofa", "Room0ClassSofaAsset1"},
                        {0, kLamp, 0, "Room0ClassLamp", "Room0ClassLampAsset0"},
                        {4, kHats, 12, "Room4ClassHats", "Room4ClassHatsAsset12"}};
  // Saved games are found by these exact strings, so they are spelled out and not rebuilt in the
  // test. Ownership is stored as 1 under the item's key, the choice as an item index under the
  // class's key.
  for (const Case& c : cases) {
    EXPECT_EQ(Catalog::SelectedKey(c.room, c.cls), c.selected);
    EXPECT_EQ(Catalog::OwnedKey(c.room, c.cls, c.which), c.owned);
    Catalog::BuyIt(c.room, c.cls, c.which);
    Catalog::Select(c.room, c.cls, c.which);
    EXPECT_EQ(SavedInt(c.owned), 1);
    EXPECT_EQ(SavedInt(c.selected), c.which);
  }
  // Room 0 has two classes here, so index 7 must throw and not form a key that no class owns.
  EXPECT_THROW(Catalog::SelectedKey(0, 7), std::out_of_range);
}

TEST_F(Furnishing, WhatIsFreeToBuyAndWhatIsSelected) {
  LoadHouse();
  EXPECT_TRUE(Catalog::CanBuy(0, kSofa));
  // Item 0 is never offered. The answer is the lowest item not yet owned: 1, then 2, then -1 when
  // nothing is left.
  EXPECT_EQ(Catalog::WhatsFree(0, kSofa), 1);
  Own(0, kSofa, 1);
  EXPECT_EQ(Catalog::WhatsFree(0, kSofa), 2);
  Own(0, kSofa, 2);
  EXPECT_EQ(Catalog::WhatsFree(0, kSofa), -1);
  EXPECT_FALSE(Catalog::CanBuy(0, kSofa));
  // Index 7 lies outside a class of three items, so the stored choice falls back to item 0 and no
  // later lookup goes past the end.
  saves->Save("Room0ClassSofa", 7);  // a catalog that has shrunk since
  EXPECT_EQ(Catalog::Selected(0, kSofa), 0);
}

TEST_F(Furnishing, CatalogFilesThatAreMissingOrBrokenGiveEmptyRooms) {
  // A missing file still gives a catalog that can be dereferenced, with no classes in it, and the
  // log names the file.
  EXPECT_TRUE(Catalog::ForRoom(9)->Classes.empty());
  EXPECT_TRUE(log.Contains("catalog/room9.json"));
  struct Case {
    const char* what;
    const char* file;
  };
  // Each file breaks at a different depth: cut-off syntax, an empty class, a tint of the right
  // length with a sign where a digit belongs, and a value of the wrong type.
  const Case cases[] = {
      {"not json", "{\"classes\": ["},
      {"a class without items", R"({"classes": [{"name": "Sofa", "items": []}]})"},
      {"a bad tint", R"({"classes": [{"name": "Fur", "items": [{"name": "x", "tint": "#-12345"}]}]})"},
      {"a price that is text", R"({"classes": [{"name": "S", "items": [{"name": "x", "price": "9"}]}]})"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.lines.clear();
    // Catalogs are kept for the engine's lifetime, so a fresh start is needed for room 2's file to
    // be read again. The log was cleared first so that the message must come from this case.
    FreshStart();
    assets.overrides["catalog/room2.json"] = c.file;
    EXPECT_TRUE(Catalog::ForRoom(2)->Classes.empty());
    EXPECT_TRUE(log.Contains("catalog/room2.json")) << (log.lines.empty() ? "" : log.lines.back());
    LoadHouse();  // a room without items still works
    rooms->GoToRoom(2);
    EXPECT_EQ(PrefsSave::LastRoom, 2);
  }
}

TEST_F(Furnishing, TheShippedCatalogsLoadWithAllTheirPictures) {
  const std::vector<std::string> wardrobe = {"Clothes", "Special", "Glasses", "Hats", "Eyes", "Fur"};
  for (int r = 0; r < 5; ++r) {
    SCOPED_TRACE(r);
    // Takes away the fixture's small catalog so that the real file is read.
    assets.overrides.erase("catalog/room" + std::to_string(r) + ".json");
    const auto& classes = Catalog::ForRoom(r)->Classes;
    ASSERT_FALSE(classes.empty());
    if (r == 4) {
      ASSERT_EQ(classes.size(), wardrobe.size());
      // The wardrobe's classes are addressed by index, so a reordered file would put hats where
      // glasses belong.
      for (size_t c = 0; c < classes.size(); ++c) EXPECT_EQ(classes[c].NameOfClass, wardrobe[c]);
    }
    for (const ClassOfRoom& cls : classes) {
      EXPECT_GT(cls.Items[0].Price, 0) << cls.NameOfClass;  // what a duplicate level-up card pays
      // Wardrobe pieces differ in size by design of the check: the shared rectangle is required of
      // furniture rooms alone.
      if (r == 4) continue;
      // Alternatives swap in place: they share item 0's rectangle of the room frame.
      const eng::Sprite& first = cls.Items[0].SpriteOfItem;
      for (const Item& it : cls.Items) {
        EXPECT_EQ(it.SpriteOfItem.origin, first.origin) << it.NameOfAsset;
        EXPECT_EQ(it.SpriteOfItem.size, first.size) << it.NameOfAsset;
      }
    }
  }
  // A missing picture or a bad catalog shows up in the log and not as a failure, so the log is
  // searched after the five rooms are loaded.
  EXPECT_FALSE(log.Contains("Missing picture"));
  EXPECT_FALSE(log.Contains("Item catalog"));
}

TEST_F(Furnishing, CatalogsAreReadOncePerEngine) {
  auto first = Catalog::ForRoom(0);
  assets.overrides["catalog/room0.json"] = R"({"classes": []})";
  // The file was changed after the first read, yet the same catalog comes back, which shows that
  // it was not read again.
  EXPECT_EQ(Catalog::ForRoom(0), first);
  EXPECT_EQ(first->Classes.size(), 2u);
  const Item& royal = first->Classes[kSofa].Items[2];
  EXPECT_EQ(royal.NameOfAsset, "Royal Sofa");
  EXPECT_EQ(royal.Price, 5);
  EXPECT_TRUE(royal.IsDiamond);
  EXPECT_EQ(royal.SpriteOfItem, Art(kSofaAltArt));
  // Stopping and setting up again gives a new engine, and the catalog read under the former one
  // must not carry over.
  Stop();
  SetUp();
  assets.overrides["catalog/room0.json"] = R"({"classes": []})";
  EXPECT_TRUE(Catalog::ForRoom(0)->Classes.empty());  // a new engine reads the file again
}

// --- the arrange mode -------------------------------------------------------------------------------

TEST_F(Furnishing, TheArrangeModeOpensAfterAMomentAndClosesBack) {
  LoadHouse();
  rooms->GoToRoom(0);
  rooms->GoToArrang(1);
  // The mode is still closed at 0.15 s and open at 0.25 s. The two checks bracket the delay.
  StepSeconds(0.15);
  EXPECT_TRUE(Shown(hud));
  StepSeconds(0.1);
  EXPECT_FALSE(Shown(hud));
  EXPECT_FALSE(Shown(room[0].buttons));
  EXPECT_TRUE(Shown(room[0].arrange));
  EXPECT_EQ(pet->Pose, 7);
  EXPECT_EQ(EnumControl::CurrectState, What::Arrang);
  EXPECT_FALSE(Shown(room[0].lights[0]));
  // The camera takes longer than the panels: its field of view has reached the arrange value 0.6 s
  // later, and closing brings it back to 56.9.
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(camera->field_of_view, 59.7f);

  // A class is opened first, so that closing the mode also has an item panel to put away.
  rooms->ArrangSelection(kSofa);
  EXPECT_TRUE(Shown(rooms->ChangeItemUI.get()));
  rooms->GoToArrang(0);
  StepSeconds(0.25);
  EXPECT_TRUE(Shown(hud));
  EXPECT_TRUE(Shown(room[0].buttons));
  EXPECT_FALSE(Shown(room[0].arrange));
  EXPECT_FALSE(Shown(rooms->ChangeItemUI.get()));
  EXPECT_EQ(pet->Pose, 0);
  EXPECT_EQ(EnumControl::CurrectState, What::None);
  EXPECT_TRUE(Shown(room[0].lights[0]));
  EXPECT_FALSE(CharacterControll::IsInsideBedroom);
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(camera->field_of_view, 56.9f);
}

TEST_F(Furnishing, AnotherScreenKeepsTheArrangeModeShutButHidesTheHighlights) {
  LoadHouse();
  rooms->GoToRoom(3);
  ASSERT_TRUE(Shown(room[3].lights[0]));
  // Stands for another screen being open. The mode must neither open nor overwrite this state.
  EnumControl::CurrectState = What::UI;
  rooms->GoToArrang(1);
  StepSeconds(0.25);
  EXPECT_TRUE(Shown(hud));
  EXPECT_FALSE(Shown(room[3].arrange));
  EXPECT_EQ(EnumControl::CurrectState, What::UI);
  // The request hides the room's highlights even though the mode stays shut, and the log names the
  // state that stood in the way.
  EXPECT_FALSE(Shown(room[3].lights[0]));
  EXPECT_TRUE(log.Contains("UI"));
}

TEST_F(Furnishing, ASleepingPetKeepsTheArrangeModeShut) {
  // Stored before the house is loaded, so the pet is already asleep when the mode is asked for.
  prefs->SetInt("IsSleeping", 1);
  LoadHouse();
  rooms->GoToArrang(1);
  StepSeconds(0.25);
  EXPECT_TRUE(Shown(hud));
  EXPECT_NE(EnumControl::CurrectState, What::Arrang);
}

TEST_F(Furnishing, ClassButtonsLeaveTheChosenClassPressed) {
  LoadHouse();
  OpenArrange(0);
  rooms->ArrangSelection(kLamp);
  // The chosen class's button is the one that cannot be pressed, which is how it looks pressed in.
  EXPECT_TRUE(rooms->Rooms[0].Buttons[kSofa]->interactable);
  EXPECT_FALSE(rooms->Rooms[0].Buttons[kLamp]->interactable);
  EXPECT_EQ(rooms->NameText->text, "Lamp");
}

TEST_F(Furnishing, ItemZeroIsSelectedOrSelectableNeverForSale) {
  LoadHouse();
  OpenArrange(0);
  rooms->ArrangSelection(kSofa);
  EXPECT_TRUE(ButtonShown(0));
  EXPECT_FALSE(ButtonShown(1));
  EXPECT_FALSE(ButtonShown(2));
  // Opening the class is enough to store item 0 as owned; nobody has to buy it.
  EXPECT_EQ(SavedInt("Room0ClassSofaAsset0"), 1);

  Own(0, kSofa, 1);
  // Changes the choice in the store behind the open mode, so the class is opened again to start
  // from item 1. One step left then reaches item 0, owned but not selected.
  Catalog::Select(0, kSofa, 1);
  rooms->ArrangSelection(kSofa);
  rooms->LR(0);  // back to item 0, which someone else's selection left unselected
  EXPECT_EQ(rooms->CurrectAsset, 0);
  EXPECT_FALSE(ButtonShown(0));
  EXPECT_TRUE(ButtonShown(1));
  EXPECT_FALSE(ButtonShown(2));
}

TEST_F(Furnishing, BuyingTakesExactlyThePriceOrNothing) {
  struct Case {
    const char* what;
    int item;
    int32_t coins, diamonds;
    bool bought;
    int32_t coins_after, diamonds_after;
  };
  // Each price is tried exactly and one short. The coin case that falls short holds 50 diamonds,
  // and the diamond case 900 coins, so neither currency may stand in for the other.
  const Case cases[] = {
      {"exact coins", 1, 100, 0, true, 0, 0},
      {"one coin short", 1, 99, 50, false, 99, 50},
      {"exact diamonds", 2, 7, 5, true, 7, 0},
      {"one diamond short", 2, 900, 4, false, 900, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshStart();
    // The purse is filled before loading, because the house starts from the stored amounts.
    prefs->SetInt("Coins", c.coins);
    prefs->SetInt("Diamonds", c.diamonds);
    LoadHouse();
    host.calls.clear();
    OpenArrange(0);
    rooms->ArrangSelection(kSofa);
    // One step right for each index: item 1 costs 100 coins and item 2 costs 5 diamonds.
    for (int i = 0; i < c.item; ++i) rooms->LR(1);
    ASSERT_TRUE(ButtonShown(2));
    EXPECT_EQ(rooms->PriceCount->text, c.item == 1 ? "100" : "5");
    // Picture 0 goes with a price in coins and picture 1 with one in diamonds.
    EXPECT_EQ(rooms->ImgSetBuy->sprite, rooms->ImgBuy[c.item == 1 ? 0 : 1]);
    rooms->Buy();
    EXPECT_EQ(PrefsSave::Coins, c.coins_after);
    EXPECT_EQ(PrefsSave::Diamonds, c.diamonds_after);
    // The coins are compared in the preferences as well as in memory, so a purchase must be stored
    // at once and a refused one must leave both alone.
    EXPECT_EQ(PrefInt("Coins"), c.coins_after);
    EXPECT_EQ(saves->KeyExists(Catalog::OwnedKey(0, kSofa, c.item)), c.bought);
    // Buying also selects the item. A refused purchase leaves item 0 selected and writes no
    // ownership key.
    EXPECT_EQ(Catalog::Selected(0, kSofa), c.bought ? c.item : 0);
    EXPECT_EQ(ButtonShown(0), c.bought);
    const std::string event = "LivingSet***" + std::string(c.item == 1 ? "Pink Sofa" : "Royal Sofa");
    EXPECT_EQ(host.Count("FlurryCall2", event), c.bought ? 1 : 0);
  }
}

TEST_F(Furnishing, BrowsingWrapsPreviewsAndStoresNothingUntilClosed) {
  LoadHouse();
  OpenArrange(0);
  eng::GameObject* point = room[0].points[kSofa][0];
  rooms->ArrangSelection(kSofa);
  rooms->LR(0);
  // With three items, a step left from 0 gives 2 and a step right from 2 gives 0.
  EXPECT_EQ(rooms->CurrectAsset, 2);  // from the first to the last
  EXPECT_EQ(rooms->NameText->text, "Royal Sofa");
  EXPECT_EQ(SpriteAt(point), Art(kSofaAltArt));
  rooms->LR(1);
  EXPECT_EQ(rooms->CurrectAsset, 0);  // from the last to the first
  rooms->LR(1);
  EXPECT_EQ(rooms->CurrectAsset, 1);
  // Items 1 and 2 share a picture in the test catalog, so the picture alone does not tell them
  // apart; the index and the name do.
  EXPECT_EQ(SpriteAt(point), Art(kSofaAltArt));
  EXPECT_EQ(point->ChildCount(), 1);  // each preview replaces the last
  EXPECT_FALSE(saves->KeyExists("Room0ClassSofa"));

  rooms->GoToArrang(0);
  StepSeconds(0.25);
  // Closing rebuilds the furniture from the store. Nothing was selected, so item 0's picture
  // returns and there is still no key.
  EXPECT_EQ(SpriteAt(point), Art(kSofaArt));  // the stored choice is back
  EXPECT_FALSE(saves->KeyExists("Room0ClassSofa"));
}

TEST_F(Furnishing, OneTemplateGoesToEveryPointOrOneToEachPoint) {
  LoadHouse();
  const std::vector<eng::GameObject*>& points = room[0].points[kLamp];
  ASSERT_EQ(points.size(), 2u);
  // Item 0 has a single template, which is copied to both points. Item 1 has one for each point,
  // so the second lamp differs from the first.
  EXPECT_EQ(SpriteAt(points[0]), Art(kLampArtA));
  EXPECT_EQ(SpriteAt(points[1]), Art(kLampArtA));
  Catalog::Select(0, kLamp, 1);
  rooms->RefreshAll();
  EXPECT_EQ(SpriteAt(points[0]), Art(kLampArtA));
  EXPECT_EQ(SpriteAt(points[1]), Art(kLampArtB));
  // The refresh replaces the former copy; without that, the two lamps would stand on top of each
  // other.
  EXPECT_EQ(points[1]->ChildCount(), 1);
  // After a refresh this refers to the copy made for the last point.
  EXPECT_EQ(rooms->item.get(), points[1]->Child(0));
}

TEST_F(Furnishing, FurnitureFillsItsPicturesRectangleOfTheRoomFrame) {
  LoadHouse();
  // The set may stand anywhere; its children follow it.
  room[0].set->SetPosition({3, -1, 4});
  room[0].points[kSofa][0]->SetLocalScale(2);  // a point's own scale must not change the size
  rooms->RefreshAll();
  eng::GameObject* copy = room[0].points[kSofa][0]->Child(0);
  auto* picture = copy->Get<eng::SpriteRenderer>();
  eng::Vec2 s = picture->WorldSize();
  // The pivot is the local origin, given as a fraction from the bottom left. A 4 by 2 picture with
  // its pivot at (0.5, 0.5) has its top left at (-2, 1) and its bottom right at (2, -1).
  const eng::Vec2 corners[2] = {{-picture->pivot.x * s.x, (1 - picture->pivot.y) * s.y},
                                {(1 - picture->pivot.x) * s.x, -picture->pivot.y * s.y}};
  // In the room frame y grows downwards, so the top edge has the smaller number. Two opposite
  // corners are enough to fix both place and size.
  const eng::Vec2 frame[2] = {{100, 900}, {500, 1100}};  // the sofa's viewBox: top-left, bottom-right
  for (int k = 0; k < 2; ++k) {
    eng::Vec3 drawn = copy->LocalToWorld().TransformPoint({corners[k].x, corners[k].y, 0});
    eng::Vec3 expected = RoomFrame::ToWorld(*room[0].set, frame[k]);
    EXPECT_NEAR(drawn.x, expected.x, 1e-4);
    EXPECT_NEAR(drawn.y, expected.y, 1e-4);
    EXPECT_NEAR(drawn.z, expected.z, 1e-4);
  }
}

// --- the wardrobe -----------------------------------------------------------------------------------

TEST_F(Furnishing, ASpecialCostumeAndClothesWithAccessoriesExcludeEachOther) {
  // Ownership comes first, so that stepping to item 1 allows a selection and not a purchase.
  for (int cls : {kClothes, kGlasses, kHats, kSpecial}) Own(4, cls, 1);
  Catalog::Select(4, kClothes, 1);
  Catalog::Select(4, kHats, 1);
  LoadHouse();
  rooms->GoToRoom(4);
  ASSERT_EQ(MeshTexture(0, "Texture2D_Wardrobe"), Art("test/clothes_1.svg"));
  ASSERT_EQ(hat_point->ChildCount(), 1);

  OpenArrange(4);
  rooms->ArrangSelection(kSpecial);  // the clothes and the hat come off for the preview
  // Opening the costume class already undresses the pet, while still at item 0. This is a preview:
  // the stored clothes and hat are cleared by the selection further down.
  EXPECT_FALSE(MeshTexture(0, "Texture2D_Wardrobe"));
  EXPECT_EQ(hat_point->ChildCount(), 0);
  rooms->LR(1);
  EXPECT_EQ(MeshTexture(0, "Texture2D_Wardrobe"), Art("test/special_1.svg"));
  ASSERT_EQ(hat_point->ChildCount(), 1);
  rooms->Select();
  // The costume is stored twice, as a flag and as the class's index. Selecting it resets clothes,
  // glasses and hats to 0, so the two outfits are never stored together.
  EXPECT_EQ(SavedInt("IsSpecial"), 1);
  EXPECT_EQ(SavedInt("Room4ClassSpecial"), 1);
  for (const char* key : {"Room4ClassClothes", "Room4ClassGlasses", "Room4ClassHats"})
    EXPECT_EQ(SavedInt(key), 0) << key;
  EXPECT_TRUE(game::WearsWholeOutfit());

  rooms->ArrangSelection(kHats);  // the costume comes off; with it worn, no clothes come back
  EXPECT_EQ(hat_point->ChildCount(), 0);
  EXPECT_FALSE(MeshTexture(0, "Texture2D_Wardrobe"));
  rooms->LR(1);
  ASSERT_EQ(hat_point->ChildCount(), 1);
  rooms->Select();
  // Selecting a hat clears both the flag and the costume's index. If one stayed, the pet would
  // count as still in costume.
  EXPECT_EQ(SavedInt("IsSpecial"), 0);
  EXPECT_EQ(SavedInt("Room4ClassSpecial"), 0);
  EXPECT_EQ(SavedInt("Room4ClassHats"), 1);
}

TEST_F(Furnishing, ChoosingNoCostumeIsNotWearingOne) {
  Own(4, kSpecial, 1);
  Catalog::Select(4, kSpecial, 1);
  // Selecting straight in the catalog is paired here with the flag, to start from the state that a
  // worn costume leaves in the store.
  saves->Save("IsSpecial", 1);
  LoadHouse();
  OpenArrange(4);
  rooms->ArrangSelection(kSpecial);
  // The class opens at the stored item 1, so one step left reaches item 0, which stands for no
  // costume. Selecting that must clear the flag, not set it because something in this class was
  // selected.
  rooms->LR(0);
  rooms->Select();
  EXPECT_EQ(SavedInt("IsSpecial"), 0);
  EXPECT_FALSE(game::WearsWholeOutfit());
}

TEST_F(Furnishing, AccessoriesAndEyesKeepTheSelectedClothesOn) {
  Own(4, kClothes, 2);
  Catalog::Select(4, kClothes, 2);
  LoadHouse();
  OpenArrange(4);
  // The costume class is left out, since opening it takes the clothes off.
  for (int cls : {kGlasses, kHats, kEyes, kFur}) {
    rooms->ArrangSelection(cls);
    EXPECT_EQ(MeshTexture(0, "Texture2D_Wardrobe"), Art("test/clothes_2.svg")) << cls;
  }
}

TEST_F(Furnishing, WornPiecesSitOnTheirPointAnchoredAsTheRigPlacesThem) {
  Own(4, kGlasses, 1);
  Catalog::Select(4, kGlasses, 1);
  LoadHouse();
  ASSERT_EQ(glasses_point->ChildCount(), 1);
  eng::GameObject* specs = glasses_point->Child(0);
  // The piece keeps a zero offset and unit scale at its point. Its placement comes entirely from
  // the picture's pivot, so that it follows the point as the pet moves.
  EXPECT_EQ(specs->LocalPosition(), eng::Vec3{});
  EXPECT_EQ(specs->LocalScale(), eng::Vec3::One());
  auto* picture = specs->Get<eng::SpriteRenderer>();
  // The glasses' viewBox is 330 330 340 120 in the pet's frame; the rig's GlassesPoint is (500, 392).
  EXPECT_NEAR(picture->pivot.x, (500.0f - 330) / 340, 1e-5);
  // The picture's lower edge is at 330 + 120 = 450. The pivot counts upwards while the frame
  // counts downwards, hence 450 - 392 = 58, and 58 / 120 is about 0.483.
  EXPECT_NEAR(picture->pivot.y, (450.0f - 392) / 120, 1e-5);
  EXPECT_FLOAT_EQ(picture->pixels_per_unit, game::kPetPixelsPerUnit);

  rooms->DestroySomething(kGlasses);
  EXPECT_EQ(glasses_point->ChildCount(), 0);
  EXPECT_EQ(SavedInt("Room4ClassGlasses"), 1);  // taking it off shows item 0, stores nothing
}

TEST_F(Furnishing, EyesCarryTheirHueAndFurItsColour) {
  LoadHouse();
  OpenArrange(4);
  rooms->ArrangSelection(kEyes);
  // Item 0 of the eyes carries no hue, so the slider stays hidden and hue changes are off until
  // another item is shown.
  EXPECT_FALSE(rooms->Slid->Object().ActiveSelf());
  EXPECT_FALSE(CharacterControll::CanHue);
  rooms->LR(1);
  // Each eye has its own mesh and its own picture, left on mesh 2 and right on mesh 3.
  EXPECT_EQ(MeshTexture(2, "Texture2D_Eye"), Art("test/eyes_l.svg"));
  EXPECT_EQ(MeshTexture(3, "Texture2D_Eye"), Art("test/eyes_r.svg"));
  EXPECT_TRUE(rooms->Slid->Object().ActiveSelf());
  // The slider starts from the item's own hue, not from where it last stood.
  EXPECT_FLOAT_EQ(rooms->Slid->value, 0.3f);
  EXPECT_TRUE(CharacterControll::CanHue);

  rooms->ArrangSelection(kFur);
  rooms->LR(1);
  EXPECT_EQ(MeshTexture(0, "Texture2D_Fur"), Art("test/fur_body.svg"));
  EXPECT_EQ(MeshTexture(1, "Texture2D_Fur"), Art("test/fur_head.svg"));
  // The colour goes to both the body and the head, which must match. The eye mesh must not gain
  // the property.
  for (int mesh : {0, 1})
    EXPECT_EQ(pet->Meshes[mesh]->material->GetColor("_FurColor"), eng::Color::Hex(0x8080FF));
  EXPECT_FALSE(pet->Meshes[2]->material->HasProperty("_FurColor"));
  rooms->GoToArrang(0);
  StepSeconds(0.25);  // closing puts the worn fur back
  EXPECT_FALSE(MeshTexture(0, "Texture2D_Fur"));
  // Closing has to restore the colour together with the texture; with the texture alone, the
  // preview's tint would stay on the worn fur.
  EXPECT_EQ(pet->Meshes[0]->material->GetColor("_FurColor"), eng::Color::Hex(0xF6A25B));
}

TEST_F(Furnishing, LeavingTheWardrobeGoesToTheBedroomDressedFromTheStore) {
  Own(4, kClothes, 1);
  Catalog::Select(4, kClothes, 1);
  LoadHouse();
  OpenArrange(4);
  rooms->ArrangSelection(kClothes);
  rooms->LR(1);
  rooms->LR(1);  // a preview of the hoodie, not bought
  // Leaves while an item that is not owned is on show. The pet must walk out in clothes 1, the
  // stored choice, and the preview must be dropped.
  rooms->ExitWard();
  StepSeconds(0.25);
  EXPECT_EQ(PrefsSave::LastRoom, 3);
  EXPECT_EQ(pet->Pose, 3);
  // The bedroom also needs its own pose and the first animation controller, with the state back at
  // None so that other screens can open.
  EXPECT_EQ(pet->Anim->Controller(), pet->AnimControllers[0]);
  EXPECT_EQ(EnumControl::CurrectState, What::None);
  EXPECT_TRUE(Shown(hud));
  EXPECT_EQ(MeshTexture(0, "Texture2D_Wardrobe"), Art("test/clothes_1.svg"));
}

TEST_F(Furnishing, AWholeOutfitIsClothesWithAnAccessoryOrACostume) {
  LoadHouse();
  struct Case {
    int clothes, glasses, hats, special;
    bool whole;
  };
  // Clothes alone are not enough, and neither are glasses with a hat and no clothes. Clothes with
  // either accessory count, and the costume counts by itself.
  const Case cases[] = {{1, 0, 0, 0, false}, {1, 1, 0, 0, true}, {2, 0, 1, 0, true},
                        {0, 1, 1, 0, false}, {0, 0, 0, 1, true}, {0, 0, 0, 0, false}};
  for (const Case& c : cases) {
    // The four keys are written in every round, so no value is left from the case before. The
    // costume class's index is not written: the flag alone decides.
    saves->Save("Room4ClassClothes", c.clothes);
    saves->Save("Room4ClassGlasses", c.glasses);
    saves->Save("Room4ClassHats", c.hats);
    saves->Save("IsSpecial", c.special);
    EXPECT_EQ(game::WearsWholeOutfit(), c.whole) << c.clothes << c.glasses << c.hats << c.special;
  }
}

}  // namespace
}  // namespace house_test
