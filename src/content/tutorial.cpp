// The step tutorial's object, spawned over the house by ValueManager::CreateTutorial: its hints (a line
// of text in a band, a finger and a light that follow the control), the skip button, and the HUD parts
// it hides and reveals.
#include <string>
#include <vector>

#include "content/house.h"
#include "content/scene_motions.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "house/room_manager.h"
#include "house/tutorial_hint.h"
#include "house/tutorial_manager.h"
#include "widgets/motion.h"
#include "widgets/widgets.h"

namespace content::house {

namespace {

constexpr int kTutorialOrder = 35;  // over the HUD and the scenes' controls, under the panels
constexpr int kLightsOrder = 5;     // the lights: over the world, under the controls they light
constexpr eng::Vec2 kBandPos{0, 440};
constexpr eng::Vec2 kBandSize{1080, 120};
constexpr eng::Vec2 kSkipPos{380, 330};     // under the band, clear of every room's and scene's controls
constexpr eng::Vec2 kToyBoxSize{290, 390};  // the toy box's own size on screen

struct Step {
  struct Choice {
    const char* target;   // the control's name
    const char* text;     // its line of text (a catalog key)
    const char* drop_on;  // where it is dragged to; "" for a tap
  };
  std::vector<Choice> choices;
  float light = 1.5f;         // the glow's scale
  float band_y = kBandPos.y;  // canvas units: the text's band, clear of the control and its finger
};

// By step 0..10; the hints lead along the toilet's way through the bathroom (4, 6, 8), and step 5 is
// the bath after the teeth.
const Step kSteps[] = {
    {{{"ToyBox", "Your pet wants to play! Tap the toy box", ""}}, 2.2f},
    {{{"KitchenButton", "Your pet is hungry! Go to the kitchen", ""}}},
    {{{"FoodPlate1", "Drag the food to your pet's mouth", "Head"}}},
    {{{"BathroomButton", "Time to wash! Go to the bathroom", ""}}},
    {{{"Toilet", "Tap the toilet", ""}}, 1.8f},
    {{{"Bath", "Now tap the bath", ""}}, 2.2f},
    {{{"ToiletCloseButton", "All done? Tap to leave the toilet", ""},
      {"Soap", "Drag the soap onto your pet", "Stomach"}}},
    {{{"HandShower", "Now rinse your pet with the shower", "Head"}}, 1.8f, -300},
    {{{"BedroomButton", "Your pet is sleepy! Go to the bedroom", ""}}},
    {{{"BedArea", "Tap the bed", ""}}, 2.2f},
    {{{"LightSwitch", "Switch the light off", ""}}, 1.5f, 40},
};

// A finger pointing at its origin, bobbing; the hint turns it to point down or up.
eng::GameObject* Finger(eng::Engine& e, eng::GameObject* parent) {
  eng::GameObject* finger = Group(e, "TutorialFinger", parent);
  // finger_hint.svg is 140 x 140 with its fingertip at (63, 8): its centre sits 7 right of and 62 below it.
  eng::GameObject* hand = &Picture(e, "Hand", finger, "ui/finger_hint.svg", {7, -62})->Object();
  Animate(*hand, motions::FingerBob(-62));
  return finger;
}

eng::GameObject* Hint(eng::Engine& e, eng::GameObject* parent, eng::GameObject* lights, int index,
                      const Step& step) {
  eng::GameObject* hint = Group(e, "TutorialHint" + std::to_string(index), parent);
  auto* h = hint->Add<TutorialHint>();
  eng::GameObject* light = Group(e, "TutorialLight", lights);
  Animate(Picture(e, "Glow", light, "ui/glow.svg", {}, step.light)->Object(), motions::GlowPulse());
  light->SetActive(false);
  h->Light = light;
  eng::Image* band = Rectangle(e, "TutorialBand", hint, {kBandPos.x, step.band_y}, kBandSize,
                               eng::Color::Hex(0x5A3A2E, 0.86f));
  for (const Step::Choice& c : step.choices) {
    eng::Text* line = Label(e, "TutorialText", &band->Object(), c.text, {}, kBandSize - eng::Vec2{60, 10},
                            {.font_size = 44, .outline = 0});
    h->Choices.push_back({c.target, &line->Object(), c.drop_on});
  }
  h->Finger = Finger(e, hint);
  hint->SetActive(false);
  return hint;
}

}  // namespace

eng::Template StepTutorial() {
  return {
      "Tutorial", [](eng::GameObject& root) {
        eng::Engine& e = root.GetEngine();
        root.Add<eng::Canvas>()->sorting_order = kTutorialOrder;
        auto* tutorial = root.Add<TutorialManager>();
        eng::GameObject* lights = Canvas(e, "TutorialLights", kLightsOrder);
        tutorial->Lights = lights;
        int index = 0;
        for (const Step& step : kSteps) tutorial->ListOfTuts.push_back(Hint(e, &root, lights, index++, step));

        // Step 0's own control over the toy box: it alone leads to step 1.
        eng::GameObject* hint0 = tutorial->ListOfTuts[0].get();
        eng::Image* toy_box = Rectangle(e, "TutorialToyBox", hint0, {}, kToyBoxSize, eng::Color{1, 1, 1, 0});
        toy_box->raycast_target = true;
        toy_box->Object().Add<eng::Button>()->AddListener([] { TutorialManager::GoTo(1); });
        hint0->Get<TutorialHint>()->Control = &toy_box->Object();

        // The light switch is among the bedroom's own controls, which the house keeps hidden in the
        // first run.
        RoomManager* rooms = RoomManager::instance.get();
        if (rooms && rooms->Rooms.size() > 3 && !rooms->Rooms[3].CanvasRoom.empty())
          tutorial->ListOfTuts[10]->Get<TutorialHint>()->Reveal = {rooms->Rooms[3].CanvasRoom[0]};

        eng::Ref<TutorialManager> ref(tutorial);
        LabelButton(
            e, "SkipTutorial", &root, "ui/button_pill_grey.svg", kSkipPos, "Skip",
            [ref] {
              if (TutorialManager* t = ref.get()) t->SkipTut();
            },
            {}, {340, 90}, 46)
            .object->SetLocalScale(0.7f);

        // The HUD's parts, as the house built them.
        eng::GameObject* hud = rooms ? rooms->HUD.get() : nullptr;
        auto part = [hud](const char* name) -> eng::CanvasGroup* {
          eng::GameObject* o = hud ? hud->FindDescendant(name) : nullptr;
          return o ? o->Get<eng::CanvasGroup>() : nullptr;
        };
        for (const char* slot : {"LivingSlot", "KitchenSlot", "BathroomSlot", "BedroomSlot"})
          tutorial->HUD.push_back(part(slot));
        for (const char* other : {"Settings", "Level", "PlayGroundSlot"})
          tutorial->OtherHUD.push_back(part(other));
      }};
}

}  // namespace content::house
