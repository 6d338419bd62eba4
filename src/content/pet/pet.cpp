/*
 * Assembles the pet under a root object from the rig's description. BuildPet makes the objects and
 * their sprite renderers first, because the later steps find their parts by name in the resulting
 * `Built` maps. The drawing parts share five materials, so one change of colour or strength
 * reaches the whole look. Voice, touch zones, mouth triggers, state machines and effects are then
 * hung on the same tree and handed to CharacterControll through its fields, several of which are
 * lists whose order matters. PetPoses separately works out where the root goes so that the soles
 * stand on a given point of the room frame.
 */
#include "content/pet/pet.h"

#include <map>
#include <string>

#include "character/character_audio.h"
#include "character/character_controll.h"
#include "character/punch_control.h"
#include "content/layout.h"
#include "content/pet/pet_effects.h"
#include "content/pet/pet_machines.h"
#include "content/pet/pet_rig.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/input/touch_zone.h"
#include "engine/physics/collider_3d.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"

namespace content {
namespace {

using pet::kPixelsPerUnit;
using pet::Rig;
using pet::RigPart;

const eng::Color kFurColour = eng::Color::Hex(0xF6A25B);  // apricot
// Property names tie a material to the renderers that read it: SetUpLooks stores the fur colour
// under this name and Draw gives the same name to the fur parts as their tint.
const std::string kFurTint = "_FurColor";
const std::string kEyeTint = "_EyeColor";
const std::string kOverlayTexture = "Texture2D_IceDirty";
// One name serves the fur overlay and the teeth stain. The values stay independent because body,
// head and teeth have separate materials.
const std::string kOverlayStrength = "Vector1_FaceIceDirty";
const std::string kStainTexture = "Texture2D_Stain";
constexpr int kVoices = 3;

// Poses: the pet stands about 620 screen pixels (3.5 world units) tall in the rooms.
constexpr float kRigHeight = 10.75f;      // local units from the ears' tips (y 96) to the soles (y 1171)
// (1171 - 1150) / 100 = 0.21; PetPoses takes it off so that the soles, and not the root, meet the
// floor.
constexpr float kSolesBelowRoot = 0.21f;  // local units: the soles are below the rig's root (y 1150)
constexpr float kRoomScale = 3.5f / kRigHeight;

// The five looks, each a material shared by the parts that belong to it.
struct Looks {
  // Body and head have the same colour but separate materials, since their overlay pictures
  // differ: OverlaySets supplies a body picture and a head picture for a set.
  std::shared_ptr<eng::Material> body = std::make_shared<eng::Material>();
  std::shared_ptr<eng::Material> head = std::make_shared<eng::Material>();
  std::shared_ptr<eng::Material> iris_left = std::make_shared<eng::Material>();
  std::shared_ptr<eng::Material> iris_right = std::make_shared<eng::Material>();
  std::shared_ptr<eng::Material> teeth = std::make_shared<eng::Material>();
};

// Lookup by part name, filled by BuildRig. `objects` also holds parents that MakeObject created on
// the way; `renderers` has entries just for parts with a picture, so `at` throws for a part
// without one.
struct Built {
  std::map<std::string, eng::GameObject*> objects;
  std::map<std::string, eng::SpriteRenderer*> renderers;
};

// Climbs from the part itself, so "Head" counts as under the head. The climb ends at an empty
// parent name, which means the rig's parent links must not form a loop.
bool UnderHead(const Rig& rig, const std::string& name) {
  for (std::string p = name; !p.empty(); p = rig.Part(p).parent)
    if (p == "Head") return true;
  return false;
}

// Names are tested before the tint, so irises and teeth get their own looks whatever tint they
// carry. A part that matches nothing gets no material and stays out of the shared looks.
std::shared_ptr<eng::Material> MaterialFor(const Rig& rig, const RigPart& part, const Looks& looks) {
  if (part.name == "IrisL") return looks.iris_left;
  if (part.name == "IrisR") return looks.iris_right;
  // The stain shares the teeth's material, so the strength set on that one material governs it.
  if (part.name == "Teeth" || part.name == "TeethStain") return looks.teeth;
  if (part.tint == "fur") return UnderHead(rig, part.name) ? looks.head : looks.body;
  return nullptr;
}

// The sprite pivot (0..1 from the picture's bottom-left) that puts the frame point at the origin.
eng::Vec2 PivotOf(const eng::Sprite& picture, eng::Vec2 frame_point) {
  // An empty picture would divide by zero below; the centre is used instead.
  if (picture.size.x <= 0 || picture.size.y <= 0) return {0.5f, 0.5f};
  // Frame y runs down while pivot y runs up, so y is measured from the bottom edge. For example, a
  // picture at (400, 100) of size 200 x 300 with the frame point (500, 340) gives x = 100 / 200 =
  // 0.5 and y = (100 + 300 - 340) / 300 = 0.2.
  return {(frame_point.x - picture.origin.x) / picture.size.x,
          (picture.origin.y + picture.size.y - frame_point.y) / picture.size.y};
}

// Creates the parent first by recursion, so the rig may list parts in an order where a child
// precedes its parent.
eng::GameObject* MakeObject(eng::GameObject& root, const Rig& rig, const std::string& name, Built& built) {
  // A part may already exist because one of its children asked for it; returning it keeps a single
  // object per name.
  if (auto it = built.objects.find(name); it != built.objects.end()) return it->second;
  const std::string& parent = rig.ObjectParent(name);
  eng::GameObject* above = parent.empty() ? &root : MakeObject(root, rig, parent, built);
  eng::GameObject* o = root.GetEngine().CreateObject(name, above);
  o->SetLocalPosition(rig.RestPosition(name));
  built.objects[name] = o;
  return o;
}

// Gives a part its picture, placed so that the part's joint falls on the object's origin; turning
// the object then turns the picture about that joint.
void Draw(eng::GameObject& o, const Rig& rig, const RigPart& part, const Looks& looks, Built& built) {
  eng::Engine& e = o.GetEngine();
  eng::Sprite picture = e.Render().LoadSprite("art/" + part.file);
  auto* r = o.Add<eng::SpriteRenderer>();
  r->pivot = PivotOf(picture, part.pivot);
  r->pixels_per_unit = kPixelsPerUnit;
  // Doubling leaves a free order between neighbours: draw order 5 becomes kOrderPet + 10 and 6
  // becomes kOrderPet + 12.
  r->sorting_order = kOrderPet + 2 * rig.DrawOrder(part.name);
  r->material = MaterialFor(rig, part, looks);
  if (part.tint == "fur") r->tint_property = kFurTint;
  if (part.tint == "eye") r->tint_property = kEyeTint;
  if (part.name == "TeethStain") {
    // Drawn only through the teeth's material: the stain fades with its strength.
    r->size = picture.size / kPixelsPerUnit;
    looks.teeth->SetTexture(kStainTexture, picture);
    r->overlays = {{kStainTexture, kOverlayStrength, ""}};
  } else {
    // Zone later reads the picture back from this field to size the touch areas, so a part used
    // for a zone has to take this branch.
    r->sprite = picture;
  }
  // The body's list has a wardrobe entry that the head's lacks. The dirt entry names the strength
  // property that SetUpLooks starts at 0.
  if (part.name == "Body")
    r->overlays = {
        {"Texture2D_Fur", "", ""}, {"Texture2D_Wardrobe", "", ""}, {kOverlayTexture, kOverlayStrength, ""}};
  if (part.name == "Head") r->overlays = {{"Texture2D_Fur", "", ""}, {kOverlayTexture, kOverlayStrength, ""}};
  built.renderers[part.name] = r;
}

// What shows when the pet is at rest: one mouth (the first), no lids, teeth, leaves or Zzz.
bool ShownAtRest(const RigPart& part) {
  // The other mouths start hidden, so that a clip which shows a different one has just the smile
  // to switch off.
  if (part.group == "mouth") return part.name == "MouthSmile";
  if (part.group == "lid" || part.group == "sleep") return false;
  return part.name != "Teeth" && part.name.rfind("Leaf", 0) != 0;
}

// Works in two passes: the whole tree is built and drawn first, then visibility is set on the
// finished objects. A part without a file still becomes an object, useful as a joint or an attach
// point.
Built BuildRig(eng::GameObject& root, const Rig& rig, const Looks& looks) {
  Built built;
  for (const RigPart& part : rig.parts) {
    eng::GameObject* o = MakeObject(root, rig, part.name, built);
    if (!part.file.empty()) Draw(*o, rig, part, looks, built);
    if (part.name.rfind("Leaf", 0) == 0) o->SetTag("Finish");  // the teeth vacuum picks these up
  }
  for (const RigPart& part : rig.parts) built.objects[part.name]->SetActive(ShownAtRest(part));
  return built;
}

// The looks are passed as const, yet the materials behind the shared pointers are changed here,
// and the renderers see the change. Strength 0 starts the pet without dirt, ice or stained teeth.
void SetUpLooks(const Looks& looks) {
  for (const auto& fur : {looks.body, looks.head}) {
    fur->SetColor(kFurTint, kFurColour);
    fur->SetFloat(kOverlayStrength, 0);
  }
  // The irises' "_Hue" and "_EyeColor" come from the pet itself at its activation (the saved eye hue).
  looks.teeth->SetFloat(kOverlayStrength, 0);
}

// A touch zone over a part's picture (or the share of it given by `fill` and `drop`, fractions of its
// size): an ellipse, in front of the pet's drawing.
eng::GameObject* Zone(const Built& built, const Rig& rig, const std::string& part, const char* name,
                      eng::Vec2 fill, float drop, int order) {
  // The zone becomes a child of the part, so it follows the part's animation. The part needs an
  // entry in both maps, or `at` throws.
  eng::GameObject* on = built.objects.at(part);
  eng::Sprite picture = built.renderers.at(part)->sprite;
  eng::GameObject* zone = on->GetEngine().CreateObject(name, on);
  auto* touch = zone->Add<eng::TouchZone>();
  // Still in frame pixels with y down, so a positive `drop` lowers the centre: 0.05 of a picture
  // 400 pixels high moves it down by 20.
  eng::Vec2 centre = picture.origin + picture.size * 0.5f + eng::Vec2{0, drop * picture.size.y};
  eng::Vec2 from_pivot = centre - rig.Part(part).pivot;
  // The offset is counted from the joint, since that is the object's origin, and y changes sign:
  // 50 pixels below the pivot becomes -0.5 units.
  touch->offset = {from_pivot.x / kPixelsPerUnit, -from_pivot.y / kPixelsPerUnit};
  touch->size = {picture.size.x * fill.x / kPixelsPerUnit, picture.size.y * fill.y / kPixelsPerUnit};
  touch->ellipse = true;
  touch->sorting_order = order;
  // The zone's own name is passed on, not the part's: the zone on "Body" reports "Stomach".
  zone->Add<PunchControl>()->What = name;
  return zone;
}

std::vector<eng::ObjectRef> BuildZones(const Built& built, const Rig& rig) {
  // The zones overlap, so their orders rank them: head first, then the legs, then the stomach. All
  // lie at the upper end of the pet's band, in front of its parts.
  const int top = kOrderPet + 79;
  return {Zone(built, rig, "Head", "Head", {1, 1}, 0, top),
          Zone(built, rig, "LegL", "LegL", {1, 1}, 0, top - 1),
          Zone(built, rig, "LegR", "LegR", {1, 1}, 0, top - 1),
          Zone(built, rig, "Body", "Stomach", {0.62f, 0.72f}, 0.05f, top - 2)};
}

// The mouth's triggers that food dragged in the kitchen meets: about 60 screen pixels around the mouth.
constexpr float kMouthTriggerRadius = 1;  // the rig's local units: 100 pixels of its frame

// Both triggers sit at the same spot, the smile's pivot relative to the head's pivot, and hang
// from the head so that they move with it. They are triggers, so they report contact without
// pushing.
void BuildMouthPoints(const Built& built, const Rig& rig) {
  eng::GameObject* head = built.objects.at("Head");
  const eng::Vec2 mouth = rig.Part("MouthSmile").pivot - rig.Part("Head").pivot;
  for (const char* name : {"EatColl", "EatColl2"}) {
    eng::GameObject* point = head->GetEngine().CreateObject(name, head);
    point->SetLocalPosition({mouth.x / kPixelsPerUnit, -mouth.y / kPixelsPerUnit, 0});
    auto* trigger = point->Add<eng::SphereCollider3D>();
    trigger->is_trigger = true;
    trigger->radius = kMouthTriggerRadius;
  }
}

// Puts the voice component on the root and its audio sources together on one child, routed to the
// "Voice" group. The sound libraries are loaded by the field's name with "Pet." in front, so a
// renamed library must be changed here too.
CharacterAudio* BuildVoice(eng::GameObject& root) {
  eng::Engine& e = root.GetEngine();
  auto* voice = root.Add<CharacterAudio>();
  eng::GameObject* sources = e.CreateObject("Voice", &root);
  for (int i = 0; i < kVoices; ++i) {
    auto* source = sources->Add<eng::AudioSource>();
    source->output = &e.Audio().Group("Voice");
    voice->AudioSrc.push_back(source);
  }
  auto library = [&e](const char* name) { return AudioScriptable::Load(e, std::string("Pet.") + name); };
  voice->GlobalSounds = library("GlobalSounds");
  voice->Birthday = library("Birthday");
  voice->FxCharacter = library("FxCharacter");
  voice->KitchenCharacter = library("KitchenCharacter");
  voice->WcIddleCharacter = library("WcIddleCharacter");
  voice->Normal = library("Normal");
  voice->Wardrobe = library("Wardrobe");
  voice->Shower = library("Shower");
  voice->Eat = library("Eat");
  voice->Sleepy = library("Sleepy");
  voice->Sleep = library("Sleep");
  voice->WcGo = library("WcGo");
  voice->RandomSound = library("RandomSound");
  return voice;
}

// The position in the list selects the look: 0 plain, 1 birthday, 2 dirt, 3 ice. Within a set the
// body comes before the head, the same order as the first two entries of the pet's Meshes.
std::vector<TextureSet> OverlaySets(eng::Engine& e, const Rig& rig) {
  auto pair = [&](const char* body, const char* head) {
    return TextureSet{{e.Render().LoadSprite("art/" + rig.Overlay(body).file),
                       e.Render().LoadSprite("art/" + rig.Overlay(head).file)}};
  };
  return {TextureSet{}, pair("BodyBirthday", "HeadBirthday"), pair("BodyDirt", "HeadDirt"),
          pair("BodyIce", "HeadIce")};
}

}  // namespace

void BuildPet(eng::GameObject& root) {
  eng::Engine& e = root.GetEngine();
  const Rig rig = pet::LoadRig(e);
  Looks looks;
  SetUpLooks(looks);
  Built built = BuildRig(root, rig, looks);
  // The first part listed is taken as the rig's root and the effects hang from it, so the rig must
  // have at least one part and its root must stay first.
  eng::GameObject& rig_root = *built.objects.at(rig.parts.front().name);

  auto* anim = root.Add<eng::Animator>();
  BuildVoice(root);
  auto* pet = root.Add<CharacterControll>();
  pet->Anim = anim;
  // Machines are found by position, so the null entry must stay: it keeps the playground at index
  // 6 and the intro at index 7.
  pet->AnimControllers = {pet::HouseMachine(rig),      pet::TeethMachine(rig),    pet::BathMachine(rig),
                          pet::WardrobeMachine(rig),   pet::BirthdayMachine(rig), nullptr,
                          pet::PlaygroundMachine(rig), pet::IntroMachine(rig)};
  pet->CharCollection = PetPoses();
  // One renderer stands for each of the five looks. Other parts with the same material, such as
  // the stain, need no entry.
  for (const char* mesh : {"Body", "Head", "IrisL", "IrisR", "Teeth"})
    pet->Meshes.push_back(built.renderers.at(mesh));
  pet->TexSet = OverlaySets(e, rig);
  // Zones, like the mouth points below, read the finished rig, so they come after BuildRig.
  pet->Colliders = BuildZones(built, rig);
  for (const RigPart& part : rig.parts)
    if (part.name.rfind("Leaf", 0) == 0) pet->Leafs.push_back(built.objects.at(part.name));
  // Keeps the order that BuildParticles returns: hearts, stars, sparkle.
  for (eng::GameObject* effect : pet::BuildParticles(rig_root)) pet->ListOfParticles.push_back(effect);
  pet->Pillows = pet::BuildPillows(rig_root);
  BuildMouthPoints(built, rig);
}

std::shared_ptr<CharacterRoomScriptable> PetPoses() {
  // Where the root (the rig's feet point) goes so that the soles stand at frame point (x, y).
  auto standing = [](const char* label, float x, float soles_y, float size) {
    // At size 1 this is 3.5 / 10.75, about 0.326; at 1.6 the pet stands 5.6 world units tall.
    const float scale = kRoomScale * size;
    // Frame y runs down, so the root lies at a smaller y than the soles. The gap grows with the
    // scale, which is why it is worked out per pose: about 0.068 world units at size 1 and 0.109
    // at 1.6.
    const float root_y = soles_y - kSolesBelowRoot * scale / kWorldPerPixel;
    return RoomCurrect{RoomPoint(x, root_y), {}, {scale, scale, scale}, label};
  };
  auto poses = std::make_shared<CharacterRoomScriptable>();
  // Poses are identified by their position, and the labels merely describe them, so a new pose
  // belongs at the end. "Out of sight" is an ordinary pose with its soles far below the room
  // frame.
  poses->Rooms = {
      standing("living room", 540, 1500, 1),
      standing("kitchen", 540, 1500, 1),
      standing("bathroom", 540, 1500, 1),
      standing("bedroom", 540, 1500, 1),
      standing("teeth and toilet", 540, 1460, 1.6f),
      standing("bath", 540, 1400, 1.4f),
      standing("playground (the rides place the pet)", 540, 1500, 1),
      standing("out of sight", 540, 9000, 1),
      standing("wardrobe, before the mirror", 540, 1420, 1.25f),
  };
  return poses;
}

}  // namespace content
