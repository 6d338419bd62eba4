// The pet's looks: wardrobe textures, the eye hue, the dirt / ice / birthday overlay and the teeth.
// Each mesh is a group of rig parts sharing one material; the parts draw what the material holds.
#include <algorithm>
#include <cmath>
#include <exception>

#include "character/character_controll.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/save_store.h"
#include "engine/tween/tween.h"
#include "engine/ui/slider.h"
#include "services/change_items_scriptable.h"
#include "services/house_ports.h"
#include "services/house_rooms.h"
#include "services/instance.h"
#include "state/value_manager.h"

namespace {

using game::house_rooms::kWardrobe;

constexpr size_t kBodyMesh = 0, kHeadMesh = 1, kLeftEyeMesh = 2, kRightEyeMesh = 3, kTeethMesh = 4;
constexpr int kNeutralSet = 0, kBirthdaySet = 1, kDirtSet = 2, kIceSet = 3;
constexpr float kOverlayFull = 0.8f;  // the overlay's strength on the body
constexpr float kStainFull = 1.0f;    // the stain's strength on the teeth
constexpr double kOverlayFade = 0.3;  // seconds (scaled)
constexpr double kStainIn = 0.3;      // seconds (scaled)
constexpr double kStainOut = 2.0;     // seconds (scaled): the brushing reward follows
constexpr float kTeethMeterReward = 25;
constexpr int kBathroomMeter = 2;
constexpr int kEyesClass = game::house_rooms::kEyes;

const std::string kOverlayTexture = "Texture2D_IceDirty";
const std::string kOverlayStrength = "Vector1_FaceIceDirty";
const std::string kEyeTexture = "Texture2D_Eye";
const std::string kFurTexture = "Texture2D_Fur";
const std::string kHue = "_Hue";
const std::string kEyeColour = "_EyeColor";  // the colour the irises multiply with, made from "_Hue"
const char* kTeethScene = "Teeths";

// The eyes' own teal turned round the colour wheel by `hue` (a whole turn at 1): hue 0 is the default.
eng::Color EyeColour(float hue) {
  constexpr eng::Color kDefault = eng::Color::Hex(0x4FB3A9);
  const float max = std::max({kDefault.r, kDefault.g, kDefault.b});
  const float min = std::min({kDefault.r, kDefault.g, kDefault.b});
  const float chroma = max - min;
  float h =
      kDefault.g == max ? 2 + (kDefault.b - kDefault.r) / chroma : 4 + (kDefault.r - kDefault.g) / chroma;
  h = std::fmod(h + hue * 6, 6.0f);
  if (h < 0) h += 6;
  const float x = chroma * (1 - std::fabs(std::fmod(h, 2.0f) - 1));
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(h)) {
    case 0:
      r = chroma, g = x;
      break;
    case 1:
      r = x, g = chroma;
      break;
    case 2:
      g = chroma, b = x;
      break;
    case 3:
      g = x, b = chroma;
      break;
    case 4:
      r = x, b = chroma;
      break;
    default:
      r = chroma, b = x;
      break;
  }
  return {r + min, g + min, b + min, 1};
}

