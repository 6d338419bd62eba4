// The pet's poses, the idle chosen from its needs, its cross-fades and the hooks its clips call.
#include <gtest/gtest.h>

#include "character/character_audio.h"
#include "character/punch_control.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "pet_fixture.h"
#include "rooms/bedroom/bedroom_control.h"
#include "state/prefs_save.h"

namespace pet_test {
namespace {

// Four meter levels and two flags, with the animation state the pet must choose for them.
struct IddleCase {
  const char* what;
  float living, kitchen, bathroom, bedroom;
  bool sleeping, dirty;
  const char* state;
};

// The rows pin down the order of the needs. A meter counts as low only below 20, so 20 in all four
// gives the normal idle. Asleep, the pet keeps its sleeping idle only while the other needs are
// above 20 and it is still tired.
TEST_F(PetTest, TheIddleFollowsTheMostPressingNeed) {
  const IddleCase cases[] = {
      {"everything low: the toilet first", 15, 15, 15, 15, false, false, "WcStart"},
      {"hungry and sleepy", 15, 15, 25, 15, false, false, "SleepyKitchenIddle"},
      {"hungry", 50, 15, 50, 50, false, false, "Kitchen_Iddle"},
      {"dirty before sleepy and lonely", 15, 25, 25, 15, false, true, "DirtyIddle"},
      {"sleepy before lonely", 15, 50, 50, 15, false, false, "Bedroom_Iddle"},
      {"lonely", 15, 50, 50, 50, false, false, "Sad_Iddle"},
      {"all at 20 exactly is fine", 20, 20, 20, 20, false, false, "Normal_Iddle"},
      {"asleep and tired", 50, 50, 50, 60, true, false, "SleepIddle"},
      {"asleep but rested", 50, 50, 50, 100, true, false, "Light_On"},
      {"asleep but hungry (20 is not above 20)", 50, 20, 50, 60, true, false, "Light_On"},
      {"asleep, needs the toilet", 50, 50, 10, 60, true, false, "Light_On"},
  };
  // All rows share one pet. This works because CheckIddleState chooses afresh each time, whatever
  // the row before left playing.
  for (const IddleCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetMeters(c.living, c.kitchen, c.bathroom, c.bedroom);
    ValueManager::IsSleeping = c.sleeping;
    ValueManager::IsDirty = c.dirty;
    Pet().CheckIddleState(false);
    EXPECT_EQ(State(), c.state);
  }
}

TEST_F(PetTest, InTheBedroomsInnerViewTheContentPetHasItsOwnIddle) {
  eng::GameObject* inner = nullptr;
  // The builder fills inner through the captured reference while Spawn runs, so the loop below can
  // switch the view on and off. The inner view is the second entry of Rooms.
  E().Spawn({"Bedroom", [&inner](eng::GameObject& o) {
               eng::Engine& e = o.GetEngine();
               inner = e.CreateObject("InnerView", &o);
               o.Add<BedroomControl>()->Rooms = {e.CreateObject("View", &o), inner};
             }});
  // Both conditions are needed: room 3 with the inner view hidden gives the normal idle, and so
  // does room 0 with it shown.
  const std::tuple<int, bool, const char*> cases[] = {
      {3, true, "Normal_Bedroom"}, {3, false, "Normal_Iddle"}, {0, true, "Normal_Iddle"}};
  for (auto [room, inner_shown, state] : cases) {
    SCOPED_TRACE(state);
    PrefsSave::LastRoom = room;
    inner->SetActive(inner_shown);
    Pet().CheckIddleState(false);
    EXPECT_EQ(State(), state);
  }
}

TEST_F(PetTest, SetIddleTwiceWithTheSameNeedsPlaysOnce) {
  SetMeters(15, 50, 50, 50);
  Pet().SetIddle(false);
  EXPECT_EQ(State(), "Sad_Iddle");
  EXPECT_EQ(Pet().CurrectEnum, CharacterControll::Enums::Sad);
  // Played straight on the animator, which leaves the remembered category at Sad. The next
  // SetIddle therefore sees no change and does not interrupt the clip.
  Anim().Play("Head1");  // something else plays meanwhile
  Pet().SetIddle(false);
  EXPECT_EQ(State(), "Head1") << "the category has not changed: nothing is played";
  Pet().CheckIddleState(false);
  EXPECT_EQ(State(), "Sad_Iddle") << "a check starts the choice afresh";
}

TEST_F(PetTest, TeethToiletAndBathSilenceTheVoiceButChooseNoIddle) {
  auto& voice = *Pet().Object().Get<CharacterAudio>();
  // Two flags cover the three scenes, since the teeth scene also sets isInToilet. Each flag is
  // cleared at the end of its pass so that the next one is tested alone.
  for (bool* scene_open : {&ValueManager::isInToilet, &ValueManager::IsInBath}) {
    Anim().Play("Head1");
    voice.PlayNormal(0);
    // Makes sure that the voice is really playing, otherwise the silence checked below would prove
    // nothing.
    ASSERT_TRUE(voice.AudioSrc[0]->IsPlaying());
    *scene_open = true;
    Pet().CheckIddleState(false);
    EXPECT_EQ(State(), "Head1");
    EXPECT_FALSE(voice.AudioSrc[0]->IsPlaying());
    *scene_open = false;
  }
}

TEST_F(PetTest, AStateMachineOfAnotherSceneKeepsItsOwnMoves) {
  // Swaps in another state machine. With all four meters at 15 the house's machine would go to
  // WcStart, but here the check must leave Bathroom_Iddle alone.
  Pet().SetAnimator(2);
  SetMeters(15, 15, 15, 15);
  Pet().CheckIddleState(false);
  EXPECT_EQ(State(), "Bathroom_Iddle");
}

TEST_F(PetTest, AsleepInAnotherRoomThePetIsOutOfSightAndMuted) {
  ValueManager::IsSleeping = true;
  PrefsSave::LastRoom = 0;
  // Room 2 is asked for, but a pet asleep with LastRoom at 0 is sent to pose 7 instead, and all
  // its sources are muted.
  Pet().GoToRoom(2);
  EXPECT_EQ(Pet().Pose, 7);
  EXPECT_EQ(Pet().Object().Position(), Pet().CharCollection->Rooms[7].Position);
  for (const auto& source : Pet().Audio) EXPECT_TRUE(source->mute);

  // With the bedroom as the last room the same call gives pose 3. The sources muted a moment ago
  // must sound again, so the mute has to be undone here.
  PrefsSave::LastRoom = 3;
  Pet().GoToRoom(2);
  EXPECT_EQ(Pet().Pose, 3) << "asleep in the bedroom it stays in view";
  for (const auto& source : Pet().Audio) EXPECT_FALSE(source->mute);
}

TEST_F(PetTest, EachPoseSetsTheTouchGateAndResetsThePet) {
  // Pairs of a pose and the value AllColliders must have after moving to it.
  const std::pair<int, int> gates[] = {{0, 0}, {1, 2}, {2, 0}, {3, 0}, {4, 1}, {5, 2}, {8, 0}};
  for (auto [pose, gate] : gates) {
    SCOPED_TRACE(pose);
    // Everything GoToRoom should reset is first put in the wrong state, so a reset that did not
    // happen shows up in every pass.
    PunchControl::IsFalled = true;
    Anim().SetLayerWeight(1, 1);
    Anim().SetLayerWeight(2, 1);
    Pet().Pillows->SetActive(true);
    Pet().GoToRoom(pose);
    EXPECT_EQ(PunchControl::AllColliders, gate);
    EXPECT_FALSE(PunchControl::IsFalled);
    EXPECT_EQ(Anim().LayerWeight(1), 0);
    EXPECT_EQ(Anim().LayerWeight(2), 0);
    EXPECT_FALSE(Pet().Pillows->ActiveSelf());
    // Position and scale come from the pose's entry in CharCollection, so the test holds when
    // those values are retuned.
    const RoomCurrect& p = Pet().CharCollection->Rooms[pose];
    EXPECT_EQ(Pet().Object().Position(), p.Position);
    EXPECT_EQ(Pet().Object().LocalScale(), p.Scale);
  }
}

// A bare pet with two states: "A" holds x = 0 for 10 s, "B" holds x = 1.
class CrossFadeTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A clip with a single key holds the pet at one x for its whole length. With A at 0 and B at
    // 1, the pet's x during a cross-fade is directly the share of B.
    auto still = [](const char* name, float x) {
      return std::make_shared<eng::AnimationClip>(
          eng::AnimationClip{.name = name,
                             .length = 10,
                             .loop = true,
                             .tracks = {{"", eng::AnimatedProperty::PositionX, "", {{0, x}}}}});
    };
    eng::AnimatorLayer layer{.name = "Body"};
    layer.states = {{.name = "A", .clip = still("A", 0)}, {.name = "B", .clip = still("B", 1)}};
    auto machine =
        std::make_shared<eng::AnimatorController>(eng::ControllerDesc{.name = "Two", .layers = {layer}});
    pet_ = E().Spawn({"Pet",
                      [machine](eng::GameObject& o) {
                        // Only the animator and its one machine are set, so nothing but the
                        // cross-fade moves this pet.
                        auto* pet = o.Add<CharacterControll>();
                        pet->Anim = o.Add<eng::Animator>();
                        pet->AnimControllers = {machine};
                      }})
               ->Get<CharacterControll>();
    Step(2);
  }
  eng::Ref<CharacterControll> pet_;
};

