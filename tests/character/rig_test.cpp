// The pet's content: the rig made from rig.json, its looks, its poses and its state machines.
#include <gtest/gtest.h>

#include <set>

#include "content/pet/pet_machines.h"
#include "content/pet/pet_rig.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "pet_fixture.h"

namespace pet_test {
namespace {

using content::pet::Rig;

// Loads the rig description a second time, so that the tests can compare the pet as built with the
// data it was built from.
class RigTest : public PetTest {
 protected:
  void SetUp() override {
    PetTest::SetUp();
    rig_ = content::pet::LoadRig(E());
  }
  // A point of the part's own space in the rig's frame (pixels from the top left of 1000 x 1200).
  eng::Vec2 InFrame(const eng::GameObject& part, eng::Vec3 local) {
    // Going through world space and back into Root's space cancels the pet's own place and scale
    // in the room, so the result does not depend on where it stands.
    eng::Vec3 p = PetPart("Root").WorldToLocal().TransformPoint(part.LocalToWorld().TransformPoint(local));
    // Root sits at pixel (500, 1150), one unit is 100 pixels, and y is flipped because pixels
    // count downwards. A point at (1, 2) in Root's space lands on (600, 950).
    return {500 + p.x * 100, 1150 - p.y * 100};
  }
  Rig rig_;
};

TEST_F(RigTest, EveryPartOfTheRigIsMadeAndDrawsItsPicture) {
  // Without the fixed count, an empty or shortened rig would let the loop below pass unnoticed.
  ASSERT_EQ(rig_.parts.size(), 38u);
  for (const content::pet::RigPart& part : rig_.parts) {
    SCOPED_TRACE(part.name);
    eng::GameObject& o = PetPart(part.name);
    // A part without a picture file is only a joint that carries others, so it must have no
    // renderer.
    EXPECT_EQ(o.Get<eng::SpriteRenderer>() != nullptr, !part.file.empty());
  }
}

TEST_F(RigTest, AtRestEveryPartCoversItsRectangleOfTheFrame) {
  // A running clip would move the parts away from the positions that the rig file describes.
  Anim().SetController(nullptr);  // back to the rest pose
  for (const content::pet::RigPart& part : rig_.parts) {
    if (part.file.empty()) continue;
    SCOPED_TRACE(part.name);
    eng::GameObject& o = PetPart(part.name);
    const auto* r = o.Get<eng::SpriteRenderer>();
    // The sprite's origin and size say which rectangle of the frame the picture covers, which
    // gives expected values independent of the pet's transforms.
    const eng::Sprite picture = E().Render().LoadSprite("art/" + part.file);
    const eng::Vec2 size = r->WorldSize();
    // The pivot is a fraction of the size, counted from the lower left corner. For a pivot of
    // (0.5, 0.5) and a size of 2 by 1, the corners are (-1, 0.5) and (1, -0.5).
    eng::Vec2 top_left = InFrame(o, {-r->pivot.x * size.x, (1 - r->pivot.y) * size.y, 0});
    eng::Vec2 bottom_right = InFrame(o, {(1 - r->pivot.x) * size.x, -r->pivot.y * size.y, 0});
    EXPECT_NEAR(top_left.x, picture.origin.x, 0.05);
    EXPECT_NEAR(top_left.y, picture.origin.y, 0.05);
    EXPECT_NEAR(bottom_right.x, picture.origin.x + picture.size.x, 0.05);
    EXPECT_NEAR(bottom_right.y, picture.origin.y + picture.size.y, 0.05);
    // Each part turns about its joint.
    eng::Vec2 origin = InFrame(o, {});
    EXPECT_NEAR(origin.x, part.pivot.x, 0.05);
    EXPECT_NEAR(origin.y, part.pivot.y, 0.05);
  }
}

TEST_F(RigTest, PartsDrawInRigOrderWithinThePetsBand) {
  // Starting at -1 allows the first part to have order 0. Each later order must be strictly
  // greater, because equal orders would leave it open which part is drawn on top.
  int previous = -1;
  for (const content::pet::RigPart& part : rig_.parts) {
    if (part.file.empty()) continue;
    int order = PetPart(part.name).Get<eng::SpriteRenderer>()->sorting_order;
    EXPECT_GT(order, previous) << part.name;
    // 79 is the last order the pet may use.
    EXPECT_LE(order, 79);
    previous = order;
  }
}

TEST_F(RigTest, EachLookIsOneMaterialSharedByItsParts) {
  const char* meshes[] = {"Body", "Head", "IrisL", "IrisR", "Teeth"};
  // Addresses are compared, so each mesh must be the very object in the rig and not merely one
  // that looks like it. The index order here is the one the looks rely on.
  for (int m = 0; m < 5; ++m) EXPECT_EQ(&Pet().Meshes[m]->Object(), &PetPart(meshes[m]));
  // Each part is paired with the index of the mesh whose material it must share, so that one
  // change to the body's material also reaches the tail, legs and arms.
  const std::pair<const char*, int> shared[] = {{"Tail", 0}, {"LegL", 0},  {"ArmR", 0},      {"EarL", 1},
                                                {"LidR", 1}, {"BrowL", 1}, {"TeethStain", 4}};
  for (auto [part, mesh] : shared)
    EXPECT_EQ(PetPart(part).Get<eng::SpriteRenderer>()->material, Pet().Meshes[mesh]->material) << part;
  // A set of pointers drops repeats, so a size of 5 proves that no two meshes share a material.
  std::set<eng::Material*> distinct;
  for (const auto& mesh : Pet().Meshes) distinct.insert(mesh->material.get());
  EXPECT_EQ(distinct.size(), 5u);
  EXPECT_EQ(Pet().Meshes[0]->material->GetColor("_FurColor"), eng::Color::Hex(0xF6A25B));
  // The eyeball has no material of its own, so the coat and hue changes made through the mesh
  // materials do not reach it.
  EXPECT_EQ(PetPart("EyeL").Get<eng::SpriteRenderer>()->material, nullptr);
}

TEST_F(RigTest, InTheRoomsThePetStandsAbout620PixelsTallOnTheFloor) {
  // Measured in the rest pose, since a breathing or bending clip would shift the ears and soles.
  Anim().SetController(nullptr);
  eng::GameObject& root = PetPart("Root");
  // The reverse of InFrame: a frame pixel goes back into Root's space, then through the world to
  // the screen. Pixel (500, 1150) is Root's own origin.
  auto screen = [&](float x, float y) {
    eng::Vec3 world = root.LocalToWorld().TransformPoint({(x - 500) / 100, (1150 - y) / 100, 0});
    return eng::Camera::Main()->WorldToScreen(world);
  };
  for (int room : {0, 1, 2, 3}) {
    SCOPED_TRACE(room);
    Pet().GoToRoom(room);
    // The soles lie at 1171 and the ear tips at 96 in the frame, so its 1075 pixels must shrink to
    // about 620 on the screen.
    eng::Vec3 soles = screen(500, 1171), ears = screen(500, 96);
    EXPECT_NEAR(soles.x, 540, 1);
    EXPECT_NEAR(soles.y, 1500, 2);
    EXPECT_NEAR(soles.y - ears.y, 620, 3);
  }
  Pet().GoToRoom(7);
  // Screen y grows downwards, so if even the ear tips are below 1920, the rest of the standing pet
  // is too.
  EXPECT_GT(screen(500, 96).y, 1920) << "out of sight";
}

// One row of the table below: the machine is an index into AnimControllers, and the names are
// looked up on that layer alone.
struct MachineStates {
  int machine;
  int layer;
  std::vector<std::string> states;
};

TEST_F(RigTest, EveryStateMachineHasTheStatesTheGamePlays) {
  // States are found by their exact text, so the odd spellings matter and a renamed state shows up
  // here. The same name may stand under several machines, as ArrowIddle does under 0 and 3, since
  // each has its own states.
  const MachineStates wanted[] = {
      {0,
       0,
       {"Normal_Iddle",
        "Normal_Bedroom",
        "Sad_Iddle",
        "Kitchen_Iddle",
        "SleepyKitchenIddle",
        "WcStart",
        "DirtyIddle",
        "Bedroom_Iddle",
        "SleepStart",
        "SleepIddle",
        "Light_On",
        "Wake_Up",
        "Wake_Up2",
        "WakeUp0",
        "WakeUp1",
        "WakeUp2",
        "Head1",
        "Head2",
        "Head3",
        "Fall",
        "Fall2",
        "Fall3",
        "Sleep_HeadPunch",
        "LegL1",
        "LegL2",
        "LegR1",
        "LegR2",
        "Stomach",
        "Stomach2",
        "Patting_Start",
        "Patting_Iddle",
        "Patting_End",
        "NightmareReactionDog",
        "Potion",
        "ArrowIddle",
        "Buy_Iddle",
        "Empty",
        "EatEnd",
        "NoEatReaction",
        "ListenStart",
        "TalkStart",
        "TalkIddle",
        "CheckIddle"}},
      {0, 2, {"Eat_Start", "NoEat"}},
      {1,
       0,
       {"WcGoStart", "WcGoStart2", "WcGoHeadPunch", "WcGoHeadPunch2", "WcGoLegLHit", "WcGoLegLHit2",
        "WcGoLegRHit", "WcGoLegRHit2", "TeethReaction"}},
      {1, 3, {"NormalIddle"}},
      {2,
       0,
       {"Bathroom_Iddle", "Shower_Bucket", "Shower_Start", "Shower_Iddle", "Shower_End", "HotShower_Start",
        "HotShower_Iddle", "HotShower_End", "ColdShower_Start", "ColdShower_Iddle", "ColdShower_End",
        "Head1"}},
      {3, 0, {"ArrowIddle", "Buy_Iddle"}},
      {6,
       0,
       {"Spin_NormalIddle", "Spin_Start", "Spin_Iddle", "Spin_Fall", "Slide_NormalIddle", "Slide_Iddle0",
        "Slide_Iddle1", "Slide_Iddle2", "Swing_NormalIddle", "SwingKey", "Teeter_NormalIddle", "Teeter_Iddle",
        "Teeter_JumpDown", "Trampolina_NormalIddle", "Trampolina_Iddle", "0", "1", "2", "3"}},
      {6, 1, {"Swing", "Swing_Fall", "Trampolina_Override_Normal", "Trampolina_Override"}},
      {7, 0, {"IntroIddle", "IntroEnd"}},
  };
  // FindState gives a negative index for an unknown name. EXPECT keeps the loop going, so one run
  // reports all the missing states.
  for (const MachineStates& w : wanted)
    for (const std::string& state : w.states)
      EXPECT_GE(Pet().AnimControllers.at(w.machine)->FindState(w.layer, state), 0)
          << "machine " << w.machine << " layer " << w.layer << ": " << state;
  EXPECT_GE(Pet().AnimControllers[0]->Layers().size(), 4u) << "the kitchen drives layers 1 to 3";
  EXPECT_GE(Pet().AnimControllers[1]->Layers().size(), 6u) << "the teeth tools drive layers 1, 3 and 5";
  // Parameters are looked up by name as well, each on the machine that uses it.
  for (const char* p : {"NightMare", "LikeDislike", "LookAtKitchenX", "LookAtKitchenY"})
    EXPECT_GE(Pet().AnimControllers[0]->FindParameter(p), 0) << p;
  for (const char* p : {"CanDoBubbles", "RandomAnim"})
    EXPECT_GE(Pet().AnimControllers[2]->FindParameter(p), 0) << p;
  EXPECT_GE(Pet().AnimControllers[1]->FindParameter("BlinkEffect"), 0);
}

// Every event of every clip, by machine.
std::vector<std::pair<int, const eng::ClipEvent*>> AllEvents(const CharacterControll& pet) {
  // The pointers lead into clips owned by the controllers, so the list is good only while the pet
  // keeps those controllers.
  std::vector<std::pair<int, const eng::ClipEvent*>> out;
  for (size_t m = 0; m < pet.AnimControllers.size(); ++m) {
    // A machine's slot may be empty; skipping it keeps the numbers of the others unchanged.
    if (!pet.AnimControllers[m]) continue;
    for (const eng::AnimatorLayer& layer : pet.AnimControllers[m]->Desc().layers)
      for (const eng::AnimatorState& state : layer.states) {
        // A state may hold a single clip, a blend of several, or neither. Both sources are
        // gathered so that the events of blended clips count too, and the null entries are dropped
        // below.
        std::vector<const eng::AnimationClip*> clips{state.clip.get()};
        for (const eng::BlendMotion& motion : state.motions) clips.push_back(motion.clip.get());
        for (const eng::AnimationClip* clip : clips)
          if (clip)
            for (const eng::ClipEvent& e : clip->events) out.push_back({static_cast<int>(m), &e});
      }
  }
  return out;
}

TEST_F(RigTest, EveryClipEventCallsAMethodThePetHas) {
  // Gathered from all components on the pet's object, because a clip event may be answered by any
  // one of them.
  std::set<std::string> methods;
  for (const auto& c : Pet().Object().Components())
    for (const eng::MessageEntry& m : c->Messages()) methods.insert(m.name);
  std::set<std::string> called;
  for (auto [machine, event] : AllEvents(Pet())) {
    EXPECT_TRUE(methods.count(event->method)) << "machine " << machine << ": " << event->method;
    // The machine number is put in front of the name, so "4ExitBirthday" means ExitBirthday called
    // from machine 4.
    called.insert(std::to_string(machine) + event->method);
  }
  // These checks also prove that events were found at all; with an empty list the loop above would
  // pass without testing anything.
  EXPECT_TRUE(called.count("4ExitBirthday"));
  EXPECT_TRUE(called.count("7ExitIntro"));
  EXPECT_TRUE(called.count("0IsUp"));
}

TEST_F(RigTest, EveryMachineFindsEveryPartItMoves) {
  // Each machine is run for a few frames, because a clip that names a missing part is reported in
  // the log only when it plays.
  for (int machine : {0, 1, 2, 3, 4, 6, 7}) {
    Pet().SetAnimator(machine);
    // The upper layers get full weight so that their clips take part as well; layer 0 is the base
    // and is left as it is.
    for (int layer = 1; layer < Anim().LayerCount(); ++layer) Anim().SetLayerWeight(layer, 1);
    Step(3);
  }
  // Looks through the whole log at the end, so one pass covers all the machines played above.
  for (const std::string& line : log.lines)
    EXPECT_EQ(line.find("Animator on 'Pet'"), std::string::npos) << line;
}

TEST_F(RigTest, EveryReactionFindsItsWayBackToAnIddle) {
  // The accepted endings come from the content's own list, so an iddle added there counts here
  // without a change.
  const std::set<std::string> iddles(content::pet::kHouseIddles.begin(), content::pet::kHouseIddles.end());
  for (const char* reaction : {"Head1",
                               "Head2",
                               "Head3",
                               "Fall",
                               "Fall2",
                               "Fall3",
                               "Sleep_HeadPunch",
                               "LegL1",
                               "LegL2",
                               "LegR1",
                               "LegR2",
                               "Stomach",
                               "Stomach2",
                               "Patting_Start",
                               "Patting_End",
                               "Potion",
                               "ArrowIddle",
                               "Buy_Iddle",
                               "EatEnd",
                               "NoEatReaction",
                               "Wake_Up",
                               "Wake_Up2",
                               "WakeUp0",
                               "WakeUp1",
                               "WakeUp2",
                               "SleepStart",
                               "NightmareReactionDog",
                               "CheckIddle"}) {
    SCOPED_TRACE(reaction);
    Anim().Play(reaction);
    // One step lets the reaction begin, so the loop does not mistake the iddle from before it for
    // the way back.
    Step();
    double waited = 0;
    // The limit of 8 s makes a reaction that gets stuck fail with the name of the state it stopped
    // in.
    while (!iddles.count(State()) && waited < 8) {
      Step();
      waited += kFrame;
      // The cuddle loop lasts until the finger lifts, and no finger is used here, so the test
      // plays the ending itself.
      if (State() == "Patting_Iddle") Anim().Play("Patting_End");  // the finger leaves
    }
    EXPECT_TRUE(iddles.count(State())) << "ended in " << State();
    // Sleep and wake reactions are in the list too, so the flag is reset to let the next reaction
    // start with the pet awake.
    ValueManager::IsSleeping = false;
  }
}

TEST_F(RigTest, AReactionEndsInTheIddleItInterrupted) {
  // A living room meter at 15 is low enough for CheckIddleState to choose the sad iddle.
  SetMeters(15, 50, 50, 50);
  Pet().CheckIddleState(false);
  StepSeconds(0.5);
  ASSERT_EQ(State(), "Sad_Iddle");
  // Played directly and not through a tap, so the test depends only on the state machine's own
  // transitions.
  Anim().Play("Head2");
  StepSeconds(1.5);
  // Coming back to the sad iddle and not to a fixed default shows that the way back depends on
  // what was interrupted.
  EXPECT_EQ(State(), "Sad_Iddle");
}

}  // namespace
}  // namespace pet_test
