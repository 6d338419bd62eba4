/*
 * Turns short key lists, written in the rig's pixels and degrees, into the tracks and events of an
 * engine animation clip. Keys is the one place where tracks are added; the helpers for mouth,
 * lids, gaze and breathing work out key lists and pass them through it. Calls can be chained and
 * simply append, so the same part and move should be given once per clip. Build finally puts the
 * events in time order and returns a copy as the shared clip.
 */
#include "content/pet/pet_clip.h"

#include <algorithm>

namespace content::pet {
namespace {

using P = eng::AnimatedProperty;

constexpr float kShown = 0.02f;  // a lid closed by less than this is not drawn
// Measured from the blink's start, not from one another: shut at 0.07, held until 0.1, open again
// at 0.18.
constexpr float kBlinkClose = 0.07f, kBlinkHold = 0.1f, kBlinkOpen = 0.18f;  // seconds into a blink

// A value becomes offset + v * scale: with a rest height of 2.5, 30 pixels up gives 2.5 + 30 / 100
// = 2.8 units.
std::vector<eng::Keyframe> Frames(const Keys& keys, float scale, float offset) {
  std::vector<eng::Keyframe> frames;
  for (const Key& k : keys) frames.push_back({k.t, offset + k.v * scale, k.interp});
  return frames;
}

Keys Mirrored(const Keys& keys) {
  Keys out = keys;
  for (Key& k : out) k.v = -k.v;
  return out;
}

}  // namespace

// The rig is held by reference, so it must outlive this builder. The built clip contains copied
// paths and numbers and does not need it.
Clip::Clip(const Rig& rig, std::string name, float length, bool loop) : rig_(rig) {
  clip_.name = std::move(name);
  clip_.length = length;
  clip_.loop = loop;
}

Clip& Clip::Keys(const std::string& part, Move move, pet::Keys keys) {
  const std::string path = rig_.PathOf(part);
  // Position tracks store places and not offsets, so the rest position is added into the keys; a
  // rig with moved joints needs its clips built again.
  const eng::Vec3 rest = rig_.RestPosition(part);
  auto add = [&](P property, float scale, float offset) {
    clip_.tracks.push_back({path, property, "", Frames(keys, scale, offset)});
  };
  switch (move) {
    case Move::X:
      add(P::PositionX, 1 / kPixelsPerUnit, rest.x);
      break;
    case Move::Y:
      add(P::PositionY, 1 / kPixelsPerUnit, rest.y);
      break;
    case Move::Turn:
      add(P::RotationZ, 1, 0);
      break;
    case Move::Size:  // both axes as two tracks, so it never fights a Width or Height of another clip
      add(P::ScaleX, 1, 0);
      add(P::ScaleY, 1, 0);
      break;
    case Move::Width:
      add(P::ScaleX, 1, 0);
      break;
    case Move::Height:
      add(P::ScaleY, 1, 0);
      break;
    case Move::Show:
      add(P::Active, 1, 0);
      break;
    case Move::Alpha:
      add(P::ColorA, 1, 0);
      break;
  }
  return *this;
}

Clip& Clip::Pair(const std::string& left, const std::string& right, Move move, const pet::Keys& keys) {
  Keys(left, move, keys);
  // Only turns and x offsets change sign, so a left turn of 15 becomes -15 on the right, while
  // heights, scales and visibility are the same on both sides.
  return Keys(right, move, move == Move::Turn || move == Move::X ? Mirrored(keys) : keys);
}

Clip& Clip::Mouth(std::initializer_list<std::pair<float, const char*>> shapes) {
  // Writes a track for every shape, including those not asked for, so a mouth left on by another
  // clip is switched off. With {0, "Open"}, {0.5, "Smile"}, Open gets 1, 0, Smile gets 0, 1 and
  // the other five get 0, 0. A misspelt shape hides them all.
  for (const char* mouth : kMouths) {
    pet::Keys keys;
    for (const auto& [t, shape] : shapes) keys.push_back({t, std::string(shape) == mouth ? 1.0f : 0.0f});
    Keys(std::string("Mouth") + mouth, Move::Show, keys);
  }
  pet::Keys teeth;
  for (const auto& [t, shape] : shapes)
    teeth.push_back({t, std::string(shape) == "Open" || std::string(shape) == "Wide" ? 1.0f : 0.0f});
  return Keys("Teeth", Move::Show, teeth);
}

Clip& Clip::Lids(const pet::Keys& closed) {
  // A lid is drawn over every stretch of time in which it is closed at either end.
  pet::Keys shown;
  for (size_t i = 0; i < closed.size(); ++i) {
    // Looks one key ahead, so the lid is already visible when it starts to close. Closures 0, 0,
    // 1, 1, 0 give shown 0, 1, 1, 1, 0; the last key has no successor and counts for itself.
    bool next = i + 1 < closed.size() && closed[i + 1].v > kShown;
    shown.push_back({closed[i].t, closed[i].v > kShown || next ? 1.0f : 0.0f});
  }
  Pair("LidL", "LidR", Move::Show, shown);
  return Pair("LidL", "LidR", Move::Height, closed);
}

// Times must ascend, lie at least 0.18 s apart and leave 0.18 s before the clip's end, or the keys
// fall out of time order.
Clip& Clip::Blinks(std::initializer_list<float> times, float base) {
  pet::Keys closed{{0, base}};
  for (float t : times) {
    closed.push_back({t, base});
    closed.push_back({t + kBlinkClose, 1});
    closed.push_back({t + kBlinkHold, 1});
    closed.push_back({t + kBlinkOpen, base});
  }
  closed.push_back({clip_.length, base});
  return Lids(closed);
}

Clip& Clip::Look(std::initializer_list<std::pair<float, eng::Vec2>> at) {
  pet::Keys x, y;
  for (const auto& [t, offset] : at) {
    x.push_back({t, offset.x});
    y.push_back({t, offset.y});
  }
  // Uses Keys for both eyes and not Pair, which would negate x and make the pet squint.
  Keys("IrisL", Move::X, x).Keys("IrisR", Move::X, x);
  return Keys("IrisL", Move::Y, y).Keys("IrisR", Move::Y, y);
}

Clip& Clip::Breathe(float depth, int cycles) {
  // The bases are shifted so that both swings start and end at rest size 1. With depth 0.04 the
  // height goes from 1 to 1.04 while the width goes from 1 to 0.98.
  Keys("Body", Move::Height, Swing(clip_.length, cycles, -depth / 2, 1 + depth / 2));
  return Keys("Body", Move::Width, Swing(clip_.length, cycles, depth / 4, 1 - depth / 4));
}

Clip& Clip::Event(float t, std::string method, eng::MessageArg arg) {
  clip_.events.push_back({t, std::move(method), std::move(arg)});
  return *this;
}

std::shared_ptr<eng::AnimationClip> Clip::Build() {
  // Events may be added in any order; the stable sort keeps those with equal times in the order
  // they were added.
  std::stable_sort(clip_.events.begin(), clip_.events.end(),
                   [](const eng::ClipEvent& a, const eng::ClipEvent& b) { return a.time < b.time; });
  return std::make_shared<eng::AnimationClip>(clip_);
}

std::shared_ptr<eng::AnimationClip> Nothing(const Rig& rig, std::string name) {
  return Clip(rig, std::move(name), 1, true).Build();
}

Keys Swing(float length, int cycles, float amp, float base) {
  Keys keys;
  // At least one cycle, so the division below is never by zero. The count is even, which brings
  // the last key back to the first value: length 2, 2 cycles, amp 5 gives 5, -5, 5, -5, 5 at 0,
  // 0.5, 1, 1.5, 2.
  const int half_swings = 2 * std::max(1, cycles);
  for (int k = 0; k <= half_swings; ++k)
    keys.push_back({length * k / half_swings, base + (k % 2 == 0 ? amp : -amp)});
  return keys;
}

Keys Wiggle(float from, float to, int cycles, float amp, float base) {
  Keys keys{{from, base}};
  const int half_swings = 2 * std::max(1, cycles);
  // The extra step leaves time to return to base: from 0.2 to 0.7 with 2 cycles the step is 0.1,
  // with peaks at 0.3, 0.4, 0.5 and 0.6.
  const float step = (to - from) / (half_swings + 1);
  for (int k = 1; k <= half_swings; ++k) keys.push_back({from + step * k, base + (k % 2 == 1 ? amp : -amp)});
  keys.push_back({to, base});
  return keys;
}

}  // namespace content::pet
