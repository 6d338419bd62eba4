// The house machine's night: falling asleep, sleeping, the bad dream, the pet that cannot sleep and
// switches the light on, and waking (by itself or by the bedroom's wake-up items).
#include "content/pet/pet_clip.h"
#include "content/pet/pet_house_clips.h"

namespace content::pet::house {
namespace {
using M = Move;
}  // namespace

// The sleep loop, number 8. HouseMachine lets it run four times, 4 x 8 = 32 seconds, before the
// bad dream, so changing the length also changes how soon dreams come. Head turn and height swing
// around 6.8 and -8 by -0.8 and -2, which add up to 6 and -10, the pose SleepStart ends in.
std::shared_ptr<eng::AnimationClip> SleepIddle(const Rig& r) {
  // The Zzz rises twice per loop. Two keys share the time 4: the first ends one rise at 40, the
  // second starts the next at -30, so their order matters. Alpha is 0 at 0, 4 and 8, which hides
  // the jump. Linear keys keep the climb even: at 2 seconds it stands at 5, with size 0.85 and
  // full alpha.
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

// Falling asleep. It records kSleep from its first moment, not only once SleepIddle runs, so a
// reaction that cuts in here leads back to sleep and not to the idle before it. StopListen follows
// at once.
std::shared_ptr<eng::AnimationClip> SleepStart(const Rig& r) {
  // The last keys are the shared sleeping pose: lids 1, arms 12, ears 14, head turned 6 and
  // lowered by 10. SleepIddle and the waking clips start from it, so a change here has to be
  // carried over to them or the pet will visibly shift between clips.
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
  // The lids stay at 1 throughout, so the pet dreams but does not wake in this clip. HouseMachine
  // enters it from SleepIddle, so the remembered idle is still kSleep. It does not loop;
  // CallReactionNightMare at 2.95, just before the end, asks for what comes next.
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

// The fright after the dream, which ends asleep again. Instead of sending CheckIddleState it is
// followed by SleepIddle in HouseMachine, with a 0.3 blend, so its last keys return to the
// sleeping pose: lids 1, arms 12, ears 14, head 6.
std::shared_ptr<eng::AnimationClip> NightmareReaction(const Rig& r) {
  // Eyes open within 0.1 as the pet leaps 50 pixels, then it looks left at 0.9 and right at 1.4,
  // the head turning 6 and -6 against the eyes. ResetNightMare comes at 3.15, before the clip
  // hands back to sleep.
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
  // Light_On has a number of its own, 9, in the list of idles, yet unlike the other nine it plays
  // once. Toggle at 2.5 comes before CheckIddleState at 2.55, so the light has been switched by
  // the time the next idle is asked for; keep that order.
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

// The gentle waking. It begins in the sleeping pose and ends neutral, and it records no idle
// number itself: the next idle does that when it starts.
std::shared_ptr<eng::AnimationClip> WakeUp(const Rig& r) {
  // The lids flutter before they open for good: 0.3 at 0.8, nearly shut again at 0.9 two tenths
  // later, then 0.2 and 0. The stretch holds the arms at -108 and the body at 1.07 until 1.2, and
  // both come down together.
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

// Waking with a start. Mind the names: this clip is the state Wake_Up2, while the state WakeUp2,
// without the underscore, is played by WakeUpByItem2.
std::shared_ptr<eng::AnimationClip> WakeUp2(const Rig& r) {
  // Two jumps share the Root and Body tracks: 45 pixels at 0.15 in fright and 30 at 1.5 in joy.
  // Only the second has a crouch before it, 0.94 at 1.3, since a startled pet does not prepare.
  // Between them the eyes search left and right, and the mouth goes from Wide to Smile by 1.2.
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
  // A rude awakening: eyes open in 0.1, a 50 pixel leap, then arms held up at -100 and ears
  // pressed down at 22 while the head shakes until 1.6. The panel closes at 2.5, before
  // CheckIddleState at 2.55; the other two item clips keep the same order and the same gap of
  // 0.05.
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

// The slow one of the three: the lids stay at 0.6 until 1.2 and open fully only at 1.5, on the key
// that starts the yawn and its sound.
std::shared_ptr<eng::AnimationClip> WakeUpByItem1(const Rig& r) {
  // The arms tell two things in one track. From 0.3 to 0.9 they flap between -92 and -85, then
  // drop to 0 at 1.2 and rise again to -111 for the stretch, which the body follows by growing to
  // 1.07 at 1.8.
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

// The cheerful one: the pet dances out of sleep in five hops, wide awake from 0.2 on, with a happy
// sound at 0.2 and another at 1.4.
std::shared_ptr<eng::AnimationClip> WakeUpByItem2(const Rig& r) {
  // Sideways shift, height, tilt and arms are locked to the same beats. Each landing falls where
  // the shift reaches its side: at 0.4 x is -40 and y is 0, at 0.65 the pet is 30 pixels up
  // halfway across, at 0.9 it lands at 40. The last hop returns it to 0 at 2.4, so a new beat must
  // be moved in all four tracks.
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

}  // namespace content::pet::house
