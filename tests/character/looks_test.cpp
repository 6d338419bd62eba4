// The pet's looks: the overlay fades, dirt and ice, the wardrobe's textures, the eye hue and the teeth.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/store/save_store.h"
#include "engine/ui/slider.h"
#include "house/room_manager.h"
#include "pet_fixture.h"

namespace pet_test {
namespace {

// Dirt and ice are laid over the coat through this one texture slot, so a newly started look
// replaces whichever overlay was there before.
const std::string kOverlay = "Texture2D_IceDirty";
// How strongly the overlay shows, from 0 for hidden; the coat's full look is 0.8, while the stain
// on the teeth uses the same property up to 1.
const std::string kStrength = "Vector1_FaceIceDirty";

// The mesh numbers used below are 0 body, 1 head, 2 left iris, 3 right iris and 4 teeth. Texture
// set 0 is the neutral one and set 3 is ice.
class LooksTest : public PetTest {
 protected:
  eng::Material& Mesh(int m) { return *Pet().Meshes.at(m)->material; }
  eng::Sprite SetTexture(int set, int mesh) { return Pet().TexSet.at(set).TexSet.at(mesh); }
  // The scene is registered empty because the rewards depend on it being loaded, not on its
  // content. It is loaded additively, so the pet spawned in SetUp stays, and the step lets the
  // load finish before the test goes on.
  void OpenTeethScene() {
    E().RegisterScene("Teeths", [](eng::Engine&) {});
    E().LoadScene("Teeths", eng::LoadMode::Additive);
    Step();
  }
};

TEST_F(LooksTest, FadingTheOverlayOutLeavesTheNeutralTextureOnTheBodyOnly) {
  Pet().Set3Tex(2, true);
  StepSeconds(0.5);
  EXPECT_EQ(Mesh(0).GetTexture(kOverlay), SetTexture(2, 0));
  EXPECT_EQ(Mesh(1).GetTexture(kOverlay), SetTexture(2, 1));
  EXPECT_FLOAT_EQ(Mesh(0).GetFloat(kStrength), 0.8f);
  EXPECT_FLOAT_EQ(Mesh(1).GetFloat(kStrength), 0.8f);

  // The neutral texture is put on at the end of the fade, so the test waits until the strength has
  // reached 0 before it looks at the textures.
  Pet().Set3Tex(2, false);
  StepSeconds(0.5);
  EXPECT_EQ(Mesh(0).GetTexture(kOverlay), SetTexture(0, 0));
  EXPECT_EQ(Mesh(1).GetTexture(kOverlay), SetTexture(2, 1)) << "the head keeps the last overlay";
  EXPECT_FLOAT_EQ(Mesh(0).GetFloat(kStrength), 0);
  EXPECT_FLOAT_EQ(Mesh(1).GetFloat(kStrength), 0);
}

TEST_F(LooksTest, ALookStartedDuringAFadeOutStays) {
  Pet().DirtyTex(1);  // fading out, its end would put the neutral texture on the body
  // The argument 0 starts a look and 1 fades it out. Starting the ice has to cancel the running
  // fade, or the fade's end would replace texture set 3 on the body half a second later.
  Pet().IceTex(0);
  StepSeconds(0.5);
  EXPECT_EQ(Mesh(0).GetTexture(kOverlay), SetTexture(3, 0));
  EXPECT_FLOAT_EQ(Mesh(0).GetFloat(kStrength), 0.8f);
  EXPECT_TRUE(ValueManager::IsFreezed);
}

TEST_F(LooksTest, DirtShowsWithoutTouchingTheDirtFlagAndSoapClearsIt) {
  // Both values are tried, because a call that forced the flag to one fixed value would still pass
  // with the other. The loop ends on true, so the clearing below is a real change.
  for (bool dirty : {false, true}) {
    ValueManager::IsDirty = dirty;
    Pet().DirtyTex(0);
    EXPECT_EQ(ValueManager::IsDirty, dirty);
  }
  Pet().DirtyTex(1);
  EXPECT_FALSE(ValueManager::IsDirty);
  // The default of -1 tells a stored 0 from a key that was not written at all.
  EXPECT_EQ(E().Saves().Load("IsDirty", -1), 0);
}

TEST_F(LooksTest, WardrobeTexturesGoToTheirMeshes) {
  eng::Sprite left{41, {130, 130}, {331, 327}}, right{42, {130, 130}, {539, 327}};
  // Read before SetTex replaces them, since these are the pictures that an empty pair must bring
  // back.
  eng::Sprite rig_left = Pet().Meshes[2]->sprite, rig_right = Pet().Meshes[3]->sprite;
  Pet().SetTex("eyes", left, right);
  EXPECT_EQ(Mesh(2).GetTexture("Texture2D_Eye"), left);
  EXPECT_EQ(Mesh(3).GetTexture("Texture2D_Eye"), right);
  EXPECT_EQ(Pet().Meshes[2]->sprite, left) << "the iris draws the item's picture, tinted";
  Pet().SetTex("eyes", {}, {});
  EXPECT_EQ(Pet().Meshes[2]->sprite, rig_left);
  EXPECT_EQ(Pet().Meshes[3]->sprite, rig_right);

  eng::Sprite pattern{43, {1, 1}, {}};
  // Apart from "eyes", the name is the material property itself. Fur goes to both body and head,
  // the wardrobe picture to the body alone, and the second sprite stays empty.
  Pet().SetTex("Texture2D_Fur", pattern, {});
  EXPECT_EQ(Mesh(0).GetTexture("Texture2D_Fur"), pattern);
  EXPECT_EQ(Mesh(1).GetTexture("Texture2D_Fur"), pattern);
  Pet().SetTex("Texture2D_Wardrobe", pattern, {});
  EXPECT_EQ(Mesh(0).GetTexture("Texture2D_Wardrobe"), pattern);
  EXPECT_FALSE(Mesh(1).GetTexture("Texture2D_Wardrobe"));
}

// The wardrobe's eyes items come from the real catalog; item 1 carries a hue.
class HueTest : public LooksTest {
 protected:
  // The base SetUp comes first because the slider is attached to the pet it spawns. Room 4, class
  // 4, item 1 is selected here, the same entry that ItemHue reads.
  void SetUp() override {
    LooksTest::SetUp();
    eng::GameObject* house = E().Spawn({"House", [](eng::GameObject& o) {
                                          o.SetActive(false);  // only its catalog is used
                                          // Five entries make index 4, the wardrobe, valid.
                                          o.Add<RoomManager>()->Rooms.resize(5);
                                        }});
    rooms_ = house->Get<RoomManager>();
    rooms_->Rooms[4].Assets = ChangeItemsScriptable::ForRoom(4);
    RoomPort::slot = rooms_.get();  // the pet reads the wardrobe's catalog through the house's port
    ChangeItemsScriptable::Select(4, 4, 1);
    slider_ = E().Spawn({"HueSlider", [](eng::GameObject& o) { o.Add<eng::Slider>(); }})->Get<eng::Slider>();
    Pet().EyeHueSlider = &slider_->Object();
  }
  float ItemHue() { return rooms_->Rooms[4].Assets->Classes[4].Items[1].Hue.at(0); }
  eng::Ref<RoomManager> rooms_;
  eng::Ref<eng::Slider> slider_;
};

TEST_F(HueTest, TheHueIsWrittenBackOnlyWhenTheItemCarriesOne) {
  // CanHue guards only the write to the item: with it off the eyes still take 0.3, but the catalog
  // keeps 0.
  CharacterControll::CanHue = false;
  Pet().SetHue(0.3f);
  EXPECT_FLOAT_EQ(Mesh(2).GetFloat("_Hue"), 0.3f);
  EXPECT_FLOAT_EQ(Mesh(3).GetFloat("_Hue"), 0.3f);
  EXPECT_NE(Mesh(2).GetColor("_EyeColor"), eng::Color::Hex(0x4FB3A9));
  EXPECT_FLOAT_EQ(ItemHue(), 0);

  CharacterControll::CanHue = true;
  Pet().SetHue(0.6f);
  EXPECT_FLOAT_EQ(ItemHue(), 0.6f);

  CharacterControll::CanHue = false;
  Pet().HueIt(0);  // the eyes change, the item keeps its hue
  // Loading takes the hue from the item, so the stored 0.6 replaces the 0 that HueIt has just
  // given the eyes.
  Pet().LoadHue();
  EXPECT_FLOAT_EQ(slider_->value, 0.6f);
  EXPECT_FLOAT_EQ(Mesh(2).GetFloat("_Hue"), 0.6f);
}

TEST_F(HueTest, EyesWithoutAHueGoBackToTheOwnColour) {
  // Item 0 carries no hue. CanHue and the slider are set to leftover values first, so that the
  // test sees LoadHue reset them.
  ChangeItemsScriptable::Select(4, 4, 0);
  CharacterControll::CanHue = true;
  slider_->value = 0.4f;
  Pet().LoadHue();
  EXPECT_FALSE(CharacterControll::CanHue);
  EXPECT_FLOAT_EQ(slider_->value, 0);
  EXPECT_EQ(Mesh(2).GetColor("_EyeColor"), eng::Color::Hex(0x4FB3A9));
}

TEST_F(LooksTest, MealsDirtyTheTeethAndTheLeavesAreStored) {
  Pet().EdLeafs(true);
  StepSeconds(0.5);
  EXPECT_TRUE(CharacterControll::IsDirtyTeeths);
  EXPECT_TRUE(CharacterControll::IsDirtyTeeth2);
  EXPECT_TRUE(Pet().CheckIsThereLeafs());
  EXPECT_FLOAT_EQ(Mesh(4).GetFloat(kStrength), 1);
  // The default is the opposite of the expected value, here and after the cleaning, so a missing
  // key fails both checks.
  EXPECT_EQ(E().Saves().Load("IsDirtyTeeths", 0), 1);

  Pet().EdLeafs(false);
  // The stain takes longer to fade than the overlay on the coat, hence 2.2 s instead of 0.5 s.
  StepSeconds(2.2);
  EXPECT_FALSE(Pet().CheckIsThereLeafs());
  EXPECT_FLOAT_EQ(Mesh(4).GetFloat(kStrength), 0);
  EXPECT_EQ(E().Saves().Load("IsDirtyTeeths", 1), 0);
}

TEST_F(LooksTest, EachTeethRewardIsPaidOnceAndOnlyInTheTeethScene) {
  Meter(2).Valuee = 20;
  Pet().EdLeafs(true);
  StepSeconds(0.5);
  Pet().CollectCoinTeeths(1);
  Pet().CollectCoinTeeths(0);
  EXPECT_FLOAT_EQ(Meter(2).Valuee, 20) << "outside the teeth scene nothing is paid";
  EXPECT_TRUE(CharacterControll::IsDirtyTeeths);

  OpenTeethScene();
  // Each reward is asked for twice, but only the first request pays 25: 20 + 25 + 25 = 70.
  for (int i : {1, 1, 0, 0}) Pet().CollectCoinTeeths(i);
  EXPECT_FLOAT_EQ(Meter(2).Valuee, 70);
  EXPECT_FALSE(CharacterControll::IsDirtyTeeths);
  EXPECT_FALSE(CharacterControll::IsDirtyTeeth2);
}

TEST_F(LooksTest, BrushingTheStainAwayPaysWhenTheFadeEnds) {
  Meter(2).Valuee = 20;
  OpenTeethScene();
  // TeethReaction, expected at the end, is a state of machine 1, so that machine has to be
  // running.
  Pet().SetAnimator(1);
  Pet().EdLeafs(true);
  StepSeconds(0.5);
  Pet().SetDirtyTeeths(false);
  // The fade is still running after 1.5 s and has ended by 2.2 s, so the 25 points arrive between
  // the two checks.
  StepSeconds(1.5);
  EXPECT_FLOAT_EQ(Meter(2).Valuee, 20);
  StepSeconds(0.7);
  EXPECT_FLOAT_EQ(Meter(2).Valuee, 45);
  EXPECT_FALSE(CharacterControll::IsDirtyTeeth2);

  Pet().EdLeafs(false);  // the leaves were stored: the pet shows off its clean teeth
  EXPECT_EQ(State(), "TeethReaction");
}

}  // namespace
}  // namespace pet_test
