// The house machine's moments on screens, in the wardrobe and while talking: the potion, listening
// and talking back, and the curious look and the happy hop the wardrobe plays too.
#include "content/pet/pet_clip.h"
#include "content/pet/pet_house_clips.h"
#include "content/pet/pet_machines.h"

namespace content::pet {
namespace {
using M = Move;
}  // namespace

namespace house {

// Two beats meet at 1.3 s. First the right arm is held at 99 while the head tips and the lids sink
// to 0.8, with "Chew" and PlayEat both on 0.5 s; then the left arm goes up and the pet hops twice,
// 40 high at 1.5 s and 20 at 1.95 s. Body height is keyed to the same times, 0.92 at take-off and
// landing and 1.1 at the first top, so a hop key and its height key must move together.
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

// Ends on the pose that ListenIddle carries on from: head at 8, gaze at (-8, 6) and brows at 10.
// The last two keys of those tracks are equal, so the pose has settled before the clip ends.
std::shared_ptr<eng::AnimationClip> ListenStart(const Rig& r) {
  return Clip(r, "ListenStart", 0.6f)
      .Pair("EarL", "EarR", M::Turn, {{0, 0}, {0.3f, -14}, {0.6f, -12}})
      .Keys("Head", M::Turn, {{0, 0}, {0.5f, 8}, {0.6f, 8}})
      .Look({{0, {0, 0}}, {0.5f, {-8, 6}}, {0.6f, {-8, 6}}})
      .Pair("BrowL", "BrowR", M::Y, {{0, 0}, {0.4f, 10}, {0.6f, 10}})
      .Build();
}

// Loops on the final pose of ListenStart, so a change to the head, gaze or brow values there has
// to be repeated here, or the pet jerks as listening begins.
std::shared_ptr<eng::AnimationClip> ListenIddle(const Rig& r) {
  return Clip(r, "ListenIddle", 2, true)
      .Pair("EarL", "EarR", M::Turn, Swing(2, 2, -2, -14))
      .Keys("Head", M::Turn, Swing(2, 1, 1, 8))
      .Look({{0, {-8, 6}}, {2, {-8, 6}}})
      .Pair("BrowL", "BrowR", M::Y, {{0, 10}, {2, 10}})
      .Blinks({1.1f})
      .Build();
}

// A short lead-in that opens the mouth at once and brings the head to -4 and the brows to 8 before
// TalkIddle takes over the same parts.
std::shared_ptr<eng::AnimationClip> TalkStart(const Rig& r) {
  return Clip(r, "TalkStart", 0.4f)
      .Mouth({{0, "Open"}})
      .Keys("Head", M::Turn, {{0, 0}, {0.4f, -4}})
      .Pair("BrowL", "BrowR", M::Y, {{0, 0}, {0.3f, 8}, {0.4f, 8}})
      .Build();
}

// The mouth changes shape at an even 0.15 s. Eight shapes fill the 1.2 s loop exactly: the last,
// at 1.05 s, is held for 0.15 s before the loop returns to "Open", so the rhythm has no gap at the
// seam.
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
  // Two equal keys hold the head level and give the clip something to play for its 0.3 s.
  return Clip(r, "CheckIddle", 0.3f).Keys("Head", M::Turn, {{0, 0}, {0.3f, 0}}).Build();
}
}  // namespace house

// The eyes lead: the gaze arrives at 0.25 s and the head at 0.3 s. Both hold until 0.9 s and are
// back at zero by 1.2 s, so the clip can blend into an idle from a neutral pose.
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

// Two hops, 60 high at 0.35 s and 45 at 0.95 s. Body height and width share their key times and
// move against each other, for example 0.88 by 1.1 in the crouch at 0.15 s and 1.1 by 0.94 in the
// stretch at 0.3 s, so the body seems to keep its volume. Edit the two lists together.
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

}  // namespace content::pet
