// The house machine's idles by need: what the pet does while nothing happens, by room and by its
// lowest need; each records its number in the "Iddle" parameter for the reactions to come back to.
#include "content/pet/pet_clip.h"
#include "content/pet/pet_house_clips.h"

namespace content::pet::house {
namespace {
using M = Move;
}  // namespace

// The idle of a content pet, number 0. Like the other idles it sends RememberIddle at time 0, so a
// reaction that interrupts it at any later moment finds the right number to return to. That number
// is an index into kHouseIddles, so enum and list must keep the same order.
std::shared_ptr<eng::AnimationClip> NormalIddle(const Rig& r) {
  // Head and eyes work in opposite signs: eyes 15 to the right go with a head turn of -4, as in
  // HeadFollowPoses. The two hops, 14 and then 10 pixels, begin at 4.0 together with the open
  // mouth and the PlayNormal sound. The tracks written key by key end on their first value, which
  // keeps the loop free of a jump.
  return Clip(r, "Normal_Iddle", 8, true)
      .Breathe(0.03f, 3)
      .Blinks({1.6f, 5.1f, 7.2f})
      .Look({{0, {0, 0}},
             {2.0f, {0, 0}},
             {2.4f, {15, 4}},
             {3.4f, {15, 4}},
             {3.8f, {0, 0}},
             {5.6f, {0, 0}},
             {6.0f, {-15, 2}},
             {6.8f, {-15, 2}},
             {7.2f, {0, 0}},
             {8, {0, 0}}})
      .Keys("Head", M::Turn, {{0, 0}, {2.4f, -4}, {3.6f, -4}, {4.4f, 0}, {6, 4}, {7, 4}, {8, 0}})
      .Keys("Root", M::Y, {{0, 0}, {4.0f, 0}, {4.15f, 14}, {4.3f, 0}, {4.45f, 10}, {4.6f, 0}, {8, 0}})
      .Mouth({{0, "Smile"}, {4.0f, "Open"}, {4.8f, "Smile"}})
      .Keys("Tail", M::Turn, Swing(8, 4, 7))
      .Keys("EarL", M::Turn, Wiggle(4.2f, 4.7f, 1, -10))
      .Keys("EarR", M::Turn, Wiggle(6.4f, 6.9f, 1, 10))
      .Pair("ArmL", "ArmR", M::Turn, Swing(8, 3, 2.5f))
      .Event(0, "RememberIddle", kNormal)
      .Event(0.5f, "TryListen")
      .Event(4.0f, "PlayNormal", 0)
      .Build();
}

// The bedroom's version of the content idle, number 1. This one and NormalIddle are the two idles
// that send TryListen, half a second into the loop.
std::shared_ptr<eng::AnimationClip> NormalBedroom(const Rig& r) {
  // The yawn from 5.1 to 6.0 encloses the stretch, whose arms stay up at -108 from 5.2 to 5.9;
  // move one and the other has to follow.
  return Clip(r, "Normal_Bedroom", 8, true)
      .Breathe(0.03f, 3)
      .Blinks({1.2f, 3.4f, 7.4f})
      .Keys("Root", M::Turn, Swing(8, 2, 2.5f))
      .Look({{0, {0, 0}}, {1.5f, {-16, -4}}, {3.0f, {-16, -4}}, {3.4f, {0, 0}}, {8, {0, 0}}})
      .Keys("Head", M::Turn, {{0, 0}, {1.5f, 5}, {3.0f, 5}, {3.6f, 0}, {8, 0}})
      .Pair("ArmL", "ArmR", M::Turn, {{0, 0}, {4.5f, 0}, {5.2f, -108}, {5.9f, -108}, {6.6f, 0}, {8, 0}})
      .Mouth({{0, "Smile"}, {5.1f, "Yawn"}, {6.0f, "Smile"}})
      .Keys("Tail", M::Turn, Swing(8, 4, 6))
      .Event(0, "RememberIddle", kNormalBedroom)
      .Event(0.5f, "TryListen")
      .Event(1.0f, "PlayNormal", 7)
      .Build();
}

// Here the resting pose itself is sad: head low, ears drooped, brows at 14. The loop starts and
// ends on those values rather than on zero, for example head height -12, -16, -12, so a change to
// a first key needs the same change to the last one.
std::shared_ptr<eng::AnimationClip> SadIddle(const Rig& r) {
  return Clip(r, "Sad_Iddle", 6, true)
      .Breathe(0.02f, 2)
      .Blinks({2.0f, 4.6f}, 0.25f)
      .Keys("Head", M::Turn, {{0, 3}, {3, 5}, {6, 3}})
      .Keys("Head", M::Y, {{0, -12}, {3, -16}, {6, -12}})
      .Pair("BrowL", "BrowR", M::Turn, {{0, 14}, {6, 14}})
      .Pair("EarL", "EarR", M::Turn, {{0, 18}, {3, 22}, {6, 18}})
      .Keys("Tail", M::Turn, {{0, -18}, {3, -13}, {6, -18}})
      .Pair("ArmL", "ArmR", M::Turn, {{0, 8}, {6, 8}})
      .Look({{0, {0, -12}}, {2.5f, {-6, -14}}, {4, {4, -12}}, {6, {0, -12}}})
      .Mouth({{0, "Sad"}})
      .Event(0, "RememberIddle", kSad)
      .Event(3.1f, "PlayGlobal", 9)
      .Build();
}

// Hunger, number 3. After the belly rub ends at 2.4 the pet glances aside and its mouth opens at
// 3.0 and chews at 3.4, as if on food that is not there, then turns sad again at 3.9.
std::shared_ptr<eng::AnimationClip> KitchenIddle(const Rig& r) {
  return Clip(r, "Kitchen_Iddle", 5, true)
      .Breathe(0.025f, 2)
      .Blinks({1.1f, 4.2f})
      .Pair("ArmL", "ArmR", M::Turn,
            {{0, 8}, {0.6f, 20}, {1.2f, 8}, {1.8f, 20}, {2.4f, 8}, {5, 8}})  // rubs its belly
      .Keys("Head", M::Turn, {{0, 0}, {2.6f, -5}, {3.6f, -5}, {5, 0}})
      .Look({{0, {0, -14}}, {2.6f, {10, -16}}, {3.8f, {10, -16}}, {5, {0, -14}}})
      .Mouth({{0, "Sad"}, {3.0f, "Open"}, {3.4f, "Chew"}, {3.9f, "Sad"}})
      .Pair("BrowL", "BrowR", M::Turn, {{0, 8}, {5, 8}})
      .Keys("Tail", M::Turn, Swing(5, 2, 5))
      .Event(0, "RememberIddle", kKitchen)
      .Event(0.4f, "PlayKitchenCharacter", 0)
      .Build();
}

// Hungry and tired at once, number 4. It has two voices: PlayKitchenCharacter 1 near the start and
// PlaySleepy 0 at 3.0, on the same key as the yawn.
std::shared_ptr<eng::AnimationClip> SleepyKitchenIddle(const Rig& r) {
  // The lids rest half shut at 0.5, so the blink is written into their own track: shut at 1.5,
  // held to 1.6 and back to 0.5, not fully open, at 1.75. During the yawn they sink to 0.9 while
  // the head lifts from -6 to 4.
  return Clip(r, "SleepyKitchenIddle", 6, true)
      .Breathe(0.03f, 2)
      .Lids({{0, 0.5f},
             {1.4f, 0.5f},
             {1.5f, 1},
             {1.6f, 1},
             {1.75f, 0.5f},
             {2.8f, 0.5f},
             {3.2f, 0.9f},
             {4.0f, 0.9f},
             {4.4f, 0.5f},
             {6, 0.5f}})
      .Pair("ArmL", "ArmR", M::Turn, {{0, 8}, {1, 18}, {2, 8}, {6, 8}})
      .Keys("Head", M::Turn, {{0, 0}, {3, 6}, {4.2f, 6}, {6, 0}})
      .Keys("Head", M::Y, {{0, -6}, {3, 4}, {4.2f, 4}, {6, -6}})
      .Look({{0, {0, -14}}, {6, {0, -14}}})
      .Mouth({{0, "Sad"}, {3.0f, "Yawn"}, {4.1f, "Sad"}})
      .Pair("EarL", "EarR", M::Turn, {{0, 10}, {6, 10}})
      .Event(0, "RememberIddle", kSleepyKitchen)
      .Event(0.6f, "PlayKitchenCharacter", 1)
      .Event(3.0f, "PlaySleepy", 0)
      .Build();
}

// Despite its name this is a looping idle, not a lead-in: it records kWc, and entry 5 of
// kHouseIddles is this state.
std::shared_ptr<eng::AnimationClip> WcStart(const Rig& r) {
  // The side-to-side shift, the legs and the head share the count 8, and the bob has 16, two for
  // each sway, which reads as hopping from foot to foot. Changing one count alone breaks the step.
  return Clip(r, "WcStart", 6, true)
      .Keys("Root", M::X, Swing(6, 8, 8))
      .Keys("Root", M::Y, Swing(6, 16, -5, 5))
      .Pair("LegL", "LegR", M::Turn, Swing(6, 8, 6))
      .Pair("ArmL", "ArmR", M::Turn, {{0, 28}, {6, 28}})
      .Keys("Head", M::Turn, Swing(6, 8, -3))
      .Mouth({{0, "Sad"}, {1.0f, "Wide"}, {1.6f, "Sad"}})
      .Look({{0, {0, 4}}, {1.5f, {-10, 4}}, {2.2f, {10, 4}}, {3, {0, 4}}, {6, {0, 4}}})
      .Pair("BrowL", "BrowR", M::Turn, {{0, 12}, {6, 12}})
      .Keys("Tail", M::Turn, Swing(6, 12, 8))
      .Blinks({2.6f, 4.8f})
      .Event(0, "RememberIddle", kWc)
      .Event(1.0f, "PlayWcIddleCharacter", 0)
      .Build();
}

// An itchy pet, number 6, scratching high with the left arm from 0.6 to 1.5 and lower with the
// right from 3.3 to 3.9. Lids, mouth and head tighten for both scratches, so their keys follow the
// arms' times.
std::shared_ptr<eng::AnimationClip> DirtyIddle(const Rig& r) {
  // The arms are keyed one by one, since they act at different times. Their signs mirror each
  // other: the resting 5 of ArmL is -5 for ArmR, and the right arm lifts with a positive turn.
  return Clip(r, "DirtyIddle", 5, true)
      .Breathe(0.02f, 2)
      .Keys("ArmL", M::Turn,
            {{0, 5},
             {0.6f, -98},
             {0.75f, -93},
             {0.9f, -98},
             {1.05f, -93},
             {1.2f, -98},
             {1.35f, -93},
             {1.5f, -98},
             {1.8f, 5},
             {5, 5}})
      .Keys("ArmR", M::Turn,
            {{0, -5},
             {3.0f, -5},
             {3.3f, 45},
             {3.45f, 35},
             {3.6f, 45},
             {3.75f, 35},
             {3.9f, 45},
             {4.2f, -5},
             {5, -5}})
      .Keys("Head", M::Turn, {{0, 0}, {0.6f, 8}, {1.6f, 8}, {2.0f, 0}, {3.2f, -4}, {4.2f, -4}, {5, 0}})
      .Mouth({{0, "Sad"}, {0.6f, "Chew"}, {1.6f, "Sad"}, {3.2f, "Chew"}, {4.2f, "Sad"}})
      .Lids(
          {{0, 0}, {0.6f, 0.55f}, {1.6f, 0.55f}, {1.8f, 0}, {3.2f, 0.55f}, {4.2f, 0.55f}, {4.4f, 0}, {5, 0}})
      .Keys("Tail", M::Turn, Swing(5, 5, 6))
      .Pair("EarL", "EarR", M::Turn, {{0, 8}, {5, 8}})
      .Event(0, "RememberIddle", kDirty)
      .Event(2.3f, "PlayGlobal", 10)
      .Build();
}

// Nodding off on its feet, number 7. The head sinks slowly to -14 at 2.6 while the lids close to
// 0.9, then jerks up to 3 within a quarter of a second and the eyes open to 0.3, wider than their
// resting 0.45. That contrast of slow and fast makes the nod readable. A yawn with half-raised
// arms follows at 4.4.
std::shared_ptr<eng::AnimationClip> BedroomIddle(const Rig& r) {
  return Clip(r, "Bedroom_Iddle", 6, true)
      .Breathe(0.035f, 2)
      .Lids({{0, 0.45f},
             {1.2f, 0.45f},
             {1.6f, 0.85f},
             {2.6f, 0.9f},
             {2.9f, 0.3f},
             {3.4f, 0.45f},
             {4.6f, 0.5f},
             {5.2f, 0.8f},
             {5.5f, 0.45f},
             {6, 0.45f}})
      .Keys("Head", M::Turn, {{0, 0}, {1.6f, 5}, {2.6f, 9}, {2.85f, -1}, {3.4f, 0}, {6, 0}})
      .Keys("Head", M::Y, {{0, 0}, {1.6f, -8}, {2.6f, -14}, {2.85f, 3}, {3.4f, 0}, {6, 0}})
      .Mouth({{0, "Smile"}, {4.4f, "Yawn"}, {5.4f, "Smile"}})
      .Pair("ArmL", "ArmR", M::Turn, {{0, 6}, {4.4f, 6}, {4.8f, -60}, {5.3f, -60}, {5.7f, 6}, {6, 6}})
      .Pair("EarL", "EarR", M::Turn, {{0, 10}, {6, 10}})
      .Event(0, "RememberIddle", kBedroom)
      .Event(4.4f, "PlaySleepy", 1)
      .Build();
}

}  // namespace content::pet::house