TEST_F(CrossFadeTest, FasterCrossFadesInATenthOfTheTime) {
  // i = 0.05 of A's 10 s: 0.5 s; with Faster 0.05 s. One frame (1/30 s) in, B shows by that share.
  const std::pair<int, float> cases[] = {{0, (1 / 30.0f) / 0.5f}, {1, (1 / 30.0f) / 0.05f}};
  for (auto [faster, mix] : cases) {
    SCOPED_TRACE(faster);
    // Goes back to A, because the pass before left the pet fading into B.
    pet_->Anim->Play("A");
    Step();
    pet_->PlayAnim("B", 0.05f, 0, faster);
    Step();
    EXPECT_NEAR(pet_->Object().LocalPosition().x, mix, 1e-3);
  }
}

TEST_F(CrossFadeTest, PlayingTheCurrentStateChangesNothing) {
  // Two seconds bring the 10 s clip to about 0.2. A restart would set the time back and fail the
  // comparison below.
  StepSeconds(2);
  float before = pet_->Anim->NormalizedTime(0);
  pet_->PlayAnim("A", 0.1f, 0, 0);
  EXPECT_EQ(pet_->Anim->NormalizedTime(0), before);
}

TEST_F(PetTest, ClipHooksSetTheTouchGate) {
  // Only IsUp(1) may clear this flag, and IsUp(0) has to leave it as it is.
  PunchControl::IsFalled = true;
  Pet().IsUp(0);
  EXPECT_TRUE(PunchControl::IsFalled);
  Pet().IsUp(1);
  EXPECT_FALSE(PunchControl::IsFalled);

  // The reaction closes the gate to 3 while it plays, and ResetNightMare puts it at 2.
  // SetPunchColliders passes its number straight through.
  Pet().CallReactionNightMare(0);
  EXPECT_EQ(State(), "NightmareReactionDog");
  EXPECT_EQ(PunchControl::AllColliders, 3);
  Pet().ResetNightMare();
  EXPECT_EQ(PunchControl::AllColliders, 2);
  Pet().SetPunchColliders(5);
  EXPECT_EQ(PunchControl::AllColliders, 5);
}

