// State machine 0: the pet in the house. Layer 0 its body (idles by need, sleep, reactions to touches,
// eating, talking); layer 1 the head following the dragged food; layer 2 the mouth at the food; layer 3
// the reach while food is dragged. Times are seconds; offsets frame pixels (y up); turns degrees.
//
// Arms: a negative turn of ArmL (Pair: both) raises it. Legs and ears: negative splays out / pricks up.
#include "content/pet/pet_clip.h"
#include "content/pet/pet_machine.h"
#include "content/pet/pet_machines.h"

namespace content::pet {

const std::vector<std::string> kHouseIddles = {
    "Normal_Iddle", "Normal_Bedroom", "Sad_Iddle",     "Kitchen_Iddle", "SleepyKitchenIddle",
    "WcStart",      "DirtyIddle",     "Bedroom_Iddle", "SleepIddle",    "Light_On"};

namespace {

using M = Move;
enum Iddle {
  kNormal,
  kNormalBedroom,
  kSad,
  kKitchen,
  kSleepyKitchen,
  kWc,
  kDirty,
  kBedroom,
  kSleep,
  kLightOn
};

// --- idles by need ----------------------------------------------------------------------------------

std::shared_ptr<eng::AnimationClip> NormalIddle(const Rig& r) {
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

std::shared_ptr<eng::AnimationClip> NormalBedroom(const Rig& r) {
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

std::shared_ptr<eng::AnimationClip> SleepyKitchenIddle(const Rig& r) {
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

std::shared_ptr<eng::AnimationClip> WcStart(const Rig& r) {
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

std::shared_ptr<eng::AnimationClip> DirtyIddle(const Rig& r) {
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

// --- sleep ------------------------------------------------------------------------------------------

std::shared_ptr<eng::AnimationClip> SleepIddle(const Rig& r) {
  return Clip(r, "SleepIddle", 8, true)
      .Breathe(0.045f, 2)
      .Lids({{0, 1}, {8, 1}})
      .Mouth({{0, "Sleep"}})
      .Keys("Head", M::Turn, Swing(8, 2, -0.8f, 6.8f))
      .Keys("Head", M::Y, Swing(8, 2, -2, -8))
      .Pair("EarL", "EarR", M::Turn, {{0, 14}, {8, 14}})
      .Pair("ArmL", "ArmR", M::Turn, {{0, 12}, {8, 12}})
      .Keys("Tail", M::Turn, Swing(8, 2, -2, -8))
      .Keys("Zzz", M::Show, {{0, 1}, {8, 1}})
      .Keys("Zzz", M::Y, {{0, -30, eng::Interp::Linear}, {4, 40}, {4, -30, eng::Interp::Linear}, {8, 40}})
      .Keys("Zzz", M::Size,
            {{0, 0.6f, eng::Interp::Linear}, {4, 1.1f}, {4, 0.6f, eng::Interp::Linear}, {8, 1.1f}})
      .Keys("Zzz", M::Alpha, {{0, 0}, {0.8f, 1}, {3, 1}, {4, 0}, {4.8f, 1}, {7, 1}, {8, 0}})
      .Event(0, "RememberIddle", kSleep)
      .Event(0.3f, "PlaySleep", 0)
      .Event(4.3f, "PlaySleep", 1)
      .Build();
}

std::shared_ptr<eng::AnimationClip> SleepStart(const Rig& r) {
  return Clip(r, "SleepStart", 2.2f)
      .Mouth({{0, "Yawn"}, {1.2f, "Sleep"}})
      .Lids({{0, 0}, {0.3f, 0.3f}, {1.0f, 0.6f}, {1.6f, 1}, {2.2f, 1}})
      .Pair("ArmL", "ArmR", M::Turn, {{0, 0}, {0.4f, -105}, {0.9f, -105}, {1.5f, 12}, {2.2f, 12}})
      .Keys("Body", M::Height, {{0, 1}, {0.5f, 1.06f}, {0.9f, 1.06f}, {1.6f, 0.98f}, {2.2f, 1}})
      .Keys("Head", M::Turn, {{0, 0}, {1.4f, 6}, {2.2f, 6}})
      .Keys("Head", M::Y, {{0, 0}, {1.4f, -10}, {2.2f, -10}})
      .Pair("EarL", "EarR", M::Turn, {{0, 0}, {1.8f, 14}, {2.2f, 14}})
      .Event(0, "RememberIddle", kSleep)
      .Event(0.05f, "StopListen")
      .Event(0.1f, "PlaySleepy", 1)
      .Build();
}

// A bad dream: it trembles in its sleep, then wakes with a start (the reaction the clip calls for).
std::shared_ptr<eng::AnimationClip> Nightmare(const Rig& r) {
  return Clip(r, "Nightmare", 3)
      .Lids({{0, 1}, {3, 1}})
      .Mouth({{0, "Sleep"}, {0.8f, "Sad"}})
      .Keys("Body", M::Width, Swing(3, 15, 0.012f, 1))
      .Keys("Head", M::Turn, {{0, 6}, {1, 2}, {1.5f, 9}, {2, 2}, {2.5f, 9}, {3, 4}})
      .Pair("BrowL", "BrowR", M::Turn, {{0, 0}, {0.8f, -12}, {3, -12}})
      .Pair("LegL", "LegR", M::Turn,
            {{0, 0}, {1.2f, 0}, {1.35f, -12}, {1.5f, 0}, {2.1f, -14}, {2.25f, 0}, {3, 0}})
      .Pair("ArmL", "ArmR", M::Turn, {{0, 12}, {3, 12}})
      .Event(2.95f, "CallReactionNightMare", 0)
      .Build();
}

std::shared_ptr<eng::AnimationClip> NightmareReaction(const Rig& r) {
  return Clip(r, "NightmareReactionDog", 3.2f)
      .Keys("Root", M::Y, {{0, 0}, {0.15f, 50}, {0.35f, 0}, {3.2f, 0}})
      .Keys("Body", M::Height, {{0, 1}, {0.12f, 1.08f}, {0.35f, 0.92f}, {0.55f, 1}, {3.2f, 1}})
      .Lids({{0, 1}, {0.1f, 0}, {2.3f, 0}, {2.7f, 0.7f}, {3.0f, 1}, {3.2f, 1}})
      .Mouth({{0, "Wide"}, {0.9f, "Sad"}, {2.4f, "Sleep"}})
      .Pair("ArmL", "ArmR", M::Turn, {{0, 10}, {0.2f, -70}, {0.8f, -50}, {1.4f, 10}, {3.2f, 12}})
      .Look({{0, {0, 0}}, {0.9f, {-16, 2}}, {1.4f, {16, 2}}, {1.9f, {0, 0}}, {3.2f, {0, 0}}})
      .Keys("Head", M::Turn, {{0, 6}, {0.9f, 6}, {1.4f, -6}, {1.9f, 0}, {2.6f, 4}, {3.2f, 6}})
      .Pair("EarL", "EarR", M::Turn, {{0, 14}, {0.2f, -10}, {1.9f, -6}, {2.8f, 14}, {3.2f, 14}})
      .Keys("Tail", M::Turn, {{0, -10}, {0.2f, 14}, {1.0f, 6}, {3.2f, -10}})
      .Event(0.1f, "PlayGlobal", 7)
      .Event(3.15f, "ResetNightMare")
      .Build();
}

// The pet cannot sleep (rested, hungry or needing the toilet): it sits up in the dark, shakes its head
// and switches the light back on.
std::shared_ptr<eng::AnimationClip> LightOn(const Rig& r) {
  return Clip(r, "Light_On", 2.6f)
      .Lids({{0, 1}, {0.4f, 0.2f}, {2.6f, 0}})
      .Mouth({{0, "Sleep"}, {0.4f, "Sad"}})
      .Keys("Head", M::Turn, {{0, 6}, {0.5f, 0}, {0.9f, -8}, {1.2f, 8}, {1.5f, -8}, {1.8f, 0}, {2.6f, 0}})
      .Pair("BrowL", "BrowR", M::Turn, {{0, 0}, {0.5f, -10}, {2.2f, -10}, {2.6f, 0}})
      .Pair("ArmL", "ArmR", M::Turn, {{0, 12}, {0.6f, 25}, {2.0f, 25}, {2.6f, 0}})
      .Look({{0, {0, 0}}, {1.9f, {0, 0}}, {2.1f, {-12, 6}}, {2.4f, {12, 6}}, {2.6f, {0, 0}}})
      .Event(0, "RememberIddle", kLightOn)
      .Event(0.5f, "PlayKitchenCharacter", 4)
      .Event(2.5f, "Toggle")
      .Event(2.55f, "CheckIddleState", 0)
      .Build();
}

std::shared_ptr<eng::AnimationClip> WakeUp(const Rig& r) {
  return Clip(r, "Wake_Up", 2.2f)
      .Lids({{0, 1}, {0.3f, 0.8f}, {0.8f, 0.3f}, {1.0f, 0.9f}, {1.2f, 0.2f}, {1.6f, 0}, {2.2f, 0}})
      .Mouth({{0, "Sleep"}, {0.5f, "Yawn"}, {1.4f, "Smile"}})
      .Pair("ArmL", "ArmR", M::Turn, {{0, 12}, {0.5f, -108}, {1.2f, -108}, {1.7f, 0}, {2.2f, 0}})
      .Keys("Body", M::Height, {{0, 1}, {0.6f, 1.07f}, {1.2f, 1.07f}, {1.6f, 0.96f}, {1.9f, 1}, {2.2f, 1}})
      .Keys("Head", M::Turn, {{0, 6}, {1.2f, -3}, {2.2f, 0}})
      .Keys("Head", M::Y, {{0, -10}, {1.0f, 4}, {2.2f, 0}})
      .Pair("EarL", "EarR", M::Turn, {{0, 14}, {1.3f, -6}, {1.7f, 0}, {2.2f, 0}})
      .Event(0.5f, "PlaySleepy", 0)
      .Event(2.15f, "CheckIddleState", 0)
      .Build();
}

std::shared_ptr<eng::AnimationClip> WakeUp2(const Rig& r) {
  return Clip(r, "Wake_Up2", 2.2f)
      .Lids({{0, 1}, {0.15f, 0}, {2.2f, 0}})
      .Keys("Root", M::Y, {{0, 0}, {0.15f, 45}, {0.4f, 0}, {1.3f, 0}, {1.5f, 30}, {1.7f, 0}, {2.2f, 0}})
      .Keys("Body", M::Height,
            {{0, 1},
             {0.12f, 1.1f},
             {0.4f, 0.9f},
             {0.6f, 1},
             {1.3f, 0.94f},
             {1.5f, 1.06f},
             {1.75f, 0.94f},
             {1.95f, 1},
             {2.2f, 1}})
      .Mouth({{0, "Wide"}, {0.7f, "Open"}, {1.2f, "Smile"}})
      .Look({{0, {0, 0}}, {0.5f, {-14, 4}}, {0.9f, {14, 4}}, {1.2f, {0, 0}}, {2.2f, {0, 0}}})
      .Pair("ArmL", "ArmR", M::Turn,
            {{0, 12}, {0.15f, -80}, {0.6f, -40}, {1.2f, 0}, {1.5f, -90}, {1.9f, 0}, {2.2f, 0}})
      .Pair("EarL", "EarR", M::Turn, {{0, 14}, {0.15f, -12}, {0.6f, 0}, {2.2f, 0}})
      .Event(0.05f, "PlayGlobal", 7)
      .Event(1.45f, "PlayNormal", 1)
      .Event(2.15f, "CheckIddleState", 0)
      .Build();
}

// Woken by the bedroom's wake-up items (0, 1, 2); each ends by closing the wake-up panel.
std::shared_ptr<eng::AnimationClip> WakeUpByItem0(const Rig& r) {
  return Clip(r, "WakeUp0", 2.6f)
      .Lids({{0, 1}, {0.1f, 0}, {2.6f, 0}})
      .Keys("Root", M::Y, {{0, 0}, {0.1f, 50}, {0.35f, 0}, {2.6f, 0}})
      .Keys("Body", M::Height, {{0, 1}, {0.08f, 1.1f}, {0.35f, 0.9f}, {0.55f, 1}, {2.6f, 1}})
      .Pair("ArmL", "ArmR", M::Turn, {{0, 12}, {0.3f, -100}, {1.8f, -100}, {2.2f, 0}, {2.6f, 0}})
      .Keys(
          "Head", M::Turn,
          {{0, 6}, {0.4f, 0}, {0.6f, -7}, {0.8f, 7}, {1.0f, -7}, {1.2f, 7}, {1.4f, -5}, {1.6f, 0}, {2.6f, 0}})
      .Mouth({{0, "Wide"}, {1.6f, "Sad"}, {2.1f, "Smile"}})
      .Pair("EarL", "EarR", M::Turn, {{0, 14}, {0.2f, 22}, {1.7f, 22}, {2.1f, 0}, {2.6f, 0}})
      .Event(0.05f, "PlayGlobal", 7)
      .Event(2.5f, "DisableAssetsWakeUp")
      .Event(2.55f, "CheckIddleState", 0)
      .Build();
}

std::shared_ptr<eng::AnimationClip> WakeUpByItem1(const Rig& r) {
  return Clip(r, "WakeUp1", 2.8f)
      .Lids({{0, 1}, {0.6f, 0.6f}, {1.2f, 0.6f}, {1.5f, 0}, {2.8f, 0}})
      .Pair("ArmL", "ArmR", M::Turn,
            {{0, 12},
             {0.3f, -92},
             {0.45f, -85},
             {0.6f, -92},
             {0.75f, -85},
             {0.9f, -92},
             {1.2f, 0},
             {1.6f, -111},
             {2.2f, -111},
             {2.6f, 0},
             {2.8f, 0}})
      .Mouth({{0, "Sleep"}, {1.5f, "Yawn"}, {2.3f, "Smile"}})
      .Keys("Body", M::Height, {{0, 1}, {1.5f, 1}, {1.8f, 1.07f}, {2.2f, 1.07f}, {2.5f, 0.97f}, {2.8f, 1}})
      .Keys("Head", M::Turn, {{0, 6}, {1.2f, 0}, {1.8f, -4}, {2.4f, 0}, {2.8f, 0}})
      .Event(1.5f, "PlaySleepy", 1)
      .Event(2.7f, "DisableAssetsWakeUp")
      .Event(2.75f, "CheckIddleState", 0)
      .Build();
}

std::shared_ptr<eng::AnimationClip> WakeUpByItem2(const Rig& r) {
  return Clip(r, "WakeUp2", 3)
      .Lids({{0, 1}, {0.2f, 0}, {3, 0}})
      .Keys("Root", M::X, {{0, 0}, {0.4f, -40}, {0.9f, 40}, {1.4f, -40}, {1.9f, 40}, {2.4f, 0}, {3, 0}})
      .Keys("Root", M::Y,
            {{0, 0},
             {0.2f, 30},
             {0.4f, 0},
             {0.65f, 30},
             {0.9f, 0},
             {1.15f, 30},
             {1.4f, 0},
             {1.65f, 30},
             {1.9f, 0},
             {2.15f, 30},
             {2.4f, 0},
             {3, 0}})
      .Keys("Root", M::Turn, {{0, 0}, {0.4f, 6}, {0.9f, -6}, {1.4f, 6}, {1.9f, -6}, {2.4f, 0}, {3, 0}})
      .Pair("ArmL", "ArmR", M::Turn,
            {{0, 12}, {0.4f, -99}, {0.9f, -40}, {1.4f, -99}, {1.9f, -40}, {2.4f, 0}, {3, 0}})
      .Mouth({{0, "Open"}, {2.5f, "Smile"}})
      .Keys("Tail", M::Turn, Wiggle(0, 3, 6, 14))
      .Event(0.2f, "PlayNormal", 2)
      .Event(1.4f, "PlayNormal", 4)
      .Event(2.9f, "DisableAssetsWakeUp")
      .Event(2.95f, "CheckIddleState", 0)
      .Build();
}

// --- touches --------------------------------------------------------------------------------------

std::shared_ptr<eng::AnimationClip> Head2(const Rig& r) {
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

// A kick of one leg (reaction 1) or a hop holding it (reaction 2). `sign` 1 for the left leg, -1 for
// the right: turns and sideways moves are mirrored.
std::shared_ptr<eng::AnimationClip> LegKick(const Rig& r, const std::string& leg, float sign) {
  auto s = [sign](Keys keys) {
    for (Key& k : keys) k.v *= sign;
    return keys;
  };
  return Clip(r, leg + "1", 0.8f)
      .Keys(leg, M::Turn, s({{0, 0}, {0.12f, -30}, {0.3f, -24}, {0.5f, 0}, {0.8f, 0}}))
      .Keys("Root", M::Turn, s({{0, 0}, {0.12f, -4}, {0.5f, 0}, {0.8f, 0}}))
      .Mouth({{0, "Open"}, {0.6f, "Smile"}})
      .Lids({{0, 0}, {0.1f, 0.7f}, {0.5f, 0.7f}, {0.6f, 0}, {0.8f, 0}})
      .Event(0.05f, "PlayGlobal", 4)
      .Build();
}

std::shared_ptr<eng::AnimationClip> LegHop(const Rig& r, const std::string& leg, const std::string& arm,
                                           const std::string& other_arm, float sign) {
  auto s = [sign](Keys keys) {
    for (Key& k : keys) k.v *= sign;
    return keys;
  };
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

std::shared_ptr<eng::AnimationClip> PattingStart(const Rig& r) {
  return Clip(r, "Patting_Start", 0.8f)
      .Lids({{0, 0}, {0.4f, 0.7f}, {0.8f, 0.7f}})
      .Keys("Head", M::Turn, {{0, 0}, {0.6f, 10}, {0.8f, 10}})
      .Pair("EarL", "EarR", M::Turn, {{0, 0}, {0.5f, 16}, {0.8f, 16}})
      .Pair("ArmL", "ArmR", M::Turn, {{0, 0}, {0.6f, 20}, {0.8f, 20}})
      .Event(0.1f, "PlayFxCharacter", 5)
      .Build();
}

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

// --- screens, the wardrobe and talking --------------------------------------------------------------------

std::shared_ptr<eng::AnimationClip> Potion(const Rig& r) {
  return Clip(r, "Potion", 2.6f)
      .Keys("ArmR", M::Turn, {{0, 0}, {0.3f, 99}, {1.0f, 99}, {1.3f, 0}, {2.6f, 0}})
      .Keys("ArmL", M::Turn, {{0, 0}, {1.3f, 0}, {1.5f, -96}, {2.2f, -96}, {2.6f, 0}})
      .Mouth({{0, "Smile"}, {0.3f, "Open"}, {0.5f, "Chew"}, {1.0f, "Smile"}, {1.3f, "Wide"}, {2.2f, "Smile"}})
      .Keys("Head", M::Turn, {{0, 0}, {0.4f, -8}, {1.0f, -8}, {1.3f, 0}, {2.6f, 0}})
      .Keys("Root", M::Y, {{0, 0}, {1.3f, 0}, {1.5f, 40}, {1.75f, 0}, {1.95f, 20}, {2.15f, 0}, {2.6f, 0}})
      .Keys("Body", M::Height,
            {{0, 1},
             {1.3f, 0.92f},
             {1.5f, 1.1f},
             {1.75f, 0.92f},
             {1.95f, 1.05f},
             {2.15f, 0.97f},
             {2.4f, 1},
             {2.6f, 1}})
      .Lids({{0, 0}, {0.4f, 0.8f}, {1.0f, 0.8f}, {1.2f, 0}, {2.6f, 0}})
      .Event(0.5f, "PlayEat", 3)
      .Event(1.3f, "PlayGlobal", 7)
      .Event(2.55f, "CheckIddleState", 0)
      .Build();
}

std::shared_ptr<eng::AnimationClip> ListenStart(const Rig& r) {
  return Clip(r, "ListenStart", 0.6f)
      .Pair("EarL", "EarR", M::Turn, {{0, 0}, {0.3f, -14}, {0.6f, -12}})
      .Keys("Head", M::Turn, {{0, 0}, {0.5f, 8}, {0.6f, 8}})
      .Look({{0, {0, 0}}, {0.5f, {-8, 6}}, {0.6f, {-8, 6}}})
      .Pair("BrowL", "BrowR", M::Y, {{0, 0}, {0.4f, 10}, {0.6f, 10}})
      .Build();
}

std::shared_ptr<eng::AnimationClip> ListenIddle(const Rig& r) {
  return Clip(r, "ListenIddle", 2, true)
      .Pair("EarL", "EarR", M::Turn, Swing(2, 2, -2, -14))
      .Keys("Head", M::Turn, Swing(2, 1, 1, 8))
      .Look({{0, {-8, 6}}, {2, {-8, 6}}})
      .Pair("BrowL", "BrowR", M::Y, {{0, 10}, {2, 10}})
      .Blinks({1.1f})
      .Build();
}

std::shared_ptr<eng::AnimationClip> TalkStart(const Rig& r) {
  return Clip(r, "TalkStart", 0.4f)
      .Mouth({{0, "Open"}})
      .Keys("Head", M::Turn, {{0, 0}, {0.4f, -4}})
      .Pair("BrowL", "BrowR", M::Y, {{0, 0}, {0.3f, 8}, {0.4f, 8}})
      .Build();
}

std::shared_ptr<eng::AnimationClip> TalkIddle(const Rig& r) {
  return Clip(r, "TalkIddle", 1.2f, true)
      .Mouth({{0, "Open"},
              {0.15f, "Smile"},
              {0.3f, "Wide"},
              {0.45f, "Open"},
              {0.6f, "Smile"},
              {0.75f, "Open"},
              {0.9f, "Wide"},
              {1.05f, "Smile"}})
      .Keys("Head", M::Turn, Swing(1.2f, 2, 3, -2))
      .Keys("Head", M::Y, Swing(1.2f, 4, -3, 3))
      .Pair("BrowL", "BrowR", M::Y, Swing(1.2f, 2, 4, 6))
      .Pair("ArmL", "ArmR", M::Turn, Swing(1.2f, 2, -8, -10))
      .Build();
}

// A still moment that hands back to the idle (the talk-back loop jumps here when a playback ends).
std::shared_ptr<eng::AnimationClip> CheckIddle(const Rig& r) {
  return Clip(r, "CheckIddle", 0.3f).Keys("Head", M::Turn, {{0, 0}, {0.3f, 0}}).Build();
}

// --- eating: the food is dragged to the mouth ----------------------------------------------------------

std::shared_ptr<eng::AnimationClip> Empty(const Rig& r) {
  return Clip(r, "Empty", 2, true).Breathe(0.02f, 1).Blinks({1.2f}).Build();
}

std::shared_ptr<eng::AnimationClip> EatEnd(const Rig& r) {
  return Clip(r, "EatEnd", 2)
      .Mouth({{0, "Wide"},
              {0.15f, "Chew"},
              {0.35f, "Smile"},
              {0.55f, "Chew"},
              {0.75f, "Smile"},
              {0.95f, "Chew"},
              {1.15f, "Smile"},
              {1.35f, "Chew"},
              {1.6f, "Smile"}})
      .Keys("Head", M::Y,
            {{0, 0},
             {0.15f, -6},
             {0.35f, 0},
             {0.55f, -6},
             {0.75f, 0},
             {0.95f, -6},
             {1.15f, 0},
             {1.35f, -6},
             {1.6f, 0},
             {2, 0}})
      .Pair("CheekL", "CheekR", M::Size,
            {{0, 1},
             {0.15f, 1.15f},
             {0.35f, 1},
             {0.55f, 1.15f},
             {0.75f, 1},
             {0.95f, 1.15f},
             {1.15f, 1},
             {1.35f, 1.15f},
             {1.6f, 1}})
      .Lids({{0, 0}, {0.2f, 0.6f}, {1.5f, 0.6f}, {1.7f, 0}, {2, 0}})
      .Event(0.1f, "PlayEat", 0)
      .Event(0.9f, "PlayEat", 1)
      .Event(1.6f, "PlayEat", 3)
      .Build();
}

std::shared_ptr<eng::AnimationClip> EatYum(const Rig& r) {
  return Clip(r, "EatYum", 1.4f)
      .Pair("ArmL", "ArmR", M::Turn,
            {{0, 0}, {0.3f, 40}, {0.5f, 30}, {0.7f, 40}, {0.9f, 30}, {1.2f, 0}, {1.4f, 0}})
      .Lids({{0, 0}, {0.2f, 0.7f}, {1.0f, 0.7f}, {1.2f, 0}, {1.4f, 0}})
      .Keys("Head", M::Turn, {{0, 0}, {0.4f, 6}, {1.0f, 6}, {1.4f, 0}})
      .Event(0.1f, "PlayKitchenCharacter", 2)
      .Event(1.35f, "CheckIddleState", 0)
      .Build();
}

std::shared_ptr<eng::AnimationClip> EatLike(const Rig& r) {
  return Clip(r, "EatLike", 1.8f)
      .Keys("Root", M::Y, {{0, 0}, {0.15f, 0}, {0.35f, 50}, {0.55f, 0}, {1.8f, 0}})
      .Keys("Body", M::Height,
            {{0, 1}, {0.15f, 0.9f}, {0.3f, 1.1f}, {0.55f, 0.9f}, {0.75f, 1.02f}, {0.9f, 1}, {1.8f, 1}})
      .Keys("Body", M::Width,
            {{0, 1}, {0.15f, 1.08f}, {0.3f, 0.95f}, {0.55f, 1.08f}, {0.75f, 0.99f}, {0.9f, 1}, {1.8f, 1}})
      .Pair("ArmL", "ArmR", M::Turn, {{0, 0}, {0.3f, -105}, {1.2f, -102}, {1.6f, 0}, {1.8f, 0}})
      .Mouth({{0, "Open"}, {1.4f, "Smile"}})
      .Lids({{0, 0}, {0.3f, 0.7f}, {1.3f, 0.7f}, {1.5f, 0}, {1.8f, 0}})
      .Keys("Tail", M::Turn, Wiggle(0, 1.8f, 4, 14))
      .Event(0.1f, "PlayKitchenCharacter", 3)
      .Event(0.35f, "EnableParticle", 0)
      .Event(1.75f, "CheckIddleState", 0)
      .Build();
}

std::shared_ptr<eng::AnimationClip> EatDislike(const Rig& r) {
  return Clip(r, "EatDislike", 1.8f)
      .Keys("Body", M::Width, Wiggle(0, 0.8f, 5, 0.03f, 1))
      .Keys("Body", M::Height, {{0, 1}, {0.1f, 0.94f}, {0.8f, 0.96f}, {1.1f, 1}, {1.8f, 1}})
      .Keys("Head", M::Turn, {{0, 0}, {0.3f, 8}, {0.5f, -8}, {0.7f, 8}, {0.9f, -8}, {1.1f, 0}, {1.8f, 0}})
      .Mouth({{0, "Wide"}, {0.3f, "Sad"}})
      .Pair("BrowL", "BrowR", M::Turn, {{0, 0}, {0.2f, -14}, {1.5f, -14}, {1.8f, 0}})
      .Lids({{0, 0}, {0.1f, 0.8f}, {1.1f, 0.8f}, {1.3f, 0}, {1.8f, 0}})
      .Pair("ArmL", "ArmR", M::Turn, {{0, 0}, {0.3f, 30}, {1.3f, 30}, {1.8f, 0}})
      .Pair("EarL", "EarR", M::Turn, {{0, 0}, {0.2f, 20}, {1.4f, 20}, {1.8f, 0}})
      .Event(0.1f, "PlayKitchenCharacter", 5)
      .Event(1.75f, "CheckIddleState", 0)
      .Build();
}

std::shared_ptr<eng::AnimationClip> EatMagic(const Rig& r) {
  return Clip(r, "EatMagic", 2)
      .Pair("IrisL", "IrisR", M::Size, {{0, 1}, {0.2f, 1.15f}, {1.4f, 1.15f}, {1.8f, 1}, {2, 1}})
      .Keys("Root", M::Y, {{0, 0}, {0.3f, 0}, {0.5f, 70}, {0.75f, 0}, {2, 0}})
      .Keys("Body", M::Height,
            {{0, 1}, {0.3f, 0.88f}, {0.45f, 1.12f}, {0.75f, 0.9f}, {0.95f, 1.03f}, {1.1f, 1}, {2, 1}})
      .Keys("Body", M::Width,
            {{0, 1}, {0.3f, 1.1f}, {0.45f, 0.93f}, {0.75f, 1.1f}, {0.95f, 0.98f}, {1.1f, 1}, {2, 1}})
      .Pair("ArmL", "ArmR", M::Turn, {{0, 0}, {0.45f, -111}, {1.4f, -108}, {1.8f, 0}, {2, 0}})
      .Mouth({{0, "Wide"}, {1.4f, "Smile"}})
      .Pair("EarL", "EarR", M::Turn, {{0, 0}, {0.45f, -14}, {1.2f, -8}, {1.6f, 0}, {2, 0}})
      .Event(0.2f, "PlayGlobal", 7)
      .Event(0.45f, "EnableParticle", 2)
      .Event(1.95f, "CheckIddleState", 0)
      .Build();
}

std::shared_ptr<eng::AnimationClip> NoEatReaction(const Rig& r) {
  return Clip(r, "NoEatReaction", 1.5f)
      .Keys("Head", M::Turn,
            {{0, 0}, {0.25f, 10}, {0.45f, -10}, {0.65f, 10}, {0.85f, -10}, {1.05f, 0}, {1.5f, 0}})
      .Mouth({{0, "Sad"}})
      .Pair("BrowL", "BrowR", M::Turn, {{0, 0}, {0.2f, -12}, {1.2f, -12}, {1.5f, 0}})
      .Pair("ArmL", "ArmR", M::Turn, {{0, 0}, {0.3f, 35}, {1.2f, 35}, {1.5f, 0}})
      .Look({{0, {0, 0}}, {0.2f, {-14, 0}}, {1.2f, {-14, 0}}, {1.5f, {0, 0}}})
      .Event(0.1f, "PlayKitchenCharacter", 4)
      .Event(1.45f, "CheckIddleState", 0)
      .Build();
}

// Layer 2: the mouth opens wide for the food, or shuts tight when the pet will not eat.
std::shared_ptr<eng::AnimationClip> EatStart(const Rig& r) {
  return Clip(r, "Eat_Start", 0.8f, true)
      .Mouth({{0, "Wide"}})
      .Keys("MouthWide", M::Height, Swing(0.8f, 1, 0.05f, 1.0f))
      .Build();
}

std::shared_ptr<eng::AnimationClip> NoEat(const Rig& r) {
  return Clip(r, "NoEat", 1, true)
      .Mouth({{0, "Sad"}})
      .Pair("BrowL", "BrowR", M::Turn, {{0, -12}, {1, -12}})
      .Build();
}

// Layer 3: reaching for the food while it is dragged.
std::shared_ptr<eng::AnimationClip> Reach(const Rig& r) {
  return Clip(r, "Reach", 1, true)
      .Pair("ArmL", "ArmR", M::Turn, Swing(1, 1, 8, -60))
      .Pair("EarL", "EarR", M::Turn, {{0, -8}, {1, -8}})
      .Keys("Tail", M::Turn, Swing(1, 2, 12))
      .Pair("BrowL", "BrowR", M::Y, {{0, 10}, {1, 10}})
      .Build();
}

}  // namespace

const std::vector<std::string> kTouchReactions = {"Head1",   "Head2",    "Head3",      "Fall",  "Fall2",
                                                  "Fall3",   "LegL1",    "LegL2",      "LegR1", "LegR2",
                                                  "Stomach", "Stomach2", "Patting_End"};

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

std::shared_ptr<eng::AnimationClip> ArrowIddle(const Rig& r) {
  return Clip(r, "ArrowIddle", 1.2f)
      .Keys("Head", M::Turn, {{0, 0}, {0.3f, -9}, {0.9f, -9}, {1.2f, 0}})
      .Look({{0, {0, 0}}, {0.25f, {14, 6}}, {0.9f, {14, 6}}, {1.2f, {0, 0}}})
      .Pair("EarL", "EarR", M::Turn, Wiggle(0, 0.6f, 1, -10))
      .Pair("BrowL", "BrowR", M::Y, {{0, 0}, {0.25f, 10}, {0.9f, 10}, {1.2f, 0}})
      .Mouth({{0, "Smile"}, {0.3f, "Open"}, {0.8f, "Smile"}})
      .Event(0.1f, "PlayWardrobe", 0)
      .Build();
}

std::shared_ptr<eng::AnimationClip> BuyIddle(const Rig& r) {
  return Clip(r, "Buy_Iddle", 1.6f)
      .Keys("Root", M::Y,
            {{0, 0}, {0.15f, 0}, {0.35f, 60}, {0.55f, 0}, {0.75f, 0}, {0.95f, 45}, {1.15f, 0}, {1.6f, 0}})
      .Keys("Body", M::Height,
            {{0, 1},
             {0.15f, 0.88f},
             {0.3f, 1.1f},
             {0.55f, 0.9f},
             {0.75f, 0.95f},
             {0.9f, 1.08f},
             {1.15f, 0.92f},
             {1.35f, 1.02f},
             {1.6f, 1}})
      .Keys("Body", M::Width,
            {{0, 1},
             {0.15f, 1.1f},
             {0.3f, 0.94f},
             {0.55f, 1.08f},
             {0.75f, 1.04f},
             {0.9f, 0.95f},
             {1.15f, 1.06f},
             {1.35f, 0.99f},
             {1.6f, 1}})
      .Pair("ArmL", "ArmR", M::Turn,
            {{0, 0}, {0.3f, -105}, {0.6f, -99}, {0.9f, -108}, {1.3f, -20}, {1.6f, 0}})
      .Mouth({{0, "Open"}, {1.3f, "Smile"}})
      .Lids({{0, 0}, {0.3f, 0.7f}, {1.2f, 0.7f}, {1.4f, 0}, {1.6f, 0}})
      .Keys("Tail", M::Turn, Wiggle(0, 1.6f, 4, 14))
      .Pair("EarL", "EarR", M::Turn,
            {{0, 0}, {0.35f, -10}, {0.55f, 12}, {0.95f, -8}, {1.15f, 10}, {1.4f, 0}, {1.6f, 0}})
      .Event(0.2f, "PlayWardrobe", 2)
      .Build();
}

std::vector<std::pair<eng::Vec2, std::shared_ptr<eng::AnimationClip>>> HeadFollowPoses(const Rig& r) {
  auto pose = [&r](const char* name, float turn, eng::Vec2 head, eng::Vec2 eyes) {
    return Clip(r, name, 1, true)
        .Keys("Head", M::Turn, {{0, turn}})
        .Keys("Head", M::X, {{0, head.x}})
        .Keys("Head", M::Y, {{0, head.y}})
        .Look({{0, eyes}})
        .Build();
  };
  return {{{0.5f, 0.5f}, pose("LookAhead", 0, {0, 0}, {0, 0})},
          {{0, 0.5f}, pose("LookLeft", 10, {-18, 0}, {-18, 0})},
          {{1, 0.5f}, pose("LookRight", -10, {18, 0}, {18, 0})},
          {{0.5f, 1}, pose("LookUp", 0, {0, 10}, {0, 18})},
          {{0.5f, 0}, pose("LookDown", 0, {0, -14}, {0, -18})}};
}

std::shared_ptr<eng::AnimatorController> HouseMachine(const Rig& r) {
  Machine m("House");
  m.Int("Iddle")
      .Int("NightMare")
      .Int("LikeDislike")
      .Float("LookAtKitchenX", 0.5f)
      .Float("LookAtKitchenY", 0.5f);

  m.Layer("Body")
      .State("Normal_Iddle", NormalIddle(r))
      .State("Normal_Bedroom", NormalBedroom(r))
      .State("Sad_Iddle", SadIddle(r))
      .State("Kitchen_Iddle", KitchenIddle(r))
      .State("SleepyKitchenIddle", SleepyKitchenIddle(r))
      .State("WcStart", WcStart(r))
      .State("DirtyIddle", DirtyIddle(r))
      .State("Bedroom_Iddle", BedroomIddle(r))
      .State("SleepIddle", SleepIddle(r))
      .State("SleepStart", SleepStart(r))
      .State("Nightmare", Nightmare(r))
      .State("NightmareReactionDog", NightmareReaction(r))
      .State("Light_On", LightOn(r))
      .State("Wake_Up", WakeUp(r))
      .State("Wake_Up2", WakeUp2(r))
      .State("WakeUp0", WakeUpByItem0(r))
      .State("WakeUp1", WakeUpByItem1(r))
      .State("WakeUp2", WakeUpByItem2(r))
      .State("Sleep_HeadPunch", SleepHeadPunch(r))
      .State("Potion", Potion(r))
      .State("ArrowIddle", ArrowIddle(r))
      .State("Buy_Iddle", BuyIddle(r))
      .State("Empty", Empty(r))
      .State("EatEnd", EatEnd(r))
      .State("EatYum", EatYum(r))
      .State("EatLike", EatLike(r))
      .State("EatDislike", EatDislike(r))
      .State("EatMagic", EatMagic(r))
      .State("NoEatReaction", NoEatReaction(r))
      .State("ListenStart", ListenStart(r))
      .State("ListenIddle", ListenIddle(r))
      .State("TalkStart", TalkStart(r))
      .State("TalkIddle", TalkIddle(r))
      .State("CheckIddle", CheckIddle(r));
  TouchReactions(m, r);
  m.Then("SleepStart", "SleepIddle", 0.3f)
      .Then("SleepIddle", "Nightmare", 0.5f, 4)  // a bad dream after four quiet loops (about half a minute)
      .Then("NightmareReactionDog", "SleepIddle", 0.3f)
      .Then("ListenStart", "ListenIddle", 0.1f)
      .Then("ListenIddle", "CheckIddle", 0.3f, 5)  // nobody spoke after all
      .Then("TalkStart", "TalkIddle", 0.1f)
      .ThenIf("EatEnd", "EatYum", {Equals("LikeDislike", 0)})
      .ThenIf("EatEnd", "EatLike", {Equals("LikeDislike", 1)})
      .ThenIf("EatEnd", "EatDislike", {Equals("LikeDislike", 2)})
      .ThenIf("EatEnd", "EatMagic", {Greater("LikeDislike", 2)});
  for (const std::string& reaction : kTouchReactions) m.BackToIddle(reaction, kHouseIddles);
  for (const char* reaction : {"Sleep_HeadPunch", "ArrowIddle", "Buy_Iddle", "CheckIddle"})
    m.BackToIddle(reaction, kHouseIddles);

  m.Layer("HeadFollow", 0).Blend2D("LookAtFood", "LookAtKitchenX", "LookAtKitchenY", HeadFollowPoses(r));
  m.Layer("Mouth", 0)
      .State("MouthRest", Nothing(r, "MouthRest"))
      .State("Eat_Start", EatStart(r))
      .State("NoEat", NoEat(r));
  m.Layer("Reach", 0).State("Reach", Reach(r));
  return m.Build();
}

}  // namespace content::pet
