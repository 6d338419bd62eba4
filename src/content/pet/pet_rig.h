// The pet's cut-out rig as assets/art/pet/rig.json describes it: one shared 1000 x 1200 frame (pixels,
// y down); each part's SVG viewBox is its rectangle in that frame and `pivot` its joint.
//
// In the game each part is an object whose origin is its pivot, so it turns about its joint; the rig's
// local space has RoomFrame::kPixelsPerUnit frame pixels per unit (y up), the scale the wardrobe's worn
// pieces are drawn at.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace content::pet {

inline constexpr float kPixelsPerUnit = 100;  // frame pixels per local unit of the rig

struct RigPart {
  std::string name;
  std::string file;    // under assets/art/; empty for points (root, attach points)
  std::string parent;  // empty for the root
  std::string group;   // "eye", "lid", "brow", "mouth", "teeth", "sleep", "attach" or empty
  std::string tint;    // "fur", "eye" or empty
  eng::Vec2 pivot;     // frame pixels
};

struct RigOverlay {
  std::string name;  // "BodyDirt", "HeadIce", ...
  std::string file;
  std::string on;  // the part it covers (same rectangle)
};

struct Rig {
  std::vector<RigPart> parts;  // in drawing order, back to front
  std::vector<RigOverlay> overlays;

  const RigPart& Part(const std::string& name) const;  // fails loudly for an unknown part
  const RigOverlay& Overlay(const std::string& name) const;
  // The part the object of `name` hangs under in the game. The teeth's stain and the leaves hang under
  // the teeth (not the head, as in the file) so they show only when the mouth is open.
  const std::string& ObjectParent(const std::string& name) const;
  // The animator's path of a part from the pet's object: "Root/Body/Head/EarL".
  std::string PathOf(const std::string& name) const;
  // The part's rest position under its object parent, local units.
  eng::Vec3 RestPosition(const std::string& name) const;
  int DrawOrder(const std::string& name) const;  // its place in the file, from 0
};

// Reads assets/art/pet/rig.json; a missing or broken file fails loudly (the pet cannot be built).
Rig LoadRig(const eng::Engine& engine);

}  // namespace content::pet
