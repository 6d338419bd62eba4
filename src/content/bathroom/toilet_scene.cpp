// "Toilet": a cosy corner of the bathroom with a big toilet; the pet sits on it (its pose 4) behind a
// folding screen ("Paravannn") that slides in when the scene opens and that the finger can push aside.
// Laid out in the house's frame and drawn by the house camera.
#include "content/bathroom/scene_parts.h"
#include "content/layout.h"
#include "content/room_art.h"
#include "engine/input/touch_zone.h"
#include "rooms/bathroom/toilet.h"
#include "widgets/widgets.h"

namespace content::bathroom {

namespace {

using P = eng::AnimatedProperty;

constexpr float kLeft = 360, kRight = 1180;  // frame x range of the screen's centre
constexpr eng::Vec2 kScreenRest{560, 1330};  // frame pixels: in front of the pet, both arms hidden
constexpr float kScreenWidth = 760;          // frame pixels
constexpr float kScreenFrom = 1500;          // frame x the screen slides in from

}  // namespace

void BuildToilet(eng::Engine& e) {
  eng::GameObject* room = RoomSet(e, "ToiletRoom");
  RoomPicture(e, "ToiletWall", room, "bathroom/toilet_wall.svg", kOrderBackground);
  RoomPicture(e, "ToiletBowl", room, "bathroom/toilet_big.svg", kOrderBehindPet + 10);

  auto* toilet = e.CreateObject("ToiletControl")->Add<Toilet>();

  eng::GameObject* screen = e.CreateObject("Paravannn");
  screen->SetPosition(RoomPoint(kScreenRest.x, kScreenRest.y));
  eng::SpriteRenderer* picture = WorldPicture(e, "ToiletScreen", screen, "bathroom/paravan.svg", {},
                                              kScreenWidth * kWorldPerPixel, kOrderInFront + 10);
  auto* zone = screen->Add<eng::TouchZone>();
  zone->size = picture->WorldSize();
  zone->sorting_order = kOrderInFront + 10;
  auto* door = screen->Add<DragDoor>();
  door->MinPos = RoomPoint(kLeft, 0).x;
  door->MaxPos = RoomPoint(kRight, 0).x;
  const float rest = screen->LocalPosition().x, from = RoomPoint(kScreenFrom, 0).x;
  Animate(*screen,
          MakeMachine(
              "Screen",
              {{"Enter",
                MakeClip(
                    "Enter", 0.9f, false,
                    {{"", P::PositionX, {{0, from}, {0.2f, from}, {0.75f, rest - 0.08f}, {0.9f, rest}}}})}}));

  eng::GameObject* canvas = Canvas(e, "ToiletCanvas", kControlsOrder);
  eng::Ref<Toilet> ref(toilet);
  PictureButton(e, "ToiletCloseButton", canvas, "ui/close.svg", {-440, 640}, [ref] {
    if (Toilet* t = ref.get()) t->Unload();
  });
}

}  // namespace content::bathroom
