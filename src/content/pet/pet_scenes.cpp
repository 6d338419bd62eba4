// The state machines of the scenes that bring their own moves: teeth and toilet (1), bath (2),
// wardrobe (3), birthday (4), playground (6) and intro (7). Units as in pet_house.cpp.
#include "content/pet/pet_clip.h"
#include "content/pet/pet_machine.h"
#include "content/pet/pet_machines.h"

namespace content::pet {

// The order is a contract: a place in this list is the number that idle's clip passes to
// RememberIddle (0, 1, 2), and BackToIddle compares "Iddle" with the same index. Reordering one
// side alone sends reactions back to the wrong idle.
const std::vector<std::string> kTeethIddles = {"TeethIddle", "WcGoStart", "WcGoStart2"};

namespace {

using M = Move;
using ClipPtr = std::shared_ptr<eng::AnimationClip>;

// --- teeth and toilet -------------------------------------------------------------------------------

// Mouth wide open for the brush and the vacuum.
ClipPtr TeethIddle(const Rig& r) {
  // The gaze starts and ends at (0, 6), so the loop closes without a jump. RememberIddle fires at
  // time 0, so the number is noted as soon as the idle begins, before a later reaction needs it.
  return Clip(r, "TeethIddle", 4, true)
      .Breathe(0.015f, 2)
      .Mouth({{0, "Wide"}})
      .Blinks({1.3f, 3.2f})
      .Look({{0, {0, 6}}, {1.6f, {-10, 8}}, {2.6f, {10, 8}}, {4, {0, 6}}})
      .Keys("Head", M::Turn, Swing(4, 1, 2))
      .Keys("Tail", M::Turn, Swing(4, 2, 6))
      .Event(0, "RememberIddle", 0)
      .Build();
}

// A hop with its crouch at 0.2 s, its top at 0.4 s, where the particle event fires, and its
// landing squash at 0.6 s. The mouth is back to "Wide" at 1.5 s, ahead of the end, so the blend
// into TeethIddle finds it already open.
ClipPtr TeethReaction(const Rig& r) {
  return Clip(r, "TeethReaction", 1.8f)
      .Mouth({{0, "Open"}, {1.5f, "Wide"}})
      .Keys("Root", M::Y, {{0, 0}, {0.2f, 0}, {0.4f, 40}, {0.6f, 0}, {1.8f, 0}})
      .Keys("Body", M::Height, {{0, 1}, {0.2f, 0.9f}, {0.35f, 1.08f}, {0.6f, 0.92f}, {0.8f, 1}, {1.8f, 1}})
      .Pair("ArmL", "ArmR", M::Turn, {{0, 0}, {0.35f, -102}, {1.2f, -99}, {1.6f, 0}, {1.8f, 0}})
      .Lids({{0, 0}, {0.3f, 0.7f}, {1.2f, 0.7f}, {1.4f, 0}, {1.8f, 0}})
      .Event(0.1f, "PlayNormal", 1)
      .Event(0.4f, "EnableParticle", 2)
      .Build();
}

// Sitting on the toilet: the body lowered, the legs forward.
Clip& Sitting(Clip& c) {
  // Equal keys at both ends hold the seat for the clip's whole length, whatever that is. The clip
  // is taken by non-const reference, so the caller needs a named Clip rather than a temporary.
  return c.Keys("Body", M::Y, {{0, -30}, {c.Length(), -30}})
      .Pair("LegL", "LegR", M::Turn, {{0, -45}, {c.Length(), -45}});
}

// The clip is a local variable because Sitting adds its tracks to it by reference; the chain then
// goes on with the same clip.
ClipPtr WcGoStart(const Rig& r) {
  Clip c(r, "WcGoStart", 4, true);
  return Sitting(c)
      .Pair("BrowL", "BrowR", M::Turn, {{0, -10}, {4, -10}})
      .Blinks({2.5f}, 0.3f)
      .Mouth({{0, "Chew"}, {2.0f, "Sad"}, {3.0f, "Chew"}})
      .Keys("Body", M::Height, Swing(4, 2, -0.02f, 1.02f))
      .Pair("ArmL", "ArmR", M::Turn, {{0, 30}, {4, 30}})
      .Event(0, "RememberIddle", 1)
      .Event(1.5f, "PlayWcGo", 0)
      .Build();
}

// The seat height is the same -30 as in Sitting, but the legs are keyed one by one: they get the
// same swing of 10 with opposite rest turns, -45 and 45.
ClipPtr WcGoStart2(const Rig& r) {
  return Clip(r, "WcGoStart2", 4, true)
      .Keys("Body", M::Y, {{0, -30}, {4, -30}})
      .Keys("LegL", M::Turn, Swing(4, 4, 10, -45))
      .Keys("LegR", M::Turn, Swing(4, 4, 10, 45))
      .Keys("Head", M::Turn, Swing(4, 2, 5))
      .Mouth({{0, "Smile"}, {1.8f, "Open"}, {2.4f, "Smile"}})
      .Blinks({0.9f, 3.1f})
      .Keys("Tail", M::Turn, Swing(4, 4, 8))
      .Event(0, "RememberIddle", 2)
      .Event(1.8f, "PlayWcGo", 2)
      .Build();
}

// A poke in the teeth or toilet scene: the head bonked or one leg kicked by `kick` degrees; `sitting`
// keeps the toilet seat (the second toilet variant).
ClipPtr WcGoPoke(const Rig& r, const std::string& name, const std::string& part, float kick, bool sitting) {
  // The left leg rests at minus this value and the right leg at plus.
  const float seat = sitting ? 45 : 0;  // the legs' turn outward on the seat
  // Jumps by the full kick within 0.1 s, is halfway back at 0.5 s and at rest at 0.8 s. For the
  // seated left leg with a kick of -30 the keys are -45, -75, -60, -45.
  auto kicked = [kick](float rest) {
    return Keys{{0, rest}, {0.1f, rest + kick}, {0.5f, rest + kick / 2}, {0.8f, rest}};
  };
  Clip c(r, name, 0.8f);
  // Parts that are not poked still get two equal keys, so all variants drive the same tracks and
  // the untouched parts hold their rest pose for the full 0.8 s. A `part` other than "LegL",
  // "LegR" or "Head" would leave only the blink, mouth and ears moving.
  c.Keys("Body", M::Y, {{0, sitting ? -30.0f : 0.0f}, {0.8f, sitting ? -30.0f : 0.0f}})
      .Keys("LegL", M::Turn, part == "LegL" ? kicked(-seat) : Keys{{0, -seat}, {0.8f, -seat}})
      .Keys("LegR", M::Turn, part == "LegR" ? kicked(seat) : Keys{{0, seat}, {0.8f, seat}})
      .Keys("Head", M::Turn, part == "Head" ? kicked(0) : Keys{{0, 0}, {0.8f, 0}})
      .Keys("Head", M::Height,
            part == "Head" ? Keys{{0, 1}, {0.08f, 0.88f}, {0.3f, 1.04f}, {0.8f, 1}} : Keys{{0, 1}, {0.8f, 1}})
      .Lids({{0, 0}, {0.06f, 1}, {0.4f, 1}, {0.55f, 0}, {0.8f, 0}})
      .Mouth({{0, "Open"}, {0.6f, "Smile"}})
      .Pair("EarL", "EarR", M::Turn, {{0, 0}, {0.1f, 18}, {0.5f, 0}, {0.8f, 0}})
      .Event(0.04f, "PlayFxCharacter", 0);
  return c.Build();
}

// --- bath -------------------------------------------------------------------------------------------

ClipPtr BathroomIddle(const Rig& r) {
  // CheckBubble fires at 3.9 s, just ahead of the point where BathMachine may leave for the
  // bubbles: 0.99 of 4 s, which is 3.96 s. Keep the event before that point if either time
  // changes.
  return Clip(r, "Bathroom_Iddle", 4, true)
      .Breathe(0.02f, 2)
      .Pair("ArmL", "ArmR", M::Turn, Swing(4, 2, 12, -30))
      .Keys("Head", M::Turn, Swing(4, 1, 4))
      .Look({{0, {-8, -6}}, {2, {8, -6}}, {4, {-8, -6}}})
      .Blinks({1.4f, 3.3f})
      .Keys("Tail", M::Turn, Swing(4, 2, 10))
      .Event(3.9f, "CheckBubble")
      .Build();
}

// The cheeks swell to 1.2 at 0.6 s and 1.8 s, the same moments the mouth opens, so each puff reads
// as a blow. Gaze and arm are back at zero by 3 s for the return to the idle.
ClipPtr BathroomBubbles(const Rig& r) {
  return Clip(r, "Bathroom_Bubbles", 3)
      .Mouth({{0, "Smile"}, {0.6f, "Open"}, {1.4f, "Smile"}, {1.8f, "Open"}, {2.5f, "Smile"}})
      .Pair("CheekL", "CheekR", M::Size, {{0, 1}, {0.6f, 1.2f}, {1.4f, 1}, {1.8f, 1.2f}, {2.5f, 1}, {3, 1}})
      .Keys("ArmR", M::Turn, {{0, 0}, {0.4f, 93}, {2.6f, 93}, {3, 0}})
      .Look({{0, {0, 0}}, {0.6f, {12, 12}}, {2.5f, {12, 12}}, {3, {0, 0}}})
      .Event(0.6f, "PlayShower", 0)
      .Build();
}

// The splash comes first: sound, shut lids and flattened ears at 0.1 s, with the body squashed to
// 0.86 just after. The shake runs from 1.0 s to 2.0 s on body and head alike, starting as the lids
// begin to open.
ClipPtr ShowerBucket(const Rig& r) {
  return Clip(r, "Shower_Bucket", 2.4f)
      .Lids({{0, 0}, {0.1f, 1}, {1.0f, 1}, {1.2f, 0}, {2.4f, 0}})
      .Keys("Body", M::Height, {{0, 1}, {0.12f, 0.86f}, {0.5f, 0.9f}, {0.8f, 1}, {2.4f, 1}})
      .Keys("Body", M::Width, Wiggle(1.0f, 2.0f, 5, 0.04f, 1))
      .Pair("EarL", "EarR", M::Turn, {{0, 0}, {0.1f, 30}, {1.0f, 30}, {1.4f, 0}, {2.4f, 0}})
      .Keys("Head", M::Turn, Wiggle(1.0f, 2.0f, 5, 8))
      .Mouth({{0, "Wide"}, {0.9f, "Sad"}, {2.0f, "Smile"}})
      .Event(0.1f, "PlayShower", 1)
      .Event(2.3f, "EnableShower")  // the bucket is done: behind a blink the soap comes back
      .Build();
}

// Shared by the normal and the hot shower, which differ in how far the lids close (0.6 and 0.75)
// and in the sound number. The lids stay constant so the loop never blinks.
ClipPtr ShowerIddle(const Rig& r, const std::string& name, float lids, int sound) {
  return Clip(r, name, 3, true)
      .Lids({{0, lids}, {3, lids}})
      .Keys("Root", M::Turn, Swing(3, 1, 3))
      .Pair("ArmL", "ArmR", M::Turn, Swing(3, 3, 8, -95))
      .Mouth({{0, "Smile"}, {1.2f, "Open"}, {1.8f, "Smile"}})
      .Keys("Tail", M::Turn, Swing(3, 3, 10))
      .Event(0.5f, "PlayShower", sound)
      .Build();
}

// Leaves the lids at 0.6, the value Shower_Iddle holds, so that change is seamless; the hot shower
// closes them the little further to 0.75 during the fade.
ClipPtr ShowerStart(const Rig& r, const std::string& name) {
  return Clip(r, name, 0.6f)
      .Keys("Body", M::Height, {{0, 1}, {0.1f, 0.9f}, {0.35f, 1.05f}, {0.6f, 1}})
      .Pair("EarL", "EarR", M::Turn, {{0, 0}, {0.1f, 20}, {0.6f, 0}})
      .Lids({{0, 0}, {0.1f, 1}, {0.4f, 0.6f}, {0.6f, 0.6f}})
      .Build();
}

// Body, head and ears shake over the same 0 to 0.9 s with the same count of 5, which keeps them
// together. The lids begin at the showers' 0.6 and open only after the shake has ended.
ClipPtr ShowerEnd(const Rig& r, const std::string& name) {
  return Clip(r, name, 1.4f)
      .Keys("Body", M::Width, Wiggle(0, 0.9f, 5, 0.05f, 1))
      .Keys("Head", M::Turn, Wiggle(0, 0.9f, 5, 10))
      .Pair("EarL", "EarR", M::Turn, Wiggle(0, 0.9f, 5, 14))
      .Mouth({{0, "Open"}, {1.0f, "Smile"}})
      .Lids({{0, 0.6f}, {0.2f, 0.8f}, {0.9f, 0.8f}, {1.1f, 0}, {1.4f, 0}})
      .Build();
}

// The mouth alternates between two shapes each 0.15 s for a chatter. The list begins and ends on
// "Chew", so the mouth rests there across the seam: from 1.8 s to the end and 0.15 s into the next
// round.
ClipPtr ColdShowerIddle(const Rig& r) {
  return Clip(r, "ColdShower_Iddle", 2, true)
      .Keys("Body", M::Width, Swing(2, 16, 0.015f, 1))
      .Pair("ArmL", "ArmR", M::Turn, {{0, 45}, {2, 45}})
      .Mouth({{0, "Chew"},
              {0.15f, "Sad"},
              {0.3f, "Chew"},
              {0.45f, "Sad"},
              {0.6f, "Chew"},
              {0.75f, "Sad"},
              {0.9f, "Chew"},
              {1.05f, "Sad"},
              {1.2f, "Chew"},
              {1.35f, "Sad"},
              {1.5f, "Chew"},
              {1.65f, "Sad"},
              {1.8f, "Chew"}})
      .Pair("BrowL", "BrowR", M::Turn, {{0, 14}, {2, 14}})
      .Pair("EarL", "EarR", M::Turn, {{0, 24}, {2, 24}})
      .Event(0.3f, "PlayShower", 2)
      .Event(1.9f, "IceTex", 0)  // a little shivering under cold water, and the pet freezes
      .Build();
}

// --- wardrobe, birthday, intro ----------------------------------------------------------------------------

ClipPtr WardrobeIddle(const Rig& r) {
  // Head and body lean against each other: with the root at 4 the head is at -6, a net turn of
  // only -2, so the face stays nearly level. The left arm has the first half of the loop and the
  // right arm the second; the mouth opens and the sound plays at 3.0 s, as the body passes
  // upright.
  return Clip(r, "Wardrobe_Iddle", 6, true)
      .Breathe(0.025f, 2)
      .Blinks({1.1f, 4.4f})
      .Keys("Root", M::Turn, {{0, 0}, {1.5f, 4}, {3, 0}, {4.5f, -4}, {6, 0}})
      .Keys("Head", M::Turn, {{0, 0}, {1.5f, -6}, {3, 0}, {4.5f, 6}, {6, 0}})
      .Keys("ArmL", M::Turn, {{0, 0}, {0.8f, 60}, {2.4f, 60}, {3.2f, 0}, {6, 0}})
      .Keys("ArmR", M::Turn, {{0, 0}, {3.6f, 0}, {4.2f, -60}, {5.4f, -60}, {6, 0}})
      .Mouth({{0, "Smile"}, {3.0f, "Open"}, {3.6f, "Smile"}})
      .Keys("Tail", M::Turn, Swing(6, 3, 8))
      .Event(3.0f, "PlayWardrobe", 1)
      .Build();
}

// The 3 s length matters to BirthdayMachine, which counts rounds of this clip before the dance:
// three rounds make nine seconds.
ClipPtr BirthdayIddle(const Rig& r) {
  return Clip(r, "Birthday_Iddle", 3, true)
      .Keys("Root", M::Y, Swing(3, 6, -8, 8))
      .Keys("Body", M::Height, Swing(3, 6, 0.03f, 1))
      .Pair("ArmL", "ArmR", M::Turn, Swing(3, 3, 20, -60))
      .Mouth({{0, "Open"}, {1.5f, "Smile"}, {2.2f, "Open"}})
      .Look({{0, {-12, 8}}, {1.5f, {12, 8}}, {3, {-12, 8}}})
      .Keys("Tail", M::Turn, Swing(3, 6, 14))
      .Event(0.5f, "PlayBirthday", 0)
      .Build();
}

// Side steps every 0.75 s between -50 and 50, each with a hop of 40 that peaks about midway and
// lands as the step arrives, for example 40 at 0.35 s and down at 0.75 s. The lean and the raised
// arm swap sides on the same beat, so the tracks must be retimed together. From 4.5 s the pet is
// back at the centre for the one big jump of 90. ExitBirthday fires at 5.9 s, before the end, as
// the machine gives this state no transition onward.
ClipPtr BirthdayDance(const Rig& r) {
  return Clip(r, "Birthday_Dance", 6)
      .Keys("Root", M::X,
            {{0, 0}, {0.75f, -50}, {1.5f, 50}, {2.25f, -50}, {3, 50}, {3.75f, -50}, {4.5f, 0}, {6, 0}})
      .Keys("Root", M::Y,
            {{0, 0},
             {0.35f, 40},
             {0.75f, 0},
             {1.1f, 40},
             {1.5f, 0},
             {1.85f, 40},
             {2.25f, 0},
             {2.6f, 40},
             {3, 0},
             {3.35f, 40},
             {3.75f, 0},
             {4.1f, 40},
             {4.5f, 0},
             {4.9f, 90},
             {5.3f, 0},
             {6, 0}})
      .Keys("Root", M::Turn,
            {{0, 0}, {0.75f, 8}, {1.5f, -8}, {2.25f, 8}, {3, -8}, {3.75f, 8}, {4.5f, 0}, {6, 0}})
      .Keys("ArmL", M::Turn,
            {{0, 0}, {0.75f, -108}, {1.5f, -30}, {2.25f, -108}, {3, -30}, {4.9f, -111}, {5.6f, 0}, {6, 0}})
      .Keys("ArmR", M::Turn,
            {{0, 0}, {0.75f, 30}, {1.5f, 108}, {2.25f, 30}, {3, 108}, {4.9f, 111}, {5.6f, 0}, {6, 0}})
      .Mouth({{0, "Open"}, {2.0f, "Wide"}, {2.6f, "Open"}, {5.5f, "Smile"}})
      .Lids({{0, 0}, {4.6f, 0}, {4.9f, 0.7f}, {5.5f, 0.7f}, {5.8f, 0}, {6, 0}})
      .Keys("Tail", M::Turn, Wiggle(0, 6, 10, 16))
      .Event(0.3f, "PlayBirthday", 1)
      .Event(3.0f, "PlayBirthday", 2)
      .Event(5.9f, "ExitBirthday")
      .Build();
}

constexpr float kInBox = -520;  // frame pixels: sunk into the intro's box, only the head above its rim

// Hides the pet by scaling its root to zero. One key is enough to hold that, and the clip loops,
// so the pet stays hidden until another state is played.
ClipPtr IntroHidden(const Rig& r) {
  return Clip(r, "IntroHidden", 1, true).Keys("Root", M::Size, {{0, 0}}).Build();
}

// The pet peeks to one side, then the other: gaze and head hold until 1.2 s, switch together by
// 1.5 s, and return between 2.7 s and 3 s to their starting values, which closes the loop.
ClipPtr IntroIddle(const Rig& r) {
  return Clip(r, "IntroIddle", 3, true)
      .Keys("Root", M::Y, Swing(3, 2, 10, kInBox + 10))
      .Look({{0, {-14, 4}}, {1.2f, {-14, 4}}, {1.5f, {14, 4}}, {2.7f, {14, 4}}, {3, {-14, 4}}})
      .Keys("Head", M::Turn, {{0, 5}, {1.2f, 5}, {1.5f, -5}, {2.7f, -5}, {3, 5}})
      .Pair("EarL", "EarR", M::Turn, Wiggle(0.6f, 1.2f, 1, -10))
      .Blinks({0.4f, 2.1f})
      .Event(1.0f, "PlayGlobal", 9)
      .Build();
}

ClipPtr IntroEnd(const Rig& r) {
  return Clip(r, "IntroEnd", 2.6f)
      .Keys("Root", M::Y, {{0, kInBox}, {0.2f, kInBox - 20}, {0.6f, 160}, {0.95f, 0}, {2.6f, 0}})
      .Keys("Body", M::Height,
            {{0, 1}, {0.2f, 0.88f}, {0.45f, 1.12f}, {0.95f, 0.85f}, {1.15f, 1.04f}, {1.3f, 1}, {2.6f, 1}})
      .Keys("Body", M::Width,
            {{0, 1}, {0.2f, 1.1f}, {0.45f, 0.92f}, {0.95f, 1.12f}, {1.15f, 0.98f}, {1.3f, 1}, {2.6f, 1}})
      .Pair("ArmL", "ArmR", M::Turn, {{0, 0}, {0.45f, -111}, {1.6f, -108}, {2.2f, 0}, {2.6f, 0}})
      .Mouth({{0, "Wide"}, {1.6f, "Smile"}})
      .Lids({{0, 0}, {1.0f, 0}, {1.1f, 0.7f}, {1.7f, 0.7f}, {1.9f, 0}, {2.6f, 0}})
      .Keys("Tail", M::Turn, Wiggle(0.9f, 2.6f, 4, 14))
      .Event(0.4f, "PlayGlobal", 0)
      .Event(2.5f, "ExitIntro")
      .Build();
}

// --- playground: the rides hold the pet; it sits, holds on, bounces and cheers -------------------------

ClipPtr RideSit(const Rig& r, const std::string& name) {
  // Uses the same seat as Sitting, body at -30 and legs at -45, written out for a 3 s loop.
  // Several rides share this clip under different names, so a change here shows on all of them.
  return Clip(r, name, 3, true)
      .Keys("Body", M::Y, {{0, -30}, {3, -30}})
      .Pair("LegL", "LegR", M::Turn, {{0, -45}, {3, -45}})
      .Pair("ArmL", "ArmR", M::Turn, Swing(3, 1, 6, -50))
      .Blinks({1.2f})
      .Keys("Tail", M::Turn, Swing(3, 2, 8))
      .Build();
}

// `arms` is the turn the arm swing is built on and `lean` the size of the sway; a negative lean,
// as in Slide_Iddle1, sways the opposite way first.
ClipPtr RideCheer(const Rig& r, const std::string& name, float arms, float lean) {
  return Clip(r, name, 2, true)
      .Pair("ArmL", "ArmR", M::Turn, Swing(2, 2, 15, arms))
      .Keys("Root", M::Turn, Swing(2, 1, lean))
      .Mouth({{0, "Open"}, {1.2f, "Wide"}, {1.6f, "Open"}})
      .Lids({{0, 0.6f}, {2, 0.6f}})
      .Keys("Tail", M::Turn, Swing(2, 4, 14))
      .Event(0.2f, "PlayRandomSound")
      .Build();
}

// One bounce a second: on the ground at both ends, at `height` in the middle. The body has the
// same 0.9 squash at 0 and 1 s, so landing and next take-off are a single pose across the loop.
ClipPtr RideBounce(const Rig& r, const std::string& name, float height, float arms, const char* at_landing) {
  Clip c(r, name, 1, true);
  c.Keys("Root", M::Y, {{0, 0}, {0.5f, height}, {1, 0}})
      .Keys("Body", M::Height, {{0, 0.9f}, {0.15f, 1.08f}, {0.5f, 1}, {0.85f, 1.05f}, {1, 0.9f}})
      .Pair("ArmL", "ArmR", M::Turn, {{0, -20}, {0.5f, arms}, {1, -20}})
      .Mouth({{0, "Smile"}, {0.3f, "Open"}, {0.8f, "Smile"}});
  // Fires just before the landing at 1 s, while still inside this round. Rides with nothing to
  // report on landing pass nullptr and get no event.
  if (at_landing) c.Event(0.98f, at_landing);
  return c.Build();
}

// The full turn is done by 0.6 s, keyed linear for an even speed, and then stays at 360, which
// looks the same as 0; a key back to 0 would make the pet spin backwards. The body comes down at
// 0.9 s, together with the sound, and the eyes shut just after it.
ClipPtr RideTumble(const Rig& r, const std::string& name) {
  return Clip(r, name, 2)
      .Keys("Root", M::Turn, {{0, 0}, {0.6f, 360, eng::Interp::Linear}, {0.9f, 360}, {2, 360}})
      .Keys("Root", M::Y, {{0, 0}, {0.3f, 120}, {0.9f, 0}, {2, 0}})
      .Pair("ArmL", "ArmR", M::Turn, {{0, 0}, {0.3f, -108}, {1.2f, -60}, {2, 0}})
      .Mouth({{0, "Wide"}, {1.2f, "Sad"}, {1.8f, "Smile"}})
      .Lids({{0, 0}, {0.9f, 0}, {1.0f, 1}, {1.6f, 1}, {1.8f, 0}, {2, 0}})
      .Event(0.9f, "PlayFxCharacter", 4)
      .Build();
}

// Belongs on the Ride layer over a sitting pose, so it moves only legs, body turn and mouth.
// CheckJumpSwing fires once per swing, at the middle of the 2 s loop.
ClipPtr SwingPump(const Rig& r) {
  return Clip(r, "Swing", 2, true)
      .Pair("LegL", "LegR", M::Turn, Swing(2, 1, 25, -35))
      .Keys("Body", M::Turn, Swing(2, 1, 6))
      .Mouth({{0, "Open"}, {1, "Smile"}})
      .Event(1.0f, "CheckJumpSwing")
      .Build();
}

}  // namespace

// The idles get no transitions of their own and loop until another state is played from outside;
// the reactions find their way back through "Iddle", which the idle clips report.
std::shared_ptr<eng::AnimatorController> TeethMachine(const Rig& r) {
  Machine m("TeethAndToilet");
  // Both look values start at 0.5, straight ahead, so the head is centred until a tool moves them.
  // "Iddle" has to be declared because the transitions added below test it.
  m.Int("Iddle").Float("LookAtKitchenX", 0.5f).Float("LookAtKitchenY", 0.5f).Float("BlinkEffect");
  m.Layer("Body")
      .State("TeethIddle", TeethIddle(r))
      .State("TeethReaction", TeethReaction(r))
      .State("WcGoStart", WcGoStart(r))
      .State("WcGoStart2", WcGoStart2(r))
      .State("WcGoHeadPunch", WcGoPoke(r, "WcGoHeadPunch", "Head", 8, false))
      .State("WcGoHeadPunch2", WcGoPoke(r, "WcGoHeadPunch2", "Head", 8, true))
      .State("WcGoLegLHit", WcGoPoke(r, "WcGoLegLHit", "LegL", -28, false))
      .State("WcGoLegLHit2", WcGoPoke(r, "WcGoLegLHit2", "LegL", -30, true))
      .State("WcGoLegRHit", WcGoPoke(r, "WcGoLegRHit", "LegR", 28, false))
      .State("WcGoLegRHit2", WcGoPoke(r, "WcGoLegRHit2", "LegR", 30, true));
  // Each of the seven reactions gets three transitions, one per idle, 21 in all. A new reaction
  // state has to be added to this list as well, or it would have no way back.
  for (const char* reaction : {"TeethReaction", "WcGoHeadPunch", "WcGoHeadPunch2", "WcGoLegLHit",
                               "WcGoLegLHit2", "WcGoLegRHit", "WcGoLegRHit2"})
    m.BackToIddle(reaction, kTeethIddles);
  // The teeth tools address layers 1 (the head follows them), 3 (the cleaner) and 5 (squeezed eyes while
  // brushing); 2 and 4 stay empty so those numbers hold.
  m.Layer("Look", 0).Blend2D("LookAtTool", "LookAtKitchenX", "LookAtKitchenY", HeadFollowPoses(r));
  // Counted from "Body" at 0 this is layer 2, followed by "Cleaner" at 3, "Spare" at 4 and
  // "Squeeze" at 5. Inserting or removing a layer shifts those after it.
  m.Layer("Mouth").State("MouthRest", Nothing(r, "MouthRest"));
  m.Layer("Cleaner").State("NormalIddle", Nothing(r, "NormalIddle"));
  m.Layer("Spare").State("Rest", Nothing(r, "Rest"));
  // "BlinkEffect" runs from 0, the eyes as the body layer has them, to 1, the lids at 0.85 with
  // lowered brows; values between mix the two.
  m.Layer("Squeeze").Blend1D("Squeeze", "BlinkEffect",
                             {{0, Nothing(r, "EyesAsTheyAre")},
                              {1, Clip(r, "EyesSqueezed", 1, true)
                                      .Lids({{0, 0.85f}, {1, 0.85f}})
                                      .Pair("BrowL", "BrowR", M::Y, {{0, -8}, {1, -8}})
                                      .Build()}});
  return m.Build();
}

// Each shower runs Start, Iddle, End. Start leads into its loop by itself, but no transition
// leaves the loop: the End state has to be played from outside, and it then returns to
// Bathroom_Iddle.
std::shared_ptr<eng::AnimatorController> BathMachine(const Rig& r) {
  Machine m("Bath");
  m.Bool("CanDoBubbles").Bool("RandomAnim");
  m.Layer("Body")
      .State("Bathroom_Iddle", BathroomIddle(r))
      .State("Bathroom_Bubbles", BathroomBubbles(r))
      .State("Shower_Bucket", ShowerBucket(r))
      .State("Shower_Start", ShowerStart(r, "Shower_Start"))
      .State("Shower_Iddle", ShowerIddle(r, "Shower_Iddle", 0.6f, 0))
      .State("Shower_End", ShowerEnd(r, "Shower_End"))
      .State("HotShower_Start", ShowerStart(r, "HotShower_Start"))
      .State("HotShower_Iddle", ShowerIddle(r, "HotShower_Iddle", 0.75f, 1))
      .State("HotShower_End", ShowerEnd(r, "HotShower_End"))
      .State("ColdShower_Start", ShowerStart(r, "ColdShower_Start"))
      .State("ColdShower_Iddle", ColdShowerIddle(r))
      .State("ColdShower_End", ShowerEnd(r, "ColdShower_End"))
      .State("Head1", Head1(r));
  // Both bools must hold when the idle reaches 0.99 of its length; otherwise it simply loops.
  m.ThenIf("Bathroom_Iddle", "Bathroom_Bubbles", {IsTrue("CanDoBubbles"), IsTrue("RandomAnim")}, 0.2f, 0.99f)
      .Then("Shower_Start", "Shower_Iddle")
      .Then("HotShower_Start", "HotShower_Iddle")
      .Then("ColdShower_Start", "ColdShower_Iddle");
  // These states play once, so each needs this unconditional way back to the idle.
  for (const char* back :
       {"Bathroom_Bubbles", "Shower_Bucket", "Shower_End", "HotShower_End", "ColdShower_End", "Head1"})
    m.Then(back, "Bathroom_Iddle", 0.25f);
  return m.Build();
}

// All states sit on one layer. TouchReactions adds its states to the newest layer, so a layer
// added before that call would receive them instead.
std::shared_ptr<eng::AnimatorController> WardrobeMachine(const Rig& r) {
  Machine m("Wardrobe");
  m.Layer("Body")
      .State("Wardrobe_Iddle", WardrobeIddle(r))
      .State("ArrowIddle", ArrowIddle(r))
      .State("Buy_Iddle", BuyIddle(r))
      .Then("ArrowIddle", "Wardrobe_Iddle", 0.25f)
      .Then("Buy_Iddle", "Wardrobe_Iddle", 0.25f);
  // The zones stay open before the mirror: the pet reacts to pokes and strokes as in the house.
  TouchReactions(m, r);
  // The wardrobe has a single idle, so the reactions return to it directly and no "Iddle"
  // parameter is needed. The names must match states that TouchReactions has added.
  for (const std::string& reaction : kTouchReactions) m.Then(reaction, "Wardrobe_Iddle", 0.25f);
  return m.Build();
}

// The exit time of 3 counts rounds of the 3 s idle, so the dance begins to fade in at 9 s.
// Changing the idle's length moves that moment.
std::shared_ptr<eng::AnimatorController> BirthdayMachine(const Rig& r) {
  Machine m("Birthday");
  // Three excited loops while the piñatas are hit (they burst by the ninth second), then the dance, whose
  // end leaves the scene.
  m.Layer("Body")
      .State("Birthday_Iddle", BirthdayIddle(r))
      .State("Birthday_Dance", BirthdayDance(r))
      .Then("Birthday_Iddle", "Birthday_Dance", 0.3f, 3);
  return m.Build();
}

// There are no transitions here: hiding, peeking and leaping out are each started from outside.
std::shared_ptr<eng::AnimatorController> IntroMachine(const Rig& r) {
  Machine m("Intro");
  m.Layer("Body")
      .State("IntroHidden", IntroHidden(r))
      .State("IntroIddle", IntroIddle(r))
      .State("IntroEnd", IntroEnd(r));
  return m.Build();
}

// The state name is what transitions refer to, and it may differ from the clip's name: state "2"
// plays the clip "Trick2". Tricks "0", "1" and "3" are looping bounces with no transition out,
// whereas "2" is a tumble that plays once and returns to Trampolina_Iddle. Teeter_JumpDown loops
// too, but its exit time of 1 ends it after one bounce.
std::shared_ptr<eng::AnimatorController> PlaygroundMachine(const Rig& r) {
  Machine m("Playground");
  m.Layer("Body")
      .State("Playground_Iddle", RideCheer(r, "Playground_Iddle", -20, 3))
      .State("Spin_NormalIddle", RideSit(r, "Spin_NormalIddle"))
      .State("Spin_Start", RideCheer(r, "Spin_Start", -90, 6))
      .State("Spin_Iddle", RideCheer(r, "Spin_Iddle", -130, 10))
      .State("Spin_Fall", RideTumble(r, "Spin_Fall"))
      .State("Slide_NormalIddle", RideSit(r, "Slide_NormalIddle"))
      .State("Slide_Iddle0", RideCheer(r, "Slide_Iddle0", -150, 4))
      .State("Slide_Iddle1", RideCheer(r, "Slide_Iddle1", -90, -6))
      .State("Slide_Iddle2", RideCheer(r, "Slide_Iddle2", -40, 8))
      .State("Swing_NormalIddle", RideSit(r, "Swing_NormalIddle"))
      .State("SwingKey", RideSit(r, "SwingKey"))
      .State("Teeter_NormalIddle", RideSit(r, "Teeter_NormalIddle"))
      .State("Teeter_Iddle", RideCheer(r, "Teeter_Iddle", -70, 5))
      .State("Teeter_JumpDown", RideBounce(r, "Teeter_JumpDown", 60, -120, nullptr))
      .State("Trampolina_NormalIddle", RideBounce(r, "Trampolina_NormalIddle", 12, -30, nullptr))
      .State("Trampolina_Iddle", RideBounce(r, "Trampolina_Iddle", 80, -110, "CheckJumpTrampoline"))
      .State("0", RideBounce(r, "Trick0", 160, -160, "CheckJumpTrampoline"))
      .State("1", RideBounce(r, "Trick1", 140, -60, "CheckJumpTrampoline"))
      .State("2", RideTumble(r, "Trick2"))
      .State("3", RideBounce(r, "Trick3", 180, -130, "CheckJumpTrampoline"))
      .Then("Spin_Start", "Spin_Iddle")
      .Then("Spin_Fall", "Spin_NormalIddle")
      .Then("2", "Trampolina_Iddle")
      .Then("Teeter_JumpDown", "Teeter_NormalIddle");
  // The cheering clip lasts 2 s, so three rounds give a slide of 6 s before the pet sits again.
  for (const char* slide : {"Slide_Iddle0", "Slide_Iddle1", "Slide_Iddle2"})
    m.Then(slide, "Slide_NormalIddle", 0.3f, 3);
  // Layer 1: what the swing and the trampoline lay over the body (its weight follows the ride).
  m.Layer("Ride", 0)
      .State("Rest", Nothing(r, "RideRest"))
      .State("Swing", SwingPump(r))
      .State("Swing_Fall", RideTumble(r, "Swing_Fall"))
      .State("Trampolina_Override_Normal", Nothing(r, "TrampolineStill"))
      .State("Trampolina_Override", Clip(r, "TrampolineArms", 0.5f, true)
                                        .Pair("ArmL", "ArmR", M::Turn, Swing(0.5f, 1, 15, -88))
                                        .Build());
  return m.Build();
}

}  // namespace content::pet