// The eyes item selected in the wardrobe, or none (also when the catalog lacks its eyes class).
Item* SelectedEyes() {
  RoomPort* rooms = RoomPort::slot.get();
  if (!rooms || rooms->RoomList().size() <= kWardrobe) return nullptr;
  const std::shared_ptr<ChangeItemsScriptable>& catalog = rooms->RoomList()[kWardrobe].Assets;
  if (!catalog || catalog->Classes.size() <= kEyesClass) return nullptr;
  std::vector<Item>& items = catalog->Classes[kEyesClass].Items;
  try {
    int selected = ChangeItemsScriptable::Selected(kWardrobe, kEyesClass);
    return selected >= 0 && selected < static_cast<int>(items.size()) ? &items[selected] : nullptr;
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace

eng::SpriteRenderer* CharacterControll::MeshAt(size_t mesh) const {
  return mesh < Meshes.size() ? Meshes[mesh].get() : nullptr;
}

std::shared_ptr<eng::Material> CharacterControll::MaterialOf(size_t mesh) const {
  eng::SpriteRenderer* renderer = MeshAt(mesh);
  return renderer ? renderer->material : nullptr;
}

// Items that come with a second picture (the right iris, the head's fur pattern) show it on the second
// mesh; with one picture both meshes show it.
void CharacterControll::SetTex(const std::string& what, eng::Sprite Tex, eng::Sprite Tex2) {
  const eng::Sprite second = Tex2 ? Tex2 : Tex;
  if (what == "eyes") {
    for (size_t mesh : {kLeftEyeMesh, kRightEyeMesh}) {
      const eng::Sprite picture = mesh == kLeftEyeMesh ? Tex : second;
      if (std::shared_ptr<eng::Material> m = MaterialOf(mesh)) m->SetTexture(kEyeTexture, picture);
      // The iris picture is drawn tinted by the eye colour; without a picture of its own the rig's shows.
      if (eng::SpriteRenderer* iris = MeshAt(mesh))
        iris->sprite = picture ? picture : rig_irises_[mesh - kLeftEyeMesh];
    }
    return;
  }
  if (what == kFurTexture) {
    if (std::shared_ptr<eng::Material> m = MaterialOf(kBodyMesh)) m->SetTexture(what, Tex);
    if (std::shared_ptr<eng::Material> m = MaterialOf(kHeadMesh)) m->SetTexture(what, second);
    return;
  }
  if (std::shared_ptr<eng::Material> m = MaterialOf(kBodyMesh)) m->SetTexture(what, Tex);
}

void CharacterControll::SetHue(float vol) {
  HueIt(vol);
}

void CharacterControll::HueIt(float i) {
  for (size_t mesh : {kLeftEyeMesh, kRightEyeMesh})
    if (std::shared_ptr<eng::Material> m = MaterialOf(mesh)) {
      m->SetFloat(kHue, i);
      m->SetColor(kEyeColour, EyeColour(i));
    }
  if (!CanHue) return;
  if (Item* eyes = SelectedEyes(); eyes && !eyes->Hue.empty()) eyes->Hue[0] = i;
}

void CharacterControll::SetHueSlider(float value) {
  eng::GameObject* slider_object = EyeHueSlider.get();
  if (auto* slider = slider_object ? slider_object->Get<eng::Slider>() : nullptr)
    slider->SetValueWithoutNotify(value);
}

void CharacterControll::LoadHue() {
  Item* eyes = SelectedEyes();
  if (eyes && !eyes->Hue.empty()) {
    SetHueSlider(eyes->Hue[0]);
    HueIt(eyes->Hue[0]);
    return;
  }
  CanHue = false;
  HueIt(0);
  SetHueSlider(0);
}

void CharacterControll::Set3Tex(int i, bool z) {
  if (i < 0 || i >= static_cast<int>(TexSet.size())) return;
  std::shared_ptr<eng::Material> body = MaterialOf(kBodyMesh), head = MaterialOf(kHeadMesh);
  if (body) body->SetTexture(kOverlayTexture, TexSet[i].TexSet[0]);
  if (head) head->SetTexture(kOverlayTexture, TexSet[i].TexSet[1]);
  auto write = [body, head](float v) {
    if (body) body->SetFloat(kOverlayStrength, v);
    if (head) head->SetFloat(kOverlayStrength, v);
  };
  eng::TweenManager& tweens = GetEngine().Tweens();
  tweens.Kill(overlay_fade_);
  if (z) {
    write(0);
    overlay_fade_ = tweens.Value(&Object(), 0, kOverlayFull, kOverlayFade, write).Id();
    return;
  }
  eng::Sprite neutral = TexSet.empty() ? eng::Sprite{} : TexSet[kNeutralSet].TexSet[0];
  overlay_fade_ = tweens.Value(&Object(), kOverlayFull, 0, kOverlayFade, write)
                      .OnComplete([body, neutral] {
                        if (body) body->SetTexture(kOverlayTexture, neutral);
                      })
                      .Id();
}

void CharacterControll::BirthdayTex(int i) {
  Set3Tex(kBirthdaySet, i == 0);
}

void CharacterControll::DirtyTex(int i) {
  if (i == 0) {
    Set3Tex(kDirtSet, true);
    return;
  }
  if (ValueManager* values = ValueManager::instance.get()) values->SetDirty(false);
  Set3Tex(kDirtSet, false);
}

void CharacterControll::IceTex(int i) {
  if (i != 0) {
    Set3Tex(kIceSet, false);
    return;
  }
  // The cold-shower clip loops while the pet stands frozen: freezing again would restart the 5 s
  // thaw for ever, so an already frozen pet stays as it is.
  if (ValueManager::IsFreezed) return;
  ValueManager::IsFreezed = true;
  ShowerPort::DeleteFrozen(1);
  Set3Tex(kIceSet, true);
}

void CharacterControll::EdLeafs(bool i) {
  for (const eng::ObjectRef& leaf : Leafs) game::SetActive(leaf, i);
  IsDirtyTeeths = i;
  SetDirtyTeeths(i);
  eng::SaveStore& saves = GetEngine().Saves();
  if (!i && saves.Load("IsDirtyTeeths", 0) == 1 && GetEngine().IsSceneLoaded(kTeethScene))
    PlayAnim("TeethReaction", 0.02f, 0, 0);
  saves.Save("IsDirtyTeeths", i ? 1 : 0);
}

void CharacterControll::SetDirtyTeeths(bool i) {
  std::shared_ptr<eng::Material> teeth = MaterialOf(kTeethMesh);
  eng::TweenManager& tweens = GetEngine().Tweens();
  tweens.Kill(stain_fade_);
  if (i) {
    if (teeth) teeth->SetFloat(kOverlayStrength, 0);
    stain_fade_ = tweens
                      .Value(&Object(), 0, kStainFull, kStainIn,
                             [teeth](float v) {
                               if (teeth) teeth->SetFloat(kOverlayStrength, v);
                               IsDirtyTeeth2 = true;
                             })
                      .Id();
    return;
  }
  const float from = teeth ? teeth->GetFloat(kOverlayStrength) : 0;
  stain_fade_ = tweens
                    .Value(&Object(), from, 0, kStainOut,
                           [teeth](float v) {
                             if (teeth) teeth->SetFloat(kOverlayStrength, v);
                           })
                    .OnComplete([this] { CollectCoinTeeths(0); })
                    .Id();
}

bool CharacterControll::CheckIsThereLeafs() const {
  for (const eng::ObjectRef& leaf : Leafs)
    if (eng::GameObject* l = leaf.get(); l && l->ActiveSelf()) return true;
  return false;
}

void CharacterControll::CollectCoinTeeths(int i) {
  if (!GetEngine().IsSceneLoaded(kTeethScene)) return;
  bool& due = i == 0 ? IsDirtyTeeth2 : IsDirtyTeeths;
  if (!due) return;
  TeethPort::CreatePrefabPart();
  if (ValueManager* values = ValueManager::instance.get())
    values->AddToRoomx(kTeethMeterReward, kBathroomMeter);
  due = false;
}
