// Writing the pet's clips in the rig's own terms: keys per part, offsets in frame pixels from the part's
// rest place, turns in degrees, and the events the clip sends to the pet.
//
//   Clip(rig, "Head1", 0.8)
//       .Keys("Head", Move::Height, {{0, 1}, {0.1, 0.88}, {0.35, 1.04}, {0.6, 1}})
//       .Mouth({{0, "Open"}, {0.5, "Smile"}})
//       .Event(0.05, "PlayFxCharacter", 0)
//       .Build();
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/pet/pet_rig.h"
#include "engine/animation/animation_clip.h"

namespace content::pet {

// What keys move on a part.
enum class Move : uint8_t {
  X,       // offset from the rest place, frame pixels to the right
  Y,       // offset from the rest place, frame pixels up
  Turn,    // degrees, counter-clockwise on screen
  Size,    // scale on both axes (1: rest)
  Width,   // scale along x
  Height,  // scale along y
  Show,    // 1 shown, 0 hidden
  Alpha,   // 0..1, multiplies the picture
};

struct Key {
  float t;  // seconds
  float v;
  eng::Interp interp = eng::Interp::Smooth;  // the curve to the next key
};
using Keys = std::vector<Key>;

// The mouth shapes, by the part's name without "Mouth".
inline constexpr const char* kMouths[] = {"Smile", "Open", "Wide", "Chew", "Sad", "Yawn", "Sleep"};

class Clip {
 public:
  Clip(const Rig& rig, std::string name, float length, bool loop = false);

  Clip& Keys(const std::string& part, Move move, pet::Keys keys);
  // The same keys on the left part and, mirrored (turns and x offsets negated), on the right one.
  Clip& Pair(const std::string& left, const std::string& right, Move move, const pet::Keys& keys);
  // One mouth shape at a time from each time on ("Smile", "Open", ...); the teeth show in an open mouth.
  Clip& Mouth(std::initializer_list<std::pair<float, const char*>> shapes);
  // Both lids closed to `closed` (0 open, 1 shut) over time; keys as for Keys.
  Clip& Lids(const pet::Keys& closed);
  // Quick blinks at the given times; between them the lids rest at `base` (0 open, 0.5 drowsy).
  Clip& Blinks(std::initializer_list<float> times, float base = 0);
  // Both irises (and their pupils) looking: x and y offsets in frame pixels at each time.
  Clip& Look(std::initializer_list<std::pair<float, eng::Vec2>> at);
  // Breathing: the body grows taller and a little thinner `cycles` times over the clip.
  Clip& Breathe(float depth, int cycles);
  Clip& Event(float t, std::string method, eng::MessageArg arg = {});

  float Length() const { return clip_.length; }
  std::shared_ptr<eng::AnimationClip> Build();

 private:
  const Rig& rig_;
  eng::AnimationClip clip_;
};

// A clip that moves nothing: its state leaves the pose to the layers below.
std::shared_ptr<eng::AnimationClip> Nothing(const Rig& rig, std::string name);

// A swing back and forth: `cycles` full swings over `length` seconds between base - amp and base + amp,
// starting at base + amp (a negative amp starts on the other side). Ends where it starts, so it loops.
Keys Swing(float length, int cycles, float amp, float base = 0);
// A one-off wiggle: rest at `base` until `from`, `cycles` swings of `amp` either side, rest again at `to`.
Keys Wiggle(float from, float to, int cycles, float amp, float base = 0);

}  // namespace content::pet
