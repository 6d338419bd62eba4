/*
 * Builds animator state machines from keyframe tables: each function returns a machine of named
 * states, their clips and, for some, the state that follows. A track finds its target by the path
 * from the animated object, an empty path being the object itself, so a child renamed or moved in
 * a scene must be renamed here too. State names are the other half of that contract with the
 * scenes.
 */
#include "content/scene_motions.h"

#include <vector>

#include "widgets/motion.h"

namespace content::motions {

namespace {

using P = eng::AnimatedProperty;
constexpr eng::Interp kSmooth = eng::Interp::Smooth;
constexpr eng::Interp kLinear = eng::Interp::Linear;
constexpr eng::Interp kStep = eng::Interp::Step;

eng::Keyframe K(float t, float v, eng::Interp interp = kSmooth) {
  return {.time = t, .value = v, .interp = interp};
}

// Shown from `from` to `to` seconds (hidden before and after; `to` < 0: stays shown).
Track ShownBetween(const std::string& path, float from, float to = -1) {
  Track t{path, P::Active, {}};
  // A range starting at 0 needs no hidden key, which would share its time with the shown one. The
  // range 1.55 to 2.2 gives 0 at 0 s, 1 at 1.55 s and 0 at 2.2 s, stepped because a flag has
  // nothing in between.
  if (from > 0) t.keys.push_back(K(0, 0, kStep));
  t.keys.push_back(K(from, 1, kStep));
  if (to >= 0) t.keys.push_back(K(to, 0, kStep));
  return t;
}

}  // namespace

Machine GlowPulse() {
  return MakeMachine("GlowPulse",
                     {{"Pulse", MakeClip("Pulse", 1.6f, true,
                                         {{"", P::Scale, {K(0, 0.92f), K(0.8f, 1.08f), K(1.6f, 0.92f)}},
                                          {"", P::ColorA, {K(0, 0.7f), K(0.8f, 1), K(1.6f, 0.7f)}}})}});
}

// The clips are called Uncover and Cover, but the states to ask for are Exit and Enter.
Machine Fade() {
  return MakeMachine("Fade",
                     {{"Exit", MakeClip("Uncover", 0.35f, false, {{"", P::ColorA, {K(0, 1), K(0.35f, 0)}}})},
                      {"Enter", MakeClip("Cover", 0.25f, false, {{"", P::ColorA, {K(0, 0), K(0.25f, 1)}}})}});
}

// The path runs from the animated object down to the panel, as in
// "TaskToDoWindowDim/TaskToDoWindow". The panel overshoots to 1.06 at 0.22 s before it settles at
// 1.
Machine Dialog(const std::string& window) {
  return MakeMachine("Dialog",
                     {{"Enter", MakeClip("Enter", 0.35f, false,
                                         {{"", P::GroupAlpha, {K(0, 0), K(0.2f, 1)}},
                                          {window, P::Scale, {K(0, 0.6f), K(0.22f, 1.06f), K(0.35f, 1)}}})},
                      {"Exit", MakeClip("Exit", 0.3f, false,
                                        {{"", P::GroupAlpha, {K(0, 1), K(0.3f, 0)}},
                                         {window, P::Scale, {K(0, 1), K(0.3f, 0.7f)}}})}});
}

// ScaleX and ScaleY move against each other for the squash. Both must end at 1, since Idle has no
// scale track to restore them.
Machine PumpkinClick() {
  return MakeMachine(
      "Pumpkin",
      {{"Idle", MakeClip("Idle", 2.4f, true, {{"", P::RotationZ, {K(0, -2), K(1.2f, 2), K(2.4f, -2)}}})},
       {"Click",
        MakeClip("Click", 0.5f, false,
                 {{"", P::ScaleX, {K(0, 1), K(0.1f, 1.15f), K(0.25f, 0.92f), K(0.5f, 1)}},
                  {"", P::ScaleY, {K(0, 1), K(0.1f, 0.8f), K(0.25f, 1.15f), K(0.5f, 1)}},
                  {"", P::RotationZ, {K(0, 0), K(0.5f, 0)}}}),
        "Idle"}});
}

// The glow has faded by 2.6 s, inside the 3 s clip. The prize wheel's burst plays this too, so its
// picture has to be called "Glow" as well.
Machine PumpkinBurst() {
  return MakeMachine("PumpkinBurst",
                     {{"Burst", MakeClip("Burst", 3, false,
                                         {{"Glow", P::Scale, {K(0, 0.3f), K(0.35f, 1.2f), K(0.6f, 1)}},
                                          {"Glow", P::ColorA, {K(0, 1), K(1.6f, 1), K(2.6f, 0)}},
                                          {"Glow", P::RotationZ, {K(0, 0, kLinear), K(3, 40)}}})}});
}

Machine PrizeWheel() {
  // The spin's speed, slowed from 1 to 0.1 over 2 s (ease out), ends the clip 1.4 s in: as the prize sounds.
  constexpr float kTurns = 2, kLength = 0.72f;
  // Eleven samples of an ease-out curve, joined linearly because the curve itself holds the
  // slowing. At u = 0.5 the wheel is at -720 x 0.75 = -540 degrees; at u = 1 it reaches -720, the
  // same pose as 0.
  std::vector<eng::Keyframe> turn;
  for (int i = 0; i <= 10; ++i) {
    const float u = static_cast<float>(i) / 10;
    turn.push_back(K(u * kLength, -360 * kTurns * (1 - (1 - u) * (1 - u)), kLinear));
  }
  // Enter loops a single key that holds the wheel at 0, so the parent's turn alone decides the
  // sector on top.
  return MakeMachine("PrizeWheel", {{"Enter", MakeClip("Enter", 1, true, {{"", P::RotationZ, {K(0, 0)}}})},
                                    {"Loop", MakeClip("Loop", kLength, false, {{"", P::RotationZ, turn}})}});
}

Machine CardSparkle() {
  return MakeMachine("CardSparkle",
                     {{"Pop", MakeClip("Pop", 1.2f, false,
                                       {{"", P::Scale, {K(0, 0), K(0.3f, 1.4f), K(0.6f, 1), K(1.2f, 0)}},
                                        {"", P::RotationZ, {K(0, 0, kLinear), K(1.2f, 180)}},
                                        ShownBetween("Puff", 0.25f)})}});
}

// Starts from scale 0, the scale the task board's EntryTemplate leaves an entry at while it waits.
Machine EntryPop() {
  return MakeMachine(
      "EntryPop",
      {{"Pop", MakeClip("Pop", 0.35f, false, {{"", P::Scale, {K(0, 0), K(0.22f, 1.08f), K(0.35f, 1)}}})}});
}

// The balloon is hidden and the pop shown at the same 1.55 s, so one replaces the other without a
// gap; move those keys together.
Machine WakeUpBalloon() {
  return MakeMachine("WakeUpBalloon",
                     {{"Play", MakeClip("Play", 2.2f, false,
                                        {{"Balloon", P::PositionY, {K(0, -460), K(1.4f, 80)}},
                                         {"Balloon", P::Scale, {K(0, 1), K(1.4f, 1), K(1.55f, 1.3f)}},
                                         ShownBetween("Balloon", 0, 1.55f),
                                         ShownBetween("Pop", 1.55f, 2.2f),
                                         {"Pop", P::Scale, {K(1.55f, 0.4f), K(1.8f, 1.3f)}},
                                         {"Pop", P::ColorA, {K(1.55f, 1), K(2.2f, 0)}}})}});
}

Machine WakeUpDrop() {
  return MakeMachine("WakeUpDrop",
                     {{"Play", MakeClip("Play", 1.4f, false,
                                        {{"Drop", P::PositionY, {K(0, 560, kLinear), K(0.7f, 60)}},
                                         {"Drop", P::ScaleY, {K(0.7f, 1), K(0.8f, 0.45f)}},
                                         {"Drop", P::ScaleX, {K(0.7f, 1), K(0.8f, 1.5f)}},
                                         {"Drop", P::ColorA, {K(0.75f, 1), K(1.1f, 0)}}})}});
}

Machine WakeUpHearts() {
  std::vector<Track> tracks;
  for (int h = 0; h < 3; ++h) {
    // Each heart runs 0.3 s behind the one before. The last starts at 0.6 s and ends at 2.0 s,
    // within the 2.1 s clip; a fourth would end at 2.3 s and need a longer one.
    const float d = 0.3f * h;
    const std::string path = "Heart" + std::to_string(h);
    tracks.push_back({path, P::PositionY, {K(d, 0), K(d + 1.4f, 320)}});
    tracks.push_back({path, P::ColorA, {K(d, 0), K(d + 0.2f, 1), K(d + 1.4f, 0)}});
    tracks.push_back({path, P::Scale, {K(d, 0.5f), K(d + 0.5f, 1.1f)}});
  }
  return MakeMachine("WakeUpHearts", {{"Play", MakeClip("Play", 2.1f, false, std::move(tracks))}});
}

Machine IntroBox(eng::Vec2 lid) {
  // The box lands at 0.55 s and the squash starts there, so retiming the fall means moving the
  // scale keys with it. The event comes at the clip's end, after the bounce has settled at 0.9 s.
  auto start = MakeClip("IntroStart", 1.1f, false,
                        {{"Box", P::PositionY, {K(0, 9, kLinear), K(0.55f, 0), K(0.7f, 0.3f), K(0.85f, 0)}},
                         {"Box", P::ScaleY, {K(0.55f, 1), K(0.62f, 0.84f), K(0.75f, 1.06f), K(0.9f, 1)}},
                         {"Box", P::ScaleX, {K(0.55f, 1), K(0.62f, 1.12f), K(0.75f, 0.97f), K(0.9f, 1)}}},
                        {{.time = 1.1f, .method = "EnableBoxMain"}});
  // Position keys are absolute, so the lid's rest position is added in. The lid hops 0.12 up and
  // is back by 0.3 s of each 1.6 s loop.
  auto idle = MakeClip(
      "IntroIddleBox", 1.6f, true,
      {{"Box", P::RotationZ, {K(0, -1.5f), K(0.8f, 1.5f), K(1.6f, -1.5f)}},
       {"Box/Lid", P::PositionY, {K(0, lid.y), K(0.15f, lid.y + 0.12f), K(0.3f, lid.y), K(1.6f, lid.y)}},
       ShownBetween("IntroHint", 0)});
  // The lid has faded out by 0.7 s, just as the front and back begin to.
  auto end = MakeClip("IntroEndBox", 1.3f, false,
                      {{"Box/Lid", P::PositionY, {K(0, lid.y), K(0.55f, lid.y + 3.4f)}},
                       {"Box/Lid", P::PositionX, {K(0, lid.x), K(0.55f, lid.x + 1.8f)}},
                       {"Box/Lid", P::RotationZ, {K(0, 0), K(0.55f, -40)}},
                       {"Box/Lid", P::ColorA, {K(0.35f, 1), K(0.7f, 0)}},
                       {"Box/Front", P::ColorA, {K(0.7f, 1), K(1.3f, 0)}},
                       {"Box/Back", P::ColorA, {K(0.7f, 1), K(1.3f, 0)}}});
  return MakeMachine("IntroBox", {{"IntroStart", start}, {"IntroIddleBox", idle}, {"IntroEndBox", end}});
}

Machine Pinata(const char* side) {
  const std::string s = side;
  // The right piñata swings the other way from the left one.
  const float dir = s == "R" ? -1 : 1;
  auto idle = MakeClip("Idle", 3, true,
                       {{"Swing", P::RotationZ, {K(0, -3 * dir), K(1.5f, 3 * dir), K(3, -3 * dir)}}});
  // A dying swing that ends at -3 x dir, the angle Idle starts from, so the return shows no jump.
  auto hit = MakeClip(s + "1", 1.3f, false,
                      {{"Swing",
                        P::RotationZ,
                        {K(0, 0), K(0.15f, 26 * dir), K(0.45f, -16 * dir), K(0.75f, 8 * dir),
                         K(1.05f, -4 * dir), K(1.3f, -3 * dir)}},
                       {"Swing/Body", P::Scale, {K(0, 1), K(0.08f, 0.9f), K(0.2f, 1)}}});
  // The body goes at 0.15 s, the instant the flash and both particle children are shown. This
  // state names no follower, unlike the hit, so the piñata stays burst.
  auto burst = MakeClip(s + "2", 1.6f, false,
                        {{"Swing", P::RotationZ, {K(0, 0), K(0.12f, 22 * dir)}},
                         {"Swing/Body", P::Scale, {K(0, 1), K(0.12f, 1.15f)}},
                         ShownBetween("Swing/Body", 0, 0.15f),
                         ShownBetween("Swing/Burst", 0.15f, 1.1f),
                         {"Swing/Burst", P::Scale, {K(0.15f, 0.5f), K(0.4f, 1.2f)}},
                         {"Swing/Burst", P::ColorA, {K(0.6f, 1), K(1.1f, 0)}},
                         ShownBetween("Candies", 0.15f),
                         ShownBetween("Confetti", 0.15f)});
  return MakeMachine("Pinata" + s, {{"Idle", idle}, {s + "1", hit, "Idle"}, {s + "2", burst}});
}

}  // namespace content::motions
