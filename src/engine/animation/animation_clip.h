// Animation clips: keyframed tracks that move properties of an object and its descendants, and events
// that call methods by name at given times. Clips are plain data, shared by every controller using them.
//
// Interpolation between a key and the next one is the first key's `interp`:
//   Step    holds the key's value until the next key
//   Linear  a straight line
//   Smooth  a cubic ease in and out (3u^2 - 2u^3 over the segment): the motion rests at both keys and
//           never overshoots them
// Before the first key a track holds the first value, after the last key the last value. `Active`
// tracks are always stepped.
//
// Every field of these structs has a default, so designated initializers may leave any of them out.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace eng {

enum class Interp : uint8_t { Step, Linear, Smooth };

// What a track moves on the object at its path.
enum class AnimatedProperty : uint8_t {
  PositionX,  // local position, world (or canvas) units
  PositionY,
  PositionZ,
  RotationX,  // local rotation, degrees (z turns counter-clockwise on screen)
  RotationY,
  RotationZ,
  Scale,   // all three axes of the local scale at once (an axis track refines it)
  ScaleX,  // local scale
  ScaleY,
  ScaleZ,
  Active,  // the object's own active flag: on from 0.5 up
  ColorR,  // the colour of the object's SpriteRenderer, or else of its Image or Text; 0..1
  ColorG,
  ColorB,
  ColorA,
  GroupAlpha,     // the alpha of the object's CanvasGroup
  MaterialFloat,  // a float of the material of the object's SpriteRenderer (see material_property)
};

// The names of the JSON assets: "position.x", "rotation.z", "scale.y", "scale", "active", "color.a",
// "group.alpha"; a material float is "mat:<Property>" (not in this table).
std::string_view PropertyName(AnimatedProperty property);
std::optional<AnimatedProperty> PropertyFromName(std::string_view name);

struct Keyframe {
  float time = 0;  // seconds from the clip's start
  float value = 0;
  Interp interp = Interp::Linear;  // the curve from this key to the next
};

struct AnimationTrack {
  std::string path{};  // "" for the animator's own object, else child names from it: "Body/Head/EyeL"
  AnimatedProperty property = AnimatedProperty::PositionX;
  std::string material_property{};  // the material float a MaterialFloat track moves
  std::vector<Keyframe> keys{};     // in time order, at least one

  float Evaluate(float time) const;
};

struct ClipEvent {
  float time = 0;        // seconds from the clip's start, 0 up to and including the length
  std::string method{};  // sent with GameObject::SendMessage to the animator's object
  MessageArg arg{};      // none, int, float or string
};

struct AnimationClip {
  std::string name{};
  float length = 0;  // seconds; 0 is a still pose
  bool loop = false;
  std::vector<AnimationTrack> tracks{};
  std::vector<ClipEvent> events{};  // in time order
};

// Throws std::invalid_argument naming the first mistake in the clip (keys or events out of order,
// an empty track, a negative length, an event outside the clip).
void CheckClip(const AnimationClip& clip);

}  // namespace eng
