// The five rooms of the house: each a set in the world (background, tappable room objects, the
// furniture's creation points) and an overlay on the screen (action buttons, the arrange mode's class
// buttons, highlights and hints). Frame points are pixels of the room frame (x right, y down).
#include <algorithm>
#include <cctype>
#include <string>

#include "content/house.h"
#include "content/kitchen/kitchen.h"
#include "content/room_art.h"
#include "content/scene_motions.h"
#include "engine/input/touch_zone.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"
#include "house/go_to_collider.h"
#include "house/room_manager.h"
#include "rooms/bedroom/bedroom_control.h"
#include "screens/birthday.h"
#include "services/change_items_scriptable.h"
#include "services/house_rooms.h"
#include "state/value_manager.h"
#include "widgets/motion.h"
#include "widgets/widgets.h"

namespace content::house {

namespace {

using namespace game::house_rooms;

constexpr int kOverlayOrder = 5;
constexpr int kSupermarketOrder = 24;
constexpr int kWakeUpOrder = 25;
// Frame pixels: rugs and mats lie behind the other furniture; so little that their size on the screen
// changes by less than a pixel.
constexpr float kFloorItemDepth = 1;
constexpr float kFromBelow = 0, kFromAbove = 180, kFromLeft = -90;  // turns of a finger hint

struct RoomArt {
  const char* name;
  const char* background;
};
constexpr RoomArt kRoomArt[kRoomCount] = {{"Living", "rooms/living.svg"},
                                          {"Kitchen", "rooms/kitchen.svg"},
                                          {"Bathroom", "rooms/bathroom.svg"},
                                          {"Bedroom", "rooms/bedroom.svg"},
                                          {"Wardrobe", "rooms/wardrobe.svg"}};

// The canvas point over a frame point (the frame fills the screen in the rooms).
eng::Vec2 OverFrame(eng::Vec2 frame) {
  return {frame.x - game::RoomFrame::kWidth / 2, game::RoomFrame::kHeight / 2 - frame.y};
}

// A finger pointing at `tip` (canvas units): from below, turned by `degrees` about the tip (180: from
// above, 135: from the upper right); hidden at first.
eng::GameObject* FingerHint(eng::Engine& e, const std::string& name, eng::GameObject* parent, eng::Vec2 tip,
                            float degrees) {
  eng::GameObject* hint = Group(e, name, parent, tip);
  hint->SetLocalEuler({0, 0, degrees});
  // finger_hint.svg is 140 x 140 with its fingertip at (63, 8): its centre sits 7 right of and 62 below it.
  eng::GameObject* hand = &Picture(e, "Hand", hint, "ui/finger_hint.svg", {7, -62})->Object();
  Animate(*hand, motions::FingerBob(-62));
  hint->SetActive(false);
  return hint;
}

// A soft breathing glow around `centre` (canvas units); hidden at first.
eng::GameObject* Highlight(eng::Engine& e, const std::string& name, eng::GameObject* parent, eng::Vec2 centre,
                           float scale) {
  eng::GameObject* light = Group(e, name, parent, centre);
  Animate(Picture(e, "Glow", light, "ui/glow.svg", {}, scale)->Object(), motions::GlowPulse());
  light->SetActive(false);
  return light;
}

// A room object that a tap takes somewhere (GoToCollider's places and scenes).
eng::GameObject* TapObject(eng::Engine& e, const std::string& name, eng::GameObject* set,
                           const std::string& art, int order, const std::string& scene) {
  eng::SpriteRenderer* picture = RoomPicture(e, name, set, art, order);
  AddTouchArea(*picture);
  picture->Object().Add<GoToCollider>()->Scene = scene;
  return &picture->Object();
}

// One creation point per furniture class, at the centre of its item 0's rectangle.
void CreationPoints(eng::Engine& e, Room& room, eng::GameObject* set) {
  for (const ClassOfRoom& cls : room.Assets->Classes) {
    const eng::Sprite& picture = cls.Items.at(0).SpriteOfItem;
    const bool on_floor = cls.NameOfClass == "Rug" || cls.NameOfClass == "Mat";
    eng::GameObject* point = e.CreateObject(cls.NameOfClass + "Point", set);
    point->SetLocalPosition(
        game::RoomFrame::LocalPoint(game::RoomFrame::CentreOf(picture), on_floor ? kFloorItemDepth : 0));
    room.CreatePoint.push_back({{point}});
  }
}

// The wardrobe dresses the pet: hats and head pieces at its hat point, glasses at its glasses point;
// textures go on the pet itself.
void WardrobePoints(Room& room, eng::GameObject& pet) {
  auto point = [&pet](const char* name) {
    eng::GameObject* p = pet.FindDescendant(name);
    return p ? p : &pet;
  };
  for (const ClassOfRoom& cls : room.Assets->Classes) {
    const std::string& n = cls.NameOfClass;
    eng::GameObject* at = n == "Glasses"                  ? point("GlassesPoint")
                          : n == "Hats" || n == "Special" ? point("HatPoint")
                                                          : &pet;
    room.CreatePoint.push_back({{at}});
  }
}

// The picture a class button shows: the class's own icon (an item's picture would be squashed into the
// button: a lamp a stick, a rug a sliver).
eng::Sprite ClassIcon(eng::Engine& e, const ClassOfRoom& cls) {
  std::string name = cls.NameOfClass;
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return e.Render().LoadSprite("art/ui/class_" + name + ".svg");
}

// The arrange mode's overlay: a button per item class along the bottom, and the button that ends it.
eng::GameObject* ArrangeOverlay(eng::Engine& e, const std::string& room_name, eng::GameObject* overlay,
                                Room& room, const eng::Ref<RoomManager>& rooms) {
  eng::GameObject* arrange = Group(e, room_name + "Arrange", overlay);
  const auto& classes = room.Assets->Classes;
  const float spacing = std::min(190.0f, 1040.0f / static_cast<float>(std::max<size_t>(classes.size(), 1)));
  const float first = -spacing * (static_cast<float>(classes.size()) - 1) / 2;
  for (size_t c = 0; c < classes.size(); ++c) {
    const int cls = static_cast<int>(c);
    ButtonParts b = PictureButton(
        e, classes[c].NameOfClass + "Class", arrange, "ui/item_frame.svg", {first + spacing * c, -800},
        [rooms, cls] {
          if (RoomManager* m = rooms.get()) m->ArrangSelection(cls);
        },
        0.75f);
    Icon(e, "Icon", b.object, ClassIcon(e, classes[c]), {0, 6}, {120, 120});
    Label(e, classes[c].NameOfClass + "ClassLabel", b.object, classes[c].NameOfClass, {0, -100},
          {spacing, 44}, {.font_size = 30, .outline = 4});
    room.Buttons.push_back(b.button);
  }
  // The wardrobe has no room controls of its own: its button leaves it, back to the bedroom.
  const bool wardrobe = room_name == "Wardrobe";
  PictureButton(e, wardrobe ? "WardrobeExit" : "ArrangeDone", arrange, "ui/check.svg", {455, 780}, [rooms] {
    if (RoomManager* m = rooms.get()) m->LeaveArrange();
  });
  arrange->SetActive(false);
  return arrange;
}

struct ActionCanvas {
  eng::GameObject* actions = nullptr;  // CanvasRoom[0]
  eng::GameObject* awake = nullptr;    // its first child: hidden while the pet sleeps
};

// The room's buttons, with the arrange button among those that wait for the pet to be awake.
ActionCanvas Actions(eng::Engine& e, const std::string& room_name, eng::GameObject* overlay,
                     const eng::Ref<RoomManager>& rooms) {
  ActionCanvas a;
  a.actions = Group(e, room_name + "Actions", overlay);
  a.awake = Group(e, room_name + "AwakeControls", a.actions);
  PictureButton(
      e, "ArrangeButton", a.awake, "ui/arrange.svg", {455, 555},
      [rooms] {
        if (RoomManager* m = rooms.get()) m->GoToArrang(1);
      },
      0.8f);
  return a;
}

// --- room by room -----------------------------------------------------------------------------------

// The highlights and hints sit with the room's buttons: hidden with them in the arrange mode and during
// the first run; the hints also while the pet sleeps.
void LivingRoom(eng::Engine& e, Room& room, eng::GameObject* set, const ActionCanvas& actions) {
  TapObject(e, "ToyBox", set, "rooms/living_toybox.svg", content::kOrderInFront + 10, "MiniGames");
  eng::GameObject* gift =
      TapObject(e, "Gift", set, "rooms/living_gift.svg", content::kOrderInFront + 12, "Gift");
  gift->SetActive(false);
  room.GiftObj = gift;

  eng::SpriteRenderer* pumpkin =
      RoomPicture(e, "SeasonalPumpkin", set, "rooms/living_seasonal.svg", content::kOrderBehindPet + 20);
  AddTouchArea(*pumpkin);
  pumpkin->Object().Add<ClickHalloween>()->Anim = Animate(pumpkin->Object(), motions::PumpkinClick());

  // Hint 0 until the mini-game panel has been opened: the toy box, pointed at from the left, clear of the
  // pumpkin above it.
  room.Tutorials.push_back({{FingerHint(e, "ToyBoxHint", actions.awake, OverFrame({800, 1560}), kFromLeft)}});
}

void Kitchen(eng::Engine& e, Room& room, eng::GameObject* set, eng::GameObject* overlay,
             const ActionCanvas& actions) {
  TapObject(e, "MarketStall", set, "rooms/kitchen_shop.svg", content::kOrderBehindPet + 10, "Supermarket");
  RoomPicture(e, "Plates", set, "rooms/kitchen_plates.svg", content::kOrderInFront);

  // The second action canvas: the shop's button and the food row's arrows.
  eng::GameObject* food = Group(e, "KitchenFood", overlay);
  eng::Image* shop_button = Picture(e, "ShopButton", food, "ui/shop.svg", {-435, -640}, 0.9f);
  shop_button->raycast_target = true;
  shop_button->Object().Add<GoToCollider>()->Scene = "Supermarket2";
  room.CanvasRoom.push_back(food);
  // The food on the counter and the supermarket, its panel over the house's controls.
  BuildKitchen(*set, *food, *Canvas(e, "SupermarketCanvas", kSupermarketOrder));

  // Hungry: the market glows.
  room.Lights.push_back(Highlight(e, "MarketLight", actions.actions, OverFrame({180, 778}), 1.4f));
  // Hint 0 until food has been bought: the shop button.
  room.Tutorials.push_back({{FingerHint(e, "ShopHint", actions.awake, {-435, -570}, kFromAbove)}});
}

void Bathroom(eng::Engine& e, Room& room, eng::GameObject* set, const ActionCanvas& actions) {
  TapObject(e, "Bath", set, "rooms/bathroom_bath.svg", content::kOrderBehindPet + 10, "Bathroom");
  TapObject(e, "Sink", set, "rooms/bathroom_sink.svg", content::kOrderBehindPet + 10, "Teeths");
  TapObject(e, "Toilet", set, "rooms/bathroom_toilet.svg", content::kOrderInFront + 10, "Toilet");

  // 0 the toilet, 1 the bath; their fingers show until the player has used each once.
  room.Lights.push_back(Highlight(e, "ToiletLight", actions.actions, OverFrame({160, 1508}), 1.5f));
  room.Lights.push_back(Highlight(e, "BathLight", actions.actions, OverFrame({220, 1076}), 1.8f));
  room.FingerLight.push_back(
      FingerHint(e, "ToiletFinger", actions.awake, OverFrame({160, 1300}), kFromAbove));
  room.FingerLight.push_back(FingerHint(e, "BathFinger", actions.awake, OverFrame({220, 830}), kFromAbove));
  // The two hints (toilet, bath) act through the fingers above: their groups hold nothing of their own.
  room.Tutorials.resize(2);
}

struct BedroomParts {
  eng::GameObject* set = nullptr;
  eng::GameObject* bed_area = nullptr;
  eng::GameObject* inner_view = nullptr;
  eng::GameObject* blanket = nullptr;
  eng::GameObject* room_controls = nullptr;
  eng::GameObject* night = nullptr;
};

BedroomParts Bedroom(eng::Engine& e, Room& room, eng::GameObject* set, const ActionCanvas& actions) {
  BedroomParts parts;
  parts.set = set;
  // The bed's rectangle (bedroom_bed_0.svg: x 148..464, y 870..1426) opens the inner view.
  parts.bed_area = e.CreateObject("BedArea", set);
  parts.bed_area->SetLocalPosition(game::RoomFrame::LocalPoint({306, 1148}));
  auto* zone = parts.bed_area->Add<eng::TouchZone>();
  zone->size = {316, 556};
  zone->sorting_order = content::kOrderBehindPet;
  parts.bed_area->Add<GoToCollider>()->Scene = "Bedroom2";

  TapObject(e, "WardrobeButton", set, "rooms/bedroom_wardrobe_door.svg", content::kOrderBehindPet + 10,
            "Wardrobe");

  // The inner view: the bed close up over the whole room, its blanket over the pet while it sleeps.
  parts.inner_view = e.CreateObject("BedView", set);
  RoomPicture(e, "BedCloseUp", parts.inner_view, "rooms/bedroom_bed_closeup.svg",
              content::kOrderBehindPet + 30);
  parts.blanket =
      &RoomPicture(e, "Blanket", parts.inner_view, "rooms/bedroom_blanket.svg", content::kOrderInFront + 20)
           ->Object();
  parts.inner_view->SetActive(false);

  eng::SpriteRenderer* night =
      RoomPicture(e, "NightMode", set, "rooms/night_overlay.svg", content::kOrderEffects);
  parts.night = &night->Object();
  parts.night->SetActive(false);

  // The controls of the whole room, out of the way in the inner view: the arrange button and hint 0 (until
  // the wardrobe has been entered: its door).
  parts.room_controls = Group(e, "BedroomRoomControls", actions.awake);
  actions.awake->FindChild("ArrangeButton")->SetParent(parts.room_controls, false);
  room.Tutorials.push_back(
      {{FingerHint(e, "WardrobeHint", parts.room_controls, OverFrame({950, 1310}), kFromBelow)}});
  return parts;
}

// The wake-up panel (one choice per wake-up item), on its own canvas over the house.
eng::GameObject* WakeUpPanel(eng::Engine& e, BedroomControl& bedroom) {
  eng::Ref<BedroomControl> control(&bedroom);
  eng::GameObject* canvas = Canvas(e, "WakeUpCanvas", kWakeUpOrder);
  eng::GameObject* panel = Dialog(e, "WakeUpPanel", canvas, "ui/panel_small.svg", {0, 40}, "Wake up!", 237);
  struct Choice {
    const char* art;
    float scale;
    const char* label;
  };
  constexpr Choice kChoices[] = {{"props/balloon_red.svg", 0.33f, "Balloon"},
                                 {"props/drop.svg", 0.95f, "Splash"},
                                 {"props/heart.svg", 0.9f, "Kiss"}};
  for (int i = 0; i < 3; ++i) {
    ButtonParts b = PictureButton(
        e, "WakeUpChoice" + std::to_string(i), panel, "ui/item_frame.svg", {-240.0f + 240 * i, -10},
        [control, i] {
          if (BedroomControl* b = control.get()) b->GoToState(i);
        },
        0.85f);
    Picture(e, "Icon", b.object, kChoices[i].art, {0, 6}, kChoices[i].scale);
    Label(e, "WakeUpChoice" + std::to_string(i) + "Label", b.object, kChoices[i].label, {0, -140}, {220, 50},
          {.font_size = 38, .color = kInk, .outline = 0});
  }
  PictureButton(
      e, "WakeUpClose", panel, "ui/close.svg", {350, 250},
      [control] {
        if (BedroomControl* b = control.get()) b->EDWakeUpPanel(0);
      },
      0.8f);
  eng::GameObject* dim = panel->Parent();
  dim->SetActive(false);
  return dim;
}

// The wake-up items, played over the sleeping pet's head (canvas (0, -50) in the bedroom).
std::vector<eng::ObjectRef> WakeUpItems(eng::Engine& e, eng::GameObject* overlay) {
  const eng::Vec2 head{0, -50};
  eng::GameObject* balloon = Group(e, "WakeUpBalloon", overlay, head);
  Picture(e, "Balloon", balloon, "props/balloon_red.svg", {0, -460}, 0.55f);
  Picture(e, "Pop", balloon, "props/star_burst.svg", {0, 80})->Object().SetActive(false);
  Animate(*balloon, motions::WakeUpBalloon());

  eng::GameObject* drop = Group(e, "WakeUpDrop", overlay, head);
  Picture(e, "Drop", drop, "props/drop.svg", {0, 560});
  Animate(*drop, motions::WakeUpDrop());

  eng::GameObject* hearts = Group(e, "WakeUpHearts", overlay, head);
  for (int h = 0; h < 3; ++h)
    Picture(e, "Heart" + std::to_string(h), hearts, "props/heart.svg", {-70.0f + 70 * h, 0}, 0.55f);
  Animate(*hearts, motions::WakeUpHearts());

  std::vector<eng::ObjectRef> items{balloon, drop, hearts};
  for (const eng::ObjectRef& item : items) item->SetActive(false);
  return items;
}

// The bedroom's own controls: the light switch, the wake-up option and the skip-sleep offer.
void BedroomControls(eng::Engine& e, const Controllers& c, eng::GameObject* overlay, eng::GameObject* actions,
                     const BedroomParts& parts) {
  auto* bedroom = overlay->Add<BedroomControl>();
  eng::Ref<BedroomControl> control(bedroom);

  // The switch plate stands at x 680..820, y 590..780 of the frame, over the room art.
  bedroom->LightSp = {e.Render().LoadSprite("art/rooms/bedroom_switch_on.svg"),
                      e.Render().LoadSprite("art/rooms/bedroom_switch_off.svg")};
  ButtonParts light = PictureButton(e, "LightSwitch", actions, "rooms/bedroom_switch_on.svg",
                                    OverFrame({750, 685}), [control] {
                                      if (BedroomControl* b = control.get()) b->LightSwitch();
                                    });
  light.face->Object().Get<eng::UIRect>()->size = {140, 190};
  bedroom->ImgToogle = light.face;

  ButtonParts wake =
      PictureButton(e, "WakeUpOptionButton", actions, "ui/button_round.svg", {-380, -560}, [control] {
        if (BedroomControl* b = control.get()) b->EDWakeUpPanel(1);
      });
  Picture(e, "Icon", wake.object, "props/heart.svg", {0, 4}, 0.7f);
  Label(e, "WakeUpOptionLabel", wake.object, "Wake up", {0, -105}, {260, 56},
        {.font_size = 40, .outline = 5});
  wake.object->SetActive(false);
  bedroom->WakeUpOptionBttn = wake.object;

  ButtonParts skip = PictureButton(e, "SkipSleepButton", actions, "ui/video.svg", {380, -560}, [control] {
    if (BedroomControl* b = control.get()) b->SkipSleep();
  });
  Label(e, "SkipSleepLabel", skip.object, "Skip sleep", {0, -100}, {280, 56},
        {.font_size = 40, .outline = 5});
  skip.object->SetActive(false);
  bedroom->SkipBttn = skip.object;

  ButtonParts back =
      PictureButton(e, "BedBackButton", actions, "ui/button_round.svg", {-430, 390}, [control] {
        if (BedroomControl* b = control.get()) b->CloseInnerView();
      });
  Picture(e, "Icon", back.object, "ui/arrow_left.svg", {-4, 0}, 0.7f);
  back.object->SetActive(false);
  bedroom->BackBttn = back.object;

  bedroom->Rooms = {parts.set, parts.inner_view};
  bedroom->Blanket = parts.blanket;
  bedroom->RoomControls = parts.room_controls;
  bedroom->WakeUpPanel = WakeUpPanel(e, *bedroom);
  bedroom->ListOfElements = WakeUpItems(e, overlay);

  c.meters->NightMode = parts.night;
  c.meters->Bedroom = bedroom;
}

}  // namespace

std::vector<Room> BuildRooms(eng::Engine& e, const Controllers& c, eng::GameObject& pet) {
  eng::Ref<RoomManager> rooms(c.rooms);
  std::vector<Room> result(kRoomCount);
  for (int r = 0; r < kRoomCount; ++r) {
    Room& room = result[r];
    const std::string name = kRoomArt[r].name;
    eng::GameObject* set = RoomSet(e, name + "Room");
    RoomPicture(e, "Background", set, kRoomArt[r].background, content::kOrderBackground);
    eng::GameObject* overlay = Canvas(e, name + "Overlay", kOverlayOrder);
    room.Roomm = set;
    room.RoomCaseCanvas = overlay;
    room.Assets = ChangeItemsScriptable::ForRoom(r);
    if (r == kWardrobe)
      WardrobePoints(room, pet);
    else
      CreationPoints(e, room, set);

    room.ArrangCanvas.push_back(ArrangeOverlay(e, name, overlay, room, rooms));
    if (r == kWardrobe) continue;
    ActionCanvas actions = Actions(e, name, overlay, rooms);
    room.CanvasRoom.push_back(actions.actions);

    switch (r) {
      case kLiving:
        // The living room's controls fade in when it is entered.
        overlay->Add<eng::CanvasGroup>()->alpha = 0;
        LivingRoom(e, room, set, actions);
        break;
      case kKitchen:
        Kitchen(e, room, set, overlay, actions);
        break;
      case kBathroom:
        Bathroom(e, room, set, actions);
        break;
      case kBedroom:
        BedroomControls(e, c, overlay, actions.actions, Bedroom(e, room, set, actions));
        break;
    }
  }
  return result;
}

}  // namespace content::house