TEST_F(PetTest, TouchZonesParticlesAndLayersSwitch) {
  // The argument works as a flag: 0 switches every touch zone off and 1 switches them all on.
  Pet().EDColl(0);
  for (const eng::ObjectRef& zone : Pet().Colliders) EXPECT_FALSE(zone->ActiveSelf());
  Pet().EDColl(1);
  for (const eng::ObjectRef& zone : Pet().Colliders) EXPECT_TRUE(zone->ActiveSelf());

  Pet().EnableParticle(2);
  EXPECT_TRUE(Pet().ListOfParticles[2]->ActiveSelf());
  Pet().EnableParticle(9);  // no such effect: nothing happens
  Pet().DisableAllPart();
  for (const eng::ObjectRef& effect : Pet().ListOfParticles) EXPECT_FALSE(effect->ActiveSelf());

  // Moves the pet's meshes to the Default layer, so that CheckShadow has something to put back.
  Pet().SetLayerOnChar(1);
  EXPECT_EQ(Pet().Meshes[0]->Object().Layer(), E().LayerId("Default"));
  Pet().CheckShadow();  // back on its own layer
  EXPECT_EQ(Pet().Meshes[0]->Object().Layer(), E().LayerId("Characters"));
  EXPECT_EQ(PetPart("Tail").Layer(), E().LayerId("Characters"));
}

TEST_F(PetTest, ThePillowsComeAndGoBehindABlink) {
  // Showing takes effect within the call, before any frame has passed.
  Pet().StartRoutine(Pet().WaitPillows(true));
  EXPECT_TRUE(Pet().Pillows->ActiveSelf());
  // Hiding waits for the blink: the pillows are still there after 0.2 s and gone by 0.4 s.
  Pet().EDPillows(0);
  StepSeconds(0.2);
  EXPECT_TRUE(Pet().Pillows->ActiveSelf()) << "hidden only once the screen is black";
  StepSeconds(0.2);
  EXPECT_FALSE(Pet().Pillows->ActiveSelf());
}

}  // namespace
}  // namespace pet_test
