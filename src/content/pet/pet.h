// The pet, as the house scene holds it: its cut-out rig (assets/art/pet/rig.json), its five looks
// ("meshes") with their materials, its state machines and clips, voice, touch zones and effects.
//
// Object tree under the root given to BuildPet (the object that carries CharacterControll, the Animator
// and CharacterAudio, and that the poses place, its origin at the pet's feet):
//   Root/Body/Head/...   one object per rig part, its origin at the part's pivot (its joint)
//   Head, LegL, LegR (under their parts) and Stomach (under Body): the touch zones
//   Head/HatPoint, Head/GlassesPoint: where the wardrobe puts hats and glasses
//   Head/EatColl, Head/EatColl2: the mouth, for the kitchen's food
//   Root/Hearts, Root/DizzyStars, Root/Sparkle, Root/Pillows: the effects; Voice: three audio sources
// The rig's local space has 100 frame pixels per unit (y up); the poses scale it into the rooms.
// Sorting orders follow the rig's order, two apart, within the pet's band 0..79 (content/layout.h);
// pieces worn at the attach points should take 77..79 to sit over the head.
#pragma once

#include <memory>

#include "character/character_room_scriptable.h"
#include "engine/engine.h"

namespace content {

// Builds the pet under `root` (also usable as a template's build).
void BuildPet(eng::GameObject& root);

// The pose table: 0 living room, 1 kitchen, 2 bathroom, 3 bedroom (standing about 620 screen pixels
// tall, feet near (540, 1500) of the room frame), 4 teeth and toilet, 5 bath (centred, larger), 6 the
// living room's (the playground places the pet itself), 7 out of sight, 8 wardrobe (before the mirror).
std::shared_ptr<CharacterRoomScriptable> PetPoses();

}  // namespace content
