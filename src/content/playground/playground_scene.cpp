// "PlayGround", on top of the house: a sunny yard with five rides on the pet's plane, the selection row
// of ride buttons (locked, buy, play) with the way home, the buy, play and locked panels, the hints.
#include "content/playground/playground_scene.h"

#include <array>
#include <string>

#include "character/character_controll.h"
#include "character/character_room_scriptable.h"
#include "content/layout.h"
#include "content/room_art.h"
#include "content/scene_motions.h"
#include "engine/input/touch_zone.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_group.h"
#include "house/room_manager.h"
#include "rooms/playground/go_to_play_gr.h"
#include "rooms/playground/play_ground_manager.h"
#include "rooms/playground/playground_hooks.h"
#include "widgets/motion.h"
#include "widgets/widgets.h"

namespace content::playground {

namespace {

constexpr int kSelectionOrder = 12;  // over the house's HUD (10), under its top bar (20)
constexpr int kPanelsOrder = 22;     // over the top bar, under the fade
constexpr float kPetOnRide = 0.45f;  // the pet's size in the yard, of its size in a room

struct RideLook {
  const char* object;  // the ride object's name: its hint's stored key ends with it
  const char* button;  // the selection button's name
  const char* art;     // the ride's picture in the view and on its button
  eng::Vec2 at;        // frame pixels (y down) of the picture's centre
  eng::Vec2 seat;      // frame pixels where the pet's soles are on the ride
  int price_buy, price_play;
};

// Index order is the ride order of the hub.
constexpr std::array<RideLook, PlayGroundManager::kRideCount> kRides{{
    {"RotatePlayGround", "RoundaboutButton", "playground/roundabout.svg", {290, 1230}, {290, 1262}, 12, 2},
    {"SlidePlayGround", "SlideButton", "playground/slide.svg", {810, 1060}, {752, 905}, 20, 3},
    {"SwingPlayGround", "SwingButton", "playground/swing.svg", {280, 900}, {280, 1022}, 30, 4},
    {"TeeterPlayGround", "SeesawButton", "playground/seesaw.svg", {780, 1500}, {600, 1478}, 40, 5},
    {"TrampolinaPlayGround",
     "TrampolineButton",
     "playground/trampoline.svg",
     {320, 1640},
     {320, 1600},
     50,
     6},
}};

constexpr int kPlaygroundPose = 6;  // the pet's pose: standing on the yard's ground at frame y 1500
constexpr float kPoseSolesY = 1500;

// The pet standing with its soles at frame point (x, soles_y), `size` times its room size; measured on
// the pet's own playground pose.
Posss PetStanding(float x, float soles_y, float size) {
  RoomManager* rooms = RoomManager::instance.get();
  CharacterControll* pet = rooms ? rooms->Main.get() : nullptr;
  if (!pet || !pet->CharCollection || pet->CharCollection->Rooms.size() <= kPlaygroundPose)
    return {RoomPoint(x, soles_y), {}, {size, size, size}};
  const RoomCurrect& pose = pet->CharCollection->Rooms[kPlaygroundPose];
  const float root_below_soles = pose.Position.y - RoomPoint(0, kPoseSolesY).y;
  eng::Vec3 at = RoomPoint(x, soles_y);
  at.y += root_below_soles * size;
  const float scale = pose.Scale.x * size;
  return {at, {}, {scale, scale, scale}};
}

// Frame pixels (y down) as an offset from a frame point, in world units.
eng::Vec3 Between(eng::Vec2 from, eng::Vec2 to) {
  return {(to.x - from.x) * kWorldPerPixel, (from.y - to.y) * kWorldPerPixel, 0};
}

// The ride's moving parts and its component on the ride object; returns where the pet rides.
eng::GameObject* BuildRide(eng::Engine& e, int i, eng::GameObject* place, eng::GameObject* ride,
                           eng::SpriteRenderer* art) {
  const RideLook& look = kRides[i];
  eng::GameObject* seat = e.CreateObject(std::string(look.object) + "Seat", ride);
  seat->SetLocalPosition(Between(look.at, look.seat));
  switch (i) {
    case 0: {
      auto* r = ride->Add<RotatePlayGround>();
      r->Seat = seat;
      r->SeatRadius = 150 * kWorldPerPixel;
      r->SeatDepth = 14 * kWorldPerPixel;
      seat->SetLocalPosition({});
      break;
    }
    case 1: {
      auto* r = ride->Add<SlidePlayGround>();
      r->Seat = seat;
      r->Foot = Between(look.at, {1000, 1262});
      break;
    }
    case 2: {
      // The seat hangs from a pivot on the top bar; the pivot turns it and the pet.
      eng::GameObject* pivot = e.CreateObject("SwingPivot", place);
      pivot->SetLocalPosition(Between(look.at, {280, 692}));
      PlanePicture(e, "SwingSeat", pivot, "playground/swing_seat.svg", {0, -180}, -55);
      seat->SetParent(pivot, true);
      ride->Add<SwingPlayGround>()->Pivot = pivot;
      break;
    }
    case 3: {
      // The plank turns on its base; the pet sits on its left end.
      art->sorting_order = -55;
      PlanePicture(e, "SeesawBase", place, "playground/seesaw_base.svg", {0, -70}, -58);
      auto* r = ride->Add<TeeterPlayGround>();
      r->Plank = &art->Object();
      seat->SetParent(&art->Object(), true);
      auto* zone = ride->Add<eng::TouchZone>();
      zone->size = art->WorldSize() + eng::Vec2{0, 1.2f};
      zone->sorting_order = kOrderEffects;  // over the view's own tap area while riding
      break;
    }
    case 4:
      ride->Add<TrampolinaPlayGround>()->Mat = &art->Object();
      break;
  }
  return seat;
}

template <class F>
std::function<void()> Call(const eng::Ref<PlayGroundManager>& hub, F f) {
  return [hub, f] {
    if (PlayGroundManager* m = hub.get()) f(*m);
  };
}

// A star and a number: a price.
eng::Text* PriceTag(eng::Engine& e, const std::string& name, eng::GameObject* parent, eng::Vec2 pos,
                    float font) {
  eng::GameObject* tag = Group(e, name, parent, pos);
  Picture(e, name + "Star", tag, "ui/star.svg", {-font, 0}, font / 80);
  return Label(e, name + "Price", tag, "0", {font * 0.9f, 0}, {font * 2.4f, font * 1.3f},
               {.font_size = font, .color = kInk, .outline = 0, .translated = false});
}

void BuildRides(eng::Engine& e, PlayGroundManager& hub, eng::GameObject* scenery) {
  for (int i = 0; i < PlayGroundManager::kRideCount; ++i) {
    const RideLook& look = kRides[i];
    eng::GameObject* place = e.CreateObject(std::string(look.object) + "Place", scenery);
    place->SetPosition(RoomPoint(look.at.x, look.at.y));
    eng::SpriteRenderer* art = PlanePicture(e, std::string(look.object) + "Art", place, look.art, {}, -60);
    auto* zone = art->Object().Add<eng::TouchZone>();
    zone->size = art->WorldSize();
    zone->sorting_order = art->sorting_order;
    art->Object().Add<GoToPlayGr>()->what = i;

    eng::GameObject* ride = e.CreateObject(look.object, place);
    eng::GameObject* seat = BuildRide(e, i, place, ride, art);
    ride->SetActive(false);
    eng::GameObject* hint =
        &PlanePicture(e, std::string(look.object) + "Hint", place, "playground/hint_ring.svg",
                      {0, art->WorldSize().y / kWorldPerPixel / 2 + 40}, kOrderEffects)
             ->Object();
    hint->SetActive(false);

    PrefsPlayGround p;
    p.EnableObj = ride;
    p.Tutorial = hint;
    p.Prefs = PetStanding(look.seat.x, look.seat.y, kPetOnRide);
    p.Where = seat;
    p.PriceBuy = look.price_buy;
    p.PricePlay = look.price_play;
    p.ImgForPanel = e.Render().LoadSprite(std::string("art/") + look.art);
    hub.ListOfPos.push_back(std::move(p));
  }
}

void BuildSelection(eng::Engine& e, PlayGroundManager& hub) {
  eng::Ref<PlayGroundManager> ref(&hub);
  eng::GameObject* canvas = Canvas(e, "PlayGroundCanvas", kSelectionOrder);
  eng::GameObject* panel = Group(e, "PanelSelectItems", canvas);
  PictureButton(e, "PlayGroundHomeButton", panel, "ui/close.svg", {-440, 730},
                Call(ref, [](PlayGroundManager& m) { m.Unload(); }));
  Rectangle(e, "RideShelf", panel, {0, -830}, {1060, 230}, eng::Color{1, 0.97f, 0.92f, 0.85f});
  for (int i = 0; i < PlayGroundManager::kRideCount; ++i) {
    eng::GameObject* slot =
        Group(e, std::string(kRides[i].button) + "Slot", panel, {-420 + 210.0f * i, -820});
    Icon(e, "RideIcon", slot, hub.ListOfPos[i].ImgForPanel, {0, 10}, {170, 150});
    ButtonParts locked =
        PictureButton(e, std::string(kRides[i].button) + "Locked", slot, "ui/lock.svg", {0, 0},
                      Call(ref, [](PlayGroundManager& m) { m.LockedClick(); }), 0.8f);
    ButtonParts buy =
        PictureButton(e, std::string(kRides[i].button) + "Buy", slot, "ui/button_pill_orange.svg", {0, -70},
                      Call(ref, [i](PlayGroundManager& m) { m.CanBuy(i); }), 0.42f);
    PriceTag(e, "BuyTag", buy.object, {0, 0}, 44)->text = std::to_string(kRides[i].price_buy);
    ButtonParts play = PictureButton(e, std::string(kRides[i].button) + "Play", slot, "ui/play.svg", {0, -70},
                                     Call(ref, [i](PlayGroundManager& m) { m.GoToWhat(i); }), 0.6f);
    hub.ListOfPos[i].ListOfButtons = {locked.object, buy.object, play.object};
  }
  eng::GameObject* hint = Group(e, "PlayGroundHint", panel, {0, -620});
  Label(e, "PlayGroundHintText", hint, "Pick a ride", {0, 0}, {700, 70}, {.font_size = 50, .outline = 5});
  hint->SetActive(false);
  hub.Tutorial = hint;
  hub.PanelSelectItems = panel;

  // While on a ride: the way back to the selection, which ends the paid turn.
  eng::GameObject* controls = Group(e, "RideControls", canvas);
  PictureButton(e, "RideBackButton", controls, "ui/arrow_left.svg", {-440, 730},
                Call(ref, [](PlayGroundManager& m) {
                  m.RemovePlay();
                  m.EDPanel(1);
                }));
  controls->SetActive(false);
  hub.RideControls = controls;
}

// A dialog with a close control, hidden; its "Enter" and "Exit" pop it in and out.
eng::GameObject* Panel(eng::Engine& e, eng::GameObject* canvas, const std::string& name,
                       const std::string& title, std::function<void()> close, eng::GameObject** window) {
  eng::GameObject* panel = Group(e, name, canvas);
  panel->Add<eng::CanvasGroup>();
  *window = Dialog(e, name + "Window", panel, "ui/panel_small.svg", {0, 0}, title, 230);
  PictureButton(e, name + "Close", *window, "ui/close.svg", {350, 250}, std::move(close), 0.7f);
  Animate(*panel, motions::Dialog(name + "WindowDim/" + name + "Window"));
  panel->SetActive(false);
  return panel;
}

void BuildPanels(eng::Engine& e, PlayGroundManager& hub) {
  eng::Ref<PlayGroundManager> ref(&hub);
  eng::GameObject* canvas = Canvas(e, "PlayGroundPanels", kPanelsOrder);
  eng::GameObject* window = nullptr;

  hub.BuyItemPanel = Panel(e, canvas, "BuyItemPanel", "New ride",
                           Call(ref, [](PlayGroundManager& m) { m.BuyPanel(0); }), &window);
  hub.ImgToSetBuy = Icon(e, "BuyRidePicture", window, {}, {-180, 20}, {260, 220});
  hub.BuyPriceText = PriceTag(e, "BuyPrice", window, {150, 40}, 70);
  // Short of stars: the way to earn them, where that game is built.
  eng::GameObject* shortage = Group(e, "ShortOfStars", window);
  if (e.IsSceneRegistered("UnderTheSea"))
    LabelButton(e, "EarnStarsButton", shortage, "ui/button_pill_orange.svg", {0, -190}, "Earn stars",
                Call(ref, [](PlayGroundManager& m) { m.PlayGame(); }));
  else
    Label(e, "ShortOfStarsText", shortage, "Not enough stars", {0, -190}, {600, 80},
          {.font_size = 46, .color = kInk, .outline = 0});
  ButtonParts buy = LabelButton(e, "BuyRideButton", window, "ui/button_pill_green.svg", {0, -190}, "Buy",
                                Call(ref, [](PlayGroundManager& m) { m.Buy(); }));
  hub.CaseForBuyPlay = {shortage, buy.object};

  hub.PlayPanel = Panel(e, canvas, "PlayPanel", "One more turn?",
                        Call(ref, [](PlayGroundManager& m) { m.PlayPanell(0); }), &window);
  hub.PricePlayText = PriceTag(e, "PlayPrice", window, {0, 30}, 80);
  LabelButton(e, "PayToPlayButton", window, "ui/button_pill_green.svg", {0, -190}, "Play",
              Call(ref, [](PlayGroundManager& m) { m.PayToPlay(); }));

  eng::GameObject* locked = Group(e, "LockedPanel", canvas, {0, -560});
  Picture(e, "LockedBack", locked, "ui/pill_highlight.svg", {}, 1.0f)
      ->Object()
      .SetLocalScale({2.4f, 1.2f, 1});
  Label(e, "LockedText", locked, "Buy the ride before this one", {0, 0}, {860, 80},
        {.font_size = 42, .color = kInk, .outline = 0});
  locked->SetActive(false);
  hub.LockedPanel = locked;
}

}  // namespace

void BuildPlayGround(eng::Engine& e) {
  auto* hub = e.CreateObject("PlayGroundManager")->Add<PlayGroundManager>();
  eng::GameObject* scenery = e.CreateObject("PlayGroundScenery");
  PlanePicture(e, "PlayGroundYard", scenery, "playground/playground.svg", {}, kOrderBackground);
  hub->AssetsToED = scenery;
  hub->PetAtHub = PetStanding(560, 1330, kPetOnRide);
  BuildRides(e, *hub, scenery);
  BuildSelection(e, *hub);
  BuildPanels(e, *hub);
}

}  // namespace content::playground
