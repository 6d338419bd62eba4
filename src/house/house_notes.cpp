/*
 * Builds floating notes as temporary objects under the HouseNotes object and lets tweens move,
 * fade and remove them. Code elsewhere goes through the free functions in game, which find the
 * component through the shared instance and skip the note when there is none. Refuse turns a
 * reason key into text and has it placed near the object, while RaiseMeter changes a meter and
 * reports the measured rise. Both paths meet in Show, which keeps the note on screen and owns its
 * whole life.
 */
#include "house/house_notes.h"

#include <cmath>
#include <map>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/statics.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "localization/text_manager.h"
#include "services/instance.h"
#include "services/screen_helpers.h"
#include "services/sound_manager.h"
#include "state/value_manager.h"

eng::Ref<HouseNotes> HouseNotes::instance;

namespace {
eng::StaticReset reset{[] { HouseNotes::instance = {}; }};

constexpr eng::Vec2 kNoteSize{620, 90};             // canvas units
constexpr float kAboveObject = 110;                 // canvas units between an object's centre and its note
constexpr eng::Vec3 kRefusalPunch{1.12f, 0.9f, 1};  // a "no" shake of the refused object
constexpr double kRefusalPunchSeconds = 0.35;
}  // namespace

void HouseNotes::OnCreate() {
  game::RegisterOrRemoveObject(instance, this);
}

void HouseNotes::Show(eng::Vec3 canvas_point, const std::string& text, eng::Color color,
                      const std::string& name) {
  eng::Engine& e = GetEngine();
  // Kept inside the reference screen, so a note by the edge is read whole.
  const float half_w = eng::Renderer::kCanvasWidth / 2 - kNoteSize.x / 2;
  // The upper limit is lowered by Rise so that the end of the climb is still on screen: the centre
  // stops at most 90 units below the top edge, and half the note's height is 45. Rise must not
  // exceed twice half_h, or the clamp's bounds would cross.
  const float half_h = eng::Renderer::kCanvasHeight / 2 - kNoteSize.y;
  canvas_point.x = std::clamp(canvas_point.x, -half_w, half_w);
  canvas_point.y = std::clamp(canvas_point.y, -half_h, half_h - Rise);
  eng::GameObject* note = e.CreateObject(name, &Object());
  note->Add<eng::UIRect>()->size = kNoteSize;
  note->SetLocalPosition({canvas_point.x, canvas_point.y, 0});
  eng::Text* label = note->Add<eng::Text>();
  label->text = text;
  label->font_size = FontSize;
  label->bold = true;
  label->outline = 5;
  label->color = color;
  // The tween callbacks run later, when the label or note may be gone, so they hold references
  // that are checked at each use.
  eng::Ref<eng::Text> fading(label);
  e.Tweens()
      .MoveLocalAxis(note, eng::Axis::Y, canvas_point.y + Rise, Seconds)
      .SetEase(eng::Ease::OutCubic)
      .SetRealtime();
  // The note stays opaque for the first half and fades in the second: with 1.4 seconds, 0.7 and
  // 0.7. The fade ends together with the climb, and its completion removes the object, so notes do
  // not pile up.
  e.Tweens()
      .Value(note, 1, 0, Seconds / 2,
             [fading, color](float a) {
               if (eng::Text* t = fading.get()) {
                 t->color = color.WithAlpha(a);
                 t->outline_color.a = a;
               }
             })
      .SetDelay(Seconds / 2)
      .SetRealtime()
      .OnComplete([note_ref = eng::ObjectRef(note)] {
        if (eng::GameObject* n = note_ref.get()) eng::Current().Remove(n);
      });
}

void HouseNotes::ShowNear(eng::GameObject& object, const std::string& text) {
  eng::Engine& e = GetEngine();
  eng::Vec3 at;
  // A widget's position is used as canvas units directly; a world object has to go through the
  // camera to the screen and then to the canvas.
  if (object.FindTrait(eng::kTraitUIRect)) {
    at = object.Position();
  } else if (eng::Camera* camera = eng::Camera::Main()) {
    eng::Vec3 screen = camera->WorldToScreen(object.Position());
    at = e.Render().ScreenToCanvas({screen.x, screen.y});
  }
  Show({at.x, at.y + kAboveObject, 0}, text, ReasonColor, "RefusalNote");
}

void HouseNotes::ShowGain(int meter, float amount) {
  // Rounds to the nearest whole point, so 0.4 shows nothing and 9.6 shows +10. Losses are dropped
  // by the same test.
  const int points = static_cast<int>(std::lround(amount));
  if (points < 1 || meter < 0 || meter >= static_cast<int>(MeterIcons.size())) return;
  eng::GameObject* icon = MeterIcons[meter].get();
  if (!icon || !icon->ActiveInHierarchy()) return;
  const eng::Vec3 at = icon->Position();
  std::string text(1, '+');
  text += std::to_string(points);
  // Starts 55 units below the icon's centre and, with a Rise of 140, ends 85 above it, unless Show
  // clamps the start.
  Show({at.x, at.y - kAboveObject / 2, 0}, text, GainColor, "GainNote");
}

namespace game {

std::string ReasonText(const std::string& key, int amount) {
  static const std::map<std::string, std::string> kTexts = {
      {"NotYet", "Not yet"},
      {"NeedCoins", "Need {N} coins"},
      {"NeedDiamonds", "Need {N} diamonds"},
      {"NotSleepy", "Not sleepy"},
      {"TooHungry", "Too hungry"},
      {"NeedsToilet", "Needs the toilet first"},
      {"Asleep", "Shh, asleep"},
      {"NotSaved", "Could not save, try later"},
      {"Full", "No room for more"},
      {"NoMicrophone", "No microphone was found"},
      {"MicNotAllowed", "The microphone is not allowed"},
  };
  auto it = kTexts.find(key);
  // An unknown key gives an empty text, so a new reason needs its entry in the map.
  if (it == kTexts.end()) return {};
  std::string text = it->second;
  if (size_t at = text.find("{N}"); at != std::string::npos) text.replace(at, 3, std::to_string(amount));
  return text;
}

// The sound plays even for a null object. The punch needs the object, and the note also needs a
// key and a live HouseNotes.
void Refuse(eng::GameObject* object, const std::string& reason_key, int amount) {
  SoundManager::PlayGlobal(kRefusalSound);
  if (!object) return;
  PunchScale(object, kRefusalPunch, kRefusalPunchSeconds, true);
  if (reason_key.empty()) return;
  if (HouseNotes* notes = HouseNotes::instance.get())
    notes->ShowNear(*object, ReasonText(reason_key, amount));
}

void ShowGain(int meter, float amount) {
  if (HouseNotes* notes = HouseNotes::instance.get()) notes->ShowGain(meter, amount);
}

void RaiseMeter(int meter, float amount) {
  ValueManager* meters = ValueManager::instance.get();
  if (!meters || meter < 0 || meter >= static_cast<int>(meters->RoomValues.size())) return;
  // The meter is read before and after, so the note shows what was really added: if only 5 of 10
  // points go in, it says +5.
  const float before = meters->RoomValues[meter].Valuee;
  meters->AddToRoomx(amount, meter);
  ShowGain(meter, meters->RoomValues[meter].Valuee - before);
}

}  // namespace game
