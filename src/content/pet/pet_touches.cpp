// The pet's reactions to touches on its zones (head, legs, belly, the falls and the cuddle), which
// every machine whose pose leaves the zones open plays, and the bonk on the head of a sleeping pet.
#include "content/pet/pet_clip.h"
#include "content/pet/pet_house_clips.h"
#include "content/pet/pet_machines.h"

namespace content::pet {
namespace {

using M = Move;

// The middle of the three head reactions: the pet winces with its lids shut and lifts the left arm
// alone. The tracks start and end at rest values (turn 0, height 1), so a changed first or last
// key would make the pet jump when the clip starts or stops.
std::shared_ptr<eng::AnimationClip> Head2(const Rig& r) {
  // Lids and mouth recover together at 0.7: the lids reach 0 just as "Sad" becomes "Smile". Move
  // one key and the other has to follow, or the pet smiles with its eyes still closing.
  return Clip(r, "Head2", 0.9f)
      .Keys("Head", M::Turn, {{0, 0}, {0.1f, 10}, {0.5f, 8}, {0.9f, 0}})
      .Keys("Head", M::Height, {{0, 1}, {0.08f, 0.9f}, {0.3f, 1.03f}, {0.9f, 1}})
      .Keys("ArmL", M::Turn, {{0, 0}, {0.2f, -99}, {0.6f, -96}, {0.9f, 0}})
      .Lids({{0, 0}, {0.06f, 1}, {0.5f, 0.9f}, {0.7f, 0}, {0.9f, 0}})
      .Mouth({{0, "Sad"}, {0.7f, "Smile"}})
      .Pair("BrowL", "BrowR", M::Turn, {{0, 0}, {0.1f, 12}, {0.7f, 12}, {0.9f, 0}})
      .Pair("EarL", "EarR", M::Turn, {{0, 0}, {0.1f, 18}, {0.6f, 10}, {0.9f, 0}})
      .Event(0.04f, "PlayFxCharacter", 1)
      .Build();
}

// The strongest head reaction: the head is squashed to 0.86, against 0.88 in Head1 and 0.9 in
// Head2, and the whole pet hops 12 up through Root. The head then shakes with shrinking swings,
// -8, 8, -6, 4, and stops at 0.8, leaving a still end.
std::shared_ptr<eng::AnimationClip> Head3(const Rig& r) {
  return Clip(r, "Head3", 1.0f)
      .Keys("Head", M::Height, {{0, 1}, {0.08f, 0.86f}, {0.3f, 1.06f}, {0.55f, 1}, {1, 1}})
      .Keys("Head", M::Turn, {{0, 0}, {0.15f, -8}, {0.3f, 8}, {0.45f, -6}, {0.6f, 4}, {0.8f, 0}, {1, 0}})
      .Pair("BrowL", "BrowR", M::Turn, {{0, 0}, {0.1f, -16}, {0.8f, -16}, {1, 0}})
      .Mouth({{0, "Wide"}, {0.4f, "Sad"}, {0.9f, "Smile"}})
      .Pair("ArmL", "ArmR", M::Turn, {{0, 0}, {0.15f, -40}, {0.5f, -40}, {1, 0}})
      .Keys("Root", M::Y, {{0, 0}, {0.15f, 12}, {0.3f, 0}, {1, 0}})
      .Blinks({0.05f})
      .Event(0.04f, "PlayFxCharacter", 2)
      .Build();
}

// Plops onto its bottom, feet out, sees stars, and gets up.
std::shared_ptr<eng::AnimationClip> Fall(const Rig& r) {
  // The body lifts to 16, drops to -40, bounces to -30 and settles at -37, where it sits until
  // 1.9. Legs, arms and ears hold their seated values until that same 1.9, so a longer sit means
  // moving the key in each of these tracks. The particle event at 0.35 falls on the lowest body
  // key. "IsUp" comes at 2.7, after the body is back at 0 at 2.6 and before the clip ends at 2.8.
  return Clip(r, "Fall", 2.8f)
      .Keys("Body", M::Y,
            {{0, 0},
             {0.12f, 16},
             {0.35f, -40},
             {0.45f, -30},
             {0.55f, -37},
             {1.9f, -37},
             {2.2f, 14},
             {2.4f, -4},
             {2.6f, 0},
             {2.8f, 0}})
      .Pair("LegL", "LegR", M::Turn,
            {{0, 0}, {0.3f, -42}, {0.45f, -34}, {0.55f, -38}, {1.9f, -38}, {2.2f, 0}, {2.8f, 0}})
      .Pair("ArmL", "ArmR", M::Turn,
            {{0, 0}, {0.2f, -90}, {0.4f, -60}, {0.6f, 10}, {1.9f, 10}, {2.2f, -60}, {2.5f, 0}, {2.8f, 0}})
      .Keys("Head", M::Turn,
            {{0, 0}, {0.4f, 6}, {0.7f, -6}, {1.0f, 5}, {1.3f, -4}, {1.6f, 2}, {1.9f, 0}, {2.8f, 0}})
      .Look({{0, {0, 0}},
             {0.5f, {12, 8}},
             {0.75f, {-12, -4}},
             {1.0f, {10, -8}},
             {1.25f, {-10, 6}},
             {1.5f, {0, 0}},
             {2.8f, {0, 0}}})
      .Mouth({{0, "Wide"}, {0.5f, "Sad"}, {1.9f, "Open"}, {2.5f, "Smile"}})
      .Pair("EarL", "EarR", M::Turn,
            {{0, 0}, {0.35f, 24}, {0.6f, -8}, {0.8f, 6}, {1.9f, 6}, {2.3f, -6}, {2.6f, 0}})
      .Event(0.3f, "PlayFxCharacter", 3)
      .Event(0.35f, "EnableParticle", 1)
      .Event(2.7f, "IsUp", 1)
      .Build();
}

// Topples over sideways, lies dazed, rocks back up.
std::shared_ptr<eng::AnimationClip> Fall2(const Rig& r) {
  // Root carries the topple, so the whole pet tips: 52 at 0.55, then a damped rock through 42 and
  // 48 to 45, held until 2.0. The particle event shares the 0.55 of the impact, where the body is
  // also squashed to 0.85. "IsUp" waits until 2.9, because Root turns back past upright to -8 and
  // 3 and is at 0 only from 2.8.
  return Clip(r, "Fall2", 3)
      .Keys("Root", M::Turn,
            {{0, 0},
             {0.15f, -6},
             {0.55f, 52},
             {0.7f, 42},
             {0.82f, 48},
             {0.95f, 45},
             {2.0f, 45},
             {2.4f, -8},
             {2.6f, 3},
             {2.8f, 0},
             {3, 0}})
      .Keys("Body", M::Height,
            {{0, 1},
             {0.15f, 1.06f},
             {0.55f, 0.85f},
             {0.7f, 1.04f},
             {0.85f, 1},
             {2.0f, 1},
             {2.3f, 0.94f},
             {2.5f, 1.06f},
             {2.7f, 1},
             {3, 1}})
      .Pair("ArmL", "ArmR", M::Turn,
            {{0, 0}, {0.3f, -93}, {0.6f, -30}, {2.0f, -30}, {2.4f, -90}, {2.8f, 0}, {3, 0}})
      .Pair("LegL", "LegR", M::Turn, {{0, 0}, {0.55f, -30}, {0.75f, -10}, {2.0f, -10}, {2.5f, 0}, {3, 0}})
      .Lids({{0, 0}, {0.5f, 0}, {0.6f, 1}, {1.6f, 1}, {1.8f, 0}, {3, 0}})
      .Mouth({{0, "Wide"}, {0.6f, "Sad"}, {2.3f, "Open"}, {2.7f, "Smile"}})
      .Keys("Head", M::Turn, {{0, 0}, {0.6f, -10}, {0.8f, 4}, {1.0f, -4}, {1.2f, 0}, {3, 0}})
      .Keys("Tail", M::Turn, {{0, 0}, {0.55f, -25}, {0.8f, 10}, {1.0f, -5}, {1.2f, 0}, {3, 0}})
      .Event(0.5f, "PlayFxCharacter", 4)
      .Event(0.55f, "EnableParticle", 1)
      .Event(2.9f, "IsUp", 1)
      .Build();
}

// Jumps and falls back into the pillows (the code throws them), laughing.
std::shared_ptr<eng::AnimationClip> Fall3(const Rig& r) {
  // Root has only height and turn keys here, no sideways ones: the clip jumps to 90 at 0.5, is
  // down at 0.8 and lies at about -55 until 2.4. The lids stop at 0.75, short of shut, while it
  // laughs. As in the other two falls, "IsUp" is sent 0.1 before the end, here at 3.3, once Root's
  // turn has reached 0 at 3.2.
  return Clip(r, "Fall3", 3.4f)
      .Keys("Root", M::Y, {{0, 0}, {0.2f, -10}, {0.5f, 90}, {0.8f, 0}, {3.4f, 0}})
      .Keys("Root", M::Turn,
            {{0, 0},
             {0.5f, -10},
             {0.85f, -58},
             {1.0f, -50},
             {1.12f, -55},
             {2.4f, -55},
             {2.8f, 6},
             {3.0f, -2},
             {3.2f, 0},
             {3.4f, 0}})
      .Keys("Body", M::Height,
            {{0, 1},
             {0.2f, 0.9f},
             {0.45f, 1.1f},
             {0.85f, 0.84f},
             {1.0f, 1.04f},
             {1.15f, 1},
             {2.4f, 1},
             {2.6f, 0.94f},
             {2.85f, 1.06f},
             {3.1f, 1},
             {3.4f, 1}})
      .Pair("ArmL", "ArmR", M::Turn,
            {{0, 0}, {0.45f, -108}, {0.85f, -99}, {1.2f, -105}, {2.4f, -105}, {2.9f, 0}, {3.4f, 0}})
      .Pair("LegL", "LegR", M::Turn, {{0, 0}, {0.5f, -20}, {0.9f, -35}, {2.4f, -35}, {2.9f, 0}, {3.4f, 0}})
      .Mouth({{0, "Open"}, {0.5f, "Wide"}, {1.2f, "Open"}, {2.0f, "Smile"}})
      .Lids({{0, 0}, {1.1f, 0}, {1.2f, 0.75f}, {2.2f, 0.75f}, {2.4f, 0}, {3.4f, 0}})
      .Keys("Head", M::Turn, {{0, 0}, {0.9f, 8}, {1.2f, -4}, {1.5f, 4}, {1.8f, -2}, {2.1f, 0}, {3.4f, 0}})
      .Keys("Tail", M::Turn, Wiggle(0.8f, 3.4f, 6, 12))
      .Event(0.45f, "PlayFxCharacter", 3)
      .Event(1.3f, "PlayGlobal", 4)
      .Event(3.3f, "IsUp", 1)
      .Build();
}
// A kick of one leg (reaction 1) or a hop holding it (reaction 2). `sign` 1 for the left leg, -1 for
// the right: turns and sideways moves are mirrored.
std::shared_ptr<eng::AnimationClip> LegKick(const Rig& r, const std::string& leg, float sign) {
  // Takes the keys by value, so each track written for the left leg gets its own mirrored copy.
  auto s = [sign](Keys keys) {
    // Only values change, times stay: with sign -1 the key {0.12, -30} becomes {0.12, 30}, and a 0
    // stays 0.
    for (Key& k : keys) k.v *= sign;
    return keys;
  };
  // The clip name is built from the leg, "LegL" giving "LegL1", the same text TouchReactions uses
  // for the state. Root leans by 4 along with the kick, so it goes through s as well; without that
  // a right kick would lean the wrong way.
  return Clip(r, leg + "1", 0.8f)
      .Keys(leg, M::Turn, s({{0, 0}, {0.12f, -30}, {0.3f, -24}, {0.5f, 0}, {0.8f, 0}}))
      .Keys("Root", M::Turn, s({{0, 0}, {0.12f, -4}, {0.5f, 0}, {0.8f, 0}}))
      .Mouth({{0, "Open"}, {0.6f, "Smile"}})
      .Lids({{0, 0}, {0.1f, 0.7f}, {0.5f, 0.7f}, {0.6f, 0}, {0.8f, 0}})
      .Event(0.05f, "PlayGlobal", 4)
      .Build();
}

// `arm` is the arm on the side of the lifted leg and `other_arm` the opposite one. The caller must
// swap them together with the sign, as the right leg does with "ArmR", "ArmL", -1.
std::shared_ptr<eng::AnimationClip> LegHop(const Rig& r, const std::string& leg, const std::string& arm,
                                           const std::string& other_arm, float sign) {
  auto s = [sign](Keys keys) {
    for (Key& k : keys) k.v *= sign;
    return keys;
  };
  // The turns go through s, but the two Y tracks do not: a lift is upward on either side, and a
  // sign of -1 would push the leg and the hops below the ground. Root makes three hops, peaking at
  // 0.2, 0.5 and 0.8 and landing at 0.35, 0.65 and 0.95; the leg stays up until 0.9, during the
  // last descent.
  return Clip(r, leg + "2", 1.1f)
      .Keys(leg, M::Turn, s({{0, 0}, {0.1f, 20}, {0.9f, 20}, {1.1f, 0}}))
      .Keys(leg, M::Y, {{0, 0}, {0.1f, 20}, {0.9f, 20}, {1.1f, 0}})
      .Keys("Root", M::Y,
            {{0, 0}, {0.2f, 18}, {0.35f, 0}, {0.5f, 18}, {0.65f, 0}, {0.8f, 18}, {0.95f, 0}, {1.1f, 0}})
      .Keys(arm, M::Turn, s({{0, 0}, {0.15f, 40}, {0.9f, 40}, {1.1f, 0}}))
      .Keys(other_arm, M::Turn, s({{0, 0}, {0.2f, 80}, {0.9f, 70}, {1.1f, 0}}))
      .Mouth({{0, "Wide"}, {0.4f, "Sad"}, {0.95f, "Smile"}})
      .Pair("BrowL", "BrowR", M::Turn, {{0, 0}, {0.1f, 12}, {0.9f, 12}, {1.1f, 0}})
      .Event(0.05f, "PlayFxCharacter", 1)
      .Build();
}

// The belly wobbles by keying width and height at the same times in opposite directions, so its
// area stays nearly constant: at 0.08 it is 1.08 * 0.92, about 0.99. Change both tracks together,
// or the pet seems to grow or shrink.
std::shared_ptr<eng::AnimationClip> Stomach(const Rig& r) {
  return Clip(r, "Stomach", 1.0f)
      .Keys("Body", M::Width, {{0, 1}, {0.08f, 1.08f}, {0.25f, 0.96f}, {0.4f, 1.02f}, {0.6f, 1}, {1, 1}})
      .Keys("Body", M::Height, {{0, 1}, {0.08f, 0.92f}, {0.25f, 1.04f}, {0.4f, 0.99f}, {0.6f, 1}, {1, 1}})
      .Pair("ArmL", "ArmR", M::Turn, {{0, 0}, {0.1f, 40}, {0.6f, 40}, {1, 0}})
      .Mouth({{0, "Open"}, {0.8f, "Smile"}})
      .Lids({{0, 0}, {0.08f, 0.75f}, {0.7f, 0.75f}, {0.85f, 0}, {1, 0}})
      .Keys("Head", M::Turn, {{0, 0}, {0.2f, 5}, {0.45f, -5}, {0.7f, 3}, {1, 0}})
      .Keys("Tail", M::Turn, Wiggle(0, 1, 3, 12))
      .Event(0.05f, "PlayGlobal", 5)
      .Build();
}

// The bigger belly reaction adds a jump. The body crouches to 0.9 at 0.15, stretches to 1.08 on
// the way up to the peak of 30 at 0.35, and is squashed to 0.92 at 0.55, exactly when Root is back
// at 0. Shift the landing key and the squash keys must shift too.
std::shared_ptr<eng::AnimationClip> Stomach2(const Rig& r) {
  return Clip(r, "Stomach2", 1.3f)
      .Keys("Root", M::Y, {{0, 0}, {0.15f, -4}, {0.35f, 30}, {0.55f, 0}, {1.3f, 0}})
      .Keys("Body", M::Height,
            {{0, 1}, {0.15f, 0.9f}, {0.3f, 1.08f}, {0.55f, 0.92f}, {0.75f, 1.02f}, {0.9f, 1}, {1.3f, 1}})
      .Keys("Body", M::Width,
            {{0, 1}, {0.15f, 1.08f}, {0.3f, 0.95f}, {0.55f, 1.06f}, {0.75f, 0.99f}, {0.9f, 1}, {1.3f, 1}})
      .Pair("ArmL", "ArmR", M::Turn, {{0, 0}, {0.3f, -93}, {0.7f, 30}, {1.0f, 30}, {1.3f, 0}})
      .Mouth({{0, "Wide"}, {0.6f, "Open"}, {1.1f, "Smile"}})
      .Lids({{0, 0}, {0.1f, 0.75f}, {1.0f, 0.75f}, {1.15f, 0}, {1.3f, 0}})
      .Keys("Head", M::Turn, Wiggle(0.3f, 1.2f, 2, 6))
      .Keys("Tail", M::Turn, Wiggle(0, 1.3f, 4, 14))
      .Event(0.05f, "PlayGlobal", 6)
      .Build();
}

// First of the three cuddle clips. Unlike the touch reactions it does not return to rest: it ends
// with lids 0.7, ears 16 and arms 20, the values Patting_Iddle holds, so the passage between them
// shows no jump.
std::shared_ptr<eng::AnimationClip> PattingStart(const Rig& r) {
  return Clip(r, "Patting_Start", 0.8f)
      .Lids({{0, 0}, {0.4f, 0.7f}, {0.8f, 0.7f}})
      .Keys("Head", M::Turn, {{0, 0}, {0.6f, 10}, {0.8f, 10}})
      .Pair("EarL", "EarR", M::Turn, {{0, 0}, {0.5f, 16}, {0.8f, 16}})
      .Pair("ArmL", "ArmR", M::Turn, {{0, 0}, {0.6f, 20}, {0.8f, 20}})
      .Event(0.1f, "PlayFxCharacter", 5)
      .Build();
}

// The held part of the cuddle. Lids, ears and arms have equal first and last keys, so the pose is
// the same at 0 and at 3 and the clip can repeat without a seam. Width and height swing with
// opposite signs, 0.015 and -0.015, which reads as breathing.
std::shared_ptr<eng::AnimationClip> PattingIddle(const Rig& r) {
  return Clip(r, "Patting_Iddle", 3, true)
      .Lids({{0, 0.7f}, {3, 0.7f}})
      .Keys("Head", M::Turn, Swing(3, 1, 3, 7))
      .Keys("Body", M::Width, Swing(3, 2, 0.015f, 1))
      .Keys("Body", M::Height, Swing(3, 2, -0.015f, 1))
      .Pair("EarL", "EarR", M::Turn, {{0, 16}, {3, 16}})
      .Pair("ArmL", "ArmR", M::Turn, {{0, 20}, {3, 20}})
      .Keys("Tail", M::Turn, Swing(3, 3, 10))
      .Event(0.2f, "EnableParticle", 0)
      .Event(0.4f, "PlayFxCharacter", 6)
      .Build();
}

// Starts from the cuddle pose, lids 0.7 and arms 20, and brings it back to rest through a happy
// hop: crouch at 0.3, peak of 22 at 0.45, landing at 0.6. If the held values in Patting_Iddle
// change, the first keys here must change with them.
std::shared_ptr<eng::AnimationClip> PattingEnd(const Rig& r) {
  return Clip(r, "Patting_End", 1.0f)
      .Lids({{0, 0.7f}, {0.3f, 0}, {1, 0}})
      .Keys("Root", M::Y, {{0, 0}, {0.3f, 0}, {0.45f, 22}, {0.6f, 0}, {1, 0}})
      .Keys("Body", M::Height, {{0, 1}, {0.3f, 0.93f}, {0.45f, 1.07f}, {0.62f, 0.95f}, {0.8f, 1}, {1, 1}})
      .Pair("ArmL", "ArmR", M::Turn, {{0, 20}, {0.45f, -70}, {0.8f, 0}, {1, 0}})
      .Mouth({{0, "Smile"}, {0.4f, "Open"}, {0.85f, "Smile"}})
      .Keys("Head", M::Turn, {{0, 10}, {0.5f, 0}, {1, 0}})
      .Event(0.35f, "PlayNormal", 5)
      .Build();
}
}  // namespace

// The reactions that play through and finish. Patting_Start and Patting_Iddle are left out on
// purpose of their role: the first leads into the second, and the second is held. The names are
// tied to the states in TouchReactions by text alone, so a rename must be made in both places.
const std::vector<std::string> kTouchReactions = {"Head1",   "Head2",    "Head3",      "Fall",  "Fall2",
                                                  "Fall3",   "LegL1",    "LegL2",      "LegR1", "LegR2",
                                                  "Stomach", "Stomach2", "Patting_End"};

// Adds the touch states to the machine passed in. The only passage set here is from Patting_Start
// to Patting_Iddle; leaving Patting_Iddle, or returning from a finished reaction, is up to the
// rest of the machine.
void TouchReactions(Machine& m, const Rig& r) {
  m.State("Head1", Head1(r))
      .State("Head2", Head2(r))
      .State("Head3", Head3(r))
      .State("Fall", Fall(r))
      .State("Fall2", Fall2(r))
      .State("Fall3", Fall3(r))
      .State("LegL1", LegKick(r, "LegL", 1))
      .State("LegL2", LegHop(r, "LegL", "ArmL", "ArmR", 1))
      .State("LegR1", LegKick(r, "LegR", -1))
      .State("LegR2", LegHop(r, "LegR", "ArmR", "ArmL", -1))
      .State("Stomach", Stomach(r))
      .State("Stomach2", Stomach2(r))
      .State("Patting_Start", PattingStart(r))
      .State("Patting_Iddle", PattingIddle(r))
      .State("Patting_End", PattingEnd(r))
      .Then("Patting_Start", "Patting_Iddle", 0.15f);
}

// The lightest head reaction. It stands outside the unnamed namespace, so other files can use it
// too, and TouchReactions above relies on its declaration in a header.
std::shared_ptr<eng::AnimationClip> Head1(const Rig& r) {
  return Clip(r, "Head1", 0.8f)
      .Keys("Head", M::Height, {{0, 1}, {0.08f, 0.88f}, {0.3f, 1.05f}, {0.5f, 0.98f}, {0.8f, 1}})
      .Keys("Head", M::Turn, {{0, 0}, {0.08f, 4}, {0.35f, -2}, {0.8f, 0}})
      .Lids({{0, 0}, {0.06f, 1}, {0.35f, 1}, {0.5f, 0}, {0.8f, 0}})
      .Mouth({{0, "Open"}, {0.55f, "Smile"}})
      .Pair("EarL", "EarR", M::Turn, {{0, 0}, {0.08f, 20}, {0.4f, -6}, {0.8f, 0}})
      .Pair("BrowL", "BrowR", M::Y, {{0, 0}, {0.08f, -8}, {0.45f, 0}, {0.8f, 0}})
      .Event(0.04f, "PlayFxCharacter", 0)
      .Build();
}

namespace house {

// Starts and ends in the sleeping pose rather than at rest: lids 1, head turned 6 and lowered by
// 8, ears 14, arms 12. The flat head and arm tracks keep that pose during the bonk. The lids open
// no further than 0.6, so the pet stirs without waking.
std::shared_ptr<eng::AnimationClip> SleepHeadPunch(const Rig& r) {
  return Clip(r, "Sleep_HeadPunch", 1.2f)
      .Lids({{0, 1}, {0.1f, 0.6f}, {0.5f, 0.7f}, {0.8f, 1}, {1.2f, 1}})
      .Mouth({{0, "Sleep"}, {0.1f, "Sad"}, {0.8f, "Sleep"}})
      .Keys("Head", M::Height, {{0, 1}, {0.08f, 0.88f}, {0.3f, 1.03f}, {0.5f, 1}, {1.2f, 1}})
      .Keys("Head", M::Turn, {{0, 6}, {0.1f, 10}, {0.6f, 2}, {1.2f, 6}})
      .Keys("Head", M::Y, {{0, -8}, {1.2f, -8}})
      .Pair("BrowL", "BrowR", M::Turn, {{0, 0}, {0.1f, -12}, {0.8f, -12}, {1.2f, 0}})
      .Pair("EarL", "EarR", M::Turn, {{0, 14}, {0.1f, 28}, {0.6f, 14}, {1.2f, 14}})
      .Pair("ArmL", "ArmR", M::Turn, {{0, 12}, {1.2f, 12}})
      .Event(0.1f, "PlaySleep", 1)
      .Build();
}

}  // namespace house

}  // namespace content::pet
