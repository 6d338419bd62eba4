// "Intro", loaded on top of the house on the very first launch: the living room with a big gift box
// where the pet stands; a tap pops the lid off and the pet jumps out.
#include "content/layout.h"
#include "content/room_art.h"
#include "content/scene_motions.h"
#include "content/scenes.h"
#include "engine/input/touch_zone.h"
#include "screens/intro.h"
#include "widgets/motion.h"

namespace content {

namespace {

// The box's pictures share one 800-wide frame (x 21..779, y 109..783). Its bottom stands at frame y 1800
// of the room, below the feet of the pet sunk into it (its intro clips), so the front and the closed lid
// hide the pet until the lid pops off.
constexpr eng::Vec2 kBoxCentre{400, 446};
constexpr eng::Vec2 kBoxSize{758, 674};
constexpr eng::Vec2 kRoomCentre{540, 1800 - kBoxSize.y / 2};

// Pixels of the box's frame (y down) from its centre (y up).
eng::Vec2 FromCentre(eng::Vec2 frame) {
  return {frame.x - kBoxCentre.x, kBoxCentre.y - frame.y};
}

}  // namespace

void BuildIntro(eng::Engine& e) {
  // The house's rooms are hidden for the intro: it brings its own view of the living room.
  eng::GameObject* room = RoomSet(e, "IntroRoom");
  RoomPicture(e, "Background", room, "rooms/living.svg", kOrderBackground);

  eng::GameObject* box = e.CreateObject("IntroBox");
  box->SetPosition(RoomPoint(kRoomCentre.x, kRoomCentre.y));
  auto* zone = box->Add<eng::TouchZone>();
  zone->size = kBoxSize * kWorldPerPixel;
  zone->sorting_order = kOrderInFront;

  eng::GameObject* body = e.CreateObject("Box", box);
  PlanePicture(e, "Back", body, "props/intro_box_back.svg", FromCentre({400, 311}), kOrderBehindPet);
  PlanePicture(e, "Front", body, "props/intro_box_front.svg", FromCentre({400, 550}), kOrderInFront);
  const eng::Vec2 lid = FromCentre({400, 259}) * kWorldPerPixel;
  PlanePicture(e, "Lid", body, "props/intro_box_lid.svg", FromCentre({400, 259}), kOrderInFront + 1);

  // A finger at the box's right side, pointing at it while the box waits for the tap.
  eng::GameObject* hint = e.CreateObject("IntroHint", box);
  const eng::Vec2 tip = FromCentre({770, 560}) * kWorldPerPixel;
  hint->SetLocalPosition({tip.x, tip.y, 0});
  hint->SetLocalEuler({0, 0, 90});
  eng::GameObject* hand =
      &PlanePicture(e, "Hand", hint, "ui/finger_hint.svg", {7, -62}, kOrderEffects)->Object();
  Animate(*hand, motions::FingerBob(-62 * kWorldPerPixel, -24 * kWorldPerPixel));
  hint->SetActive(false);

  eng::Animator* anim = Animate(*box, motions::IntroBox(lid));
  auto* click = box->Add<IntroClickBox>();
  click->BoxAnim = anim;
  box->Add<IntroInvent>()->AnimBox = anim;

  e.CreateObject("IntroManager")->Add<IntroManager>();
}

}  // namespace content
