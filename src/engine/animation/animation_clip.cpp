/*
 * Turns tracks of keyframes into values at a given time, maps animated properties to their JSON
 * names and back, and checks a clip's data. Evaluate trusts its keys to be present and in time
 * order, so a clip should pass CheckClip before its tracks are sampled. CheckClip stops at the
 * first mistake by throwing, with the clip's name in the message.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace eng {
namespace {

// MaterialFloat has no row because its name carries the material property after "mat:", so
// PropertyFromName returns nullopt for such names.
constexpr std::array<std::pair<AnimatedProperty, std::string_view>, 16> kNames{{
    {AnimatedProperty::PositionX, "position.x"},
    {AnimatedProperty::PositionY, "position.y"},
    {AnimatedProperty::PositionZ, "position.z"},
    {AnimatedProperty::RotationX, "rotation.x"},
    {AnimatedProperty::RotationY, "rotation.y"},
    {AnimatedProperty::RotationZ, "rotation.z"},
    {AnimatedProperty::ScaleX, "scale.x"},
    {AnimatedProperty::ScaleY, "scale.y"},
    {AnimatedProperty::ScaleZ, "scale.z"},
    {AnimatedProperty::Scale, "scale"},
    {AnimatedProperty::Active, "active"},
    {AnimatedProperty::ColorR, "color.r"},
    {AnimatedProperty::ColorG, "color.g"},
    {AnimatedProperty::ColorB, "color.b"},
    {AnimatedProperty::ColorA, "color.a"},
    {AnimatedProperty::GroupAlpha, "group.alpha"},
}};

[[noreturn]] void Fail(const AnimationClip& clip, const std::string& what) {
  throw std::invalid_argument("clip '" + clip.name + "': " + what);
}

}  // namespace

std::string_view PropertyName(AnimatedProperty property) {
  // Just the prefix; CheckClip appends material_property to it, which gives a full name such as
  // "mat:Glow".
  if (property == AnimatedProperty::MaterialFloat) return "mat:";
  for (const auto& [p, name] : kNames)
    if (p == property) return name;
  return "?";
}

std::optional<AnimatedProperty> PropertyFromName(std::string_view name) {
  for (const auto& [p, n] : kNames)
    if (n == name) return p;
  return std::nullopt;
}

float AnimationTrack::Evaluate(float time) const {
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // Finds the first key strictly later than time, so of several keys at one time the last wins.
  // With keys at 0, 1, 1 and 2 s, time 1 starts from the second key at 1 s, and b.time - a.time
  // can't be 0.
  auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  Interp interp = property == AnimatedProperty::Active ? Interp::Step : a.interp;
  float u = (time - a.time) / (b.time - a.time);  // a.time <= time < b.time
  switch (interp) {
    case Interp::Step:
      return a.value;
    case Interp::Smooth:
      // At u = 0.25 this gives 0.0625 * 2.5 = 0.156, behind the straight line at first and level
      // with it at 0.5.
      u = u * u * (3 - 2 * u);
      break;
    case Interp::Linear:
      break;
  }
  return Lerp(a.value, b.value, u);
}

void CheckClip(const AnimationClip& clip) {
  // Written as a negated comparison so that a NaN length fails too.
  if (!(clip.length >= 0)) Fail(clip, "the length must be 0 or more seconds");
  for (const AnimationTrack& track : clip.tracks) {
    std::string what = "track '" + track.path + "' " + std::string(PropertyName(track.property)) +
                       track.material_property + ": ";
    if (track.keys.empty()) Fail(clip, what + "has no keys");
    if (track.property == AnimatedProperty::MaterialFloat && track.material_property.empty())
      Fail(clip, what + "names no material property");
    // Equal times pass: two keys at one time make a jump.
    for (size_t i = 1; i < track.keys.size(); ++i)
      if (track.keys[i].time < track.keys[i - 1].time) Fail(clip, what + "keys are out of time order");
  }
  for (size_t i = 0; i < clip.events.size(); ++i) {
    const ClipEvent& e = clip.events[i];
    if (e.method.empty()) Fail(clip, "an event names no method");
    if (e.time < 0 || e.time > clip.length)
      Fail(clip, "event " + e.method + " is outside the clip (0 to " + std::to_string(clip.length) + " s)");
    if (i > 0 && e.time < clip.events[i - 1].time) Fail(clip, "events are out of time order");
  }
}

}  // namespace eng
