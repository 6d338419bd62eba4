// The house machine's meals: the food dragged to the mouth, the reactions to what was eaten, the mouth
// and reach layers, and the head poses that follow a dragged point (other machines use them too).
#include "content/pet/pet_clip.h"
#include "content/pet/pet_house_clips.h"
#include "content/pet/pet_machines.h"

namespace content::pet {
namespace {
using M = Move;
}  // namespace

namespace house {

// The body's loop on layer 0 when the other layers do the acting. It keys no head, mouth or arms
// of its own, so the head-follow, mouth and reach layers have those parts to themselves.
std::shared_ptr<eng::AnimationClip> Empty(const Rig& r) {
  return Clip(r, "Empty", 2, true).Breathe(0.02f, 1).Blinks({1.2f}).Build();
}

// Chewing after a bite, and the fork of the meal. HouseMachine leaves this clip by LikeDislike: 0
// goes to EatYum, 1 to EatLike, 2 to EatDislike and anything above 2 to EatMagic. The parameter
// has to be set before the clip is over, and a negative value matches none of the four.
std::shared_ptr<eng::AnimationClip> EatEnd(const Rig& r) {
  // Mouth, head and cheeks share one beat: at 0.15, 0.55, 0.95 and 1.35 the mouth chews, the head
  // dips 6 pixels and the cheeks swell to 1.15. Retiming a bite means moving the key in all three
  // tracks.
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

// The mild reaction, for LikeDislike 0. Lids and arms are back at rest by 1.2, so CheckIddleState
// at 1.35 finds the pet almost in its neutral pose, just before the clip runs out.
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
  // Body height and width move against each other so that the pet seems to keep its volume: 0.9
  // high goes with 1.08 wide, 1.1 high with 0.95 wide. The squash at 0.15 is the crouch, the one
  // at 0.55 the landing, and the hearts (particle 0) start at 0.35, the top of the 50 pixel jump.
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

// Disgust, for LikeDislike 2: the body shudders while the lids squeeze to 0.8 (1 is shut).
// Positive turns lower the arms and droop the ears here, the opposite of the raised arms in
// EatLike.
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

// The biggest reaction, for any LikeDislike above 2. It is built like EatLike with a higher jump,
// 70 pixels at 0.5, and the reward sparkle (particle 2) starts at 0.45, just before the top. The
// squash at 0.75 has to stay on the landing key of the Root track.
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
  // The head shakes between 10 and -10 while the eyes stay turned aside at -14 until 1.2. Brows,
  // arms and eyes let go together over the last 0.3 seconds, so the pose is nearly neutral when
  // CheckIddleState fires at 1.45.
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
  // A single Mouth key holds for the whole loop; the movement comes from the height of the
  // MouthWide part, which pulses slightly around its normal size.
  return Clip(r, "Eat_Start", 0.8f, true)
      .Mouth({{0, "Wide"}})
      .Keys("MouthWide", M::Height, Swing(0.8f, 1, 0.05f, 1.0f))
      .Build();
}

std::shared_ptr<eng::AnimationClip> NoEat(const Rig& r) {
  // Two equal keys hold the brows at -12 for the whole loop, the same angle NoEatReaction holds on
  // the body layer.
  return Clip(r, "NoEat", 1, true)
      .Mouth({{0, "Sad"}})
      .Pair("BrowL", "BrowR", M::Turn, {{0, -12}, {1, -12}})
      .Build();
}

// Layer 3: reaching for the food while it is dragged.
std::shared_ptr<eng::AnimationClip> Reach(const Rig& r) {
  // Arms, ears, tail and brow height are keyed, but neither head nor mouth, which layers 1 and 2
  // move during the same drag. The arms stay raised, swaying around -60.
  return Clip(r, "Reach", 1, true)
      .Pair("ArmL", "ArmR", M::Turn, Swing(1, 1, 8, -60))
      .Pair("EarL", "EarR", M::Turn, {{0, -8}, {1, -8}})
      .Keys("Tail", M::Turn, Swing(1, 2, 12))
      .Pair("BrowL", "BrowR", M::Y, {{0, 10}, {1, 10}})
      .Build();
}
}  // namespace house

// Five poses for a 2D blend, each with its place in the parameter square: x runs from 0 (left) to
// 1 (right), y from 0 (down) to 1 (up). HouseMachine starts both parameters at 0.5, which is
// exactly LookAhead.
std::vector<std::pair<eng::Vec2, std::shared_ptr<eng::AnimationClip>>> HeadFollowPoses(const Rig& r) {
  auto pose = [&r](const char* name, float turn, eng::Vec2 head, eng::Vec2 eyes) {
    // Every pose writes the same tracks, zeros included, so that blending mixes like with like.
    // One key at 0 is enough, since the pose does not move.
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

}  // namespace content::pet
