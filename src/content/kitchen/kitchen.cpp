#include "content/kitchen/kitchen.h"

#include <string>
#include <vector>

#include "content/kitchen/plate_row.h"
#include "content/kitchen/tap_action.h"
#include "content/layout.h"
#include "engine/input/touch_zone.h"
#include "engine/physics/collider_3d.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_rect.h"
#include "rooms/kitchen/drag_food.h"
#include "rooms/kitchen/food_holder.h"
#include "rooms/kitchen/food_manager.h"
#include "services/room_frame.h"
#include "widgets/widgets.h"

namespace content {

namespace {

using game::RoomFrame;

// The plates of art/rooms/kitchen_plates.svg: their tops, frame pixels.
constexpr eng::Vec2 kRowCentre{540, 1600};
constexpr float kPlaceSpacing = 270;

// A plate group's unit, in frame pixels: the food's own moves (home at 40 units a second) are in it.
constexpr float kFoodUnit = 50;
constexpr float kFoodRestScale = 1.5f;  // the food's scale on its plate
constexpr float kFoodSize = 200;        // frame pixels: a food picture at its natural size
constexpr float kFoodAbovePlate = 80;   // frame pixels from the plate's top to the food's centre
constexpr float kFoodReach = 70;        // frame pixels: the radius of the food's trigger, at rest

// Sorting orders on the counter, in front of the pet (content/layout.h).
constexpr int kOrderGlow = kOrderInFront + 5;
constexpr int kOrderShadow = kOrderInFront + 10;
constexpr int kOrderFood = kOrderInFront + 20;
constexpr int kOrderBadge = kOrderInFront + 25;

// The shop: the shelf's centre on the screen, and its nine places (art/food/README.md), canvas units
// from the shelf's centre.
constexpr eng::Vec2 kShelfCentre{0, -20};
constexpr int kPlacesPerPage = 9;
constexpr float kPlaceX[3] = {-260, 0, 260};
constexpr float kPlaceY[3] = {274, -16, -306};
constexpr float kItemSize = 180;  // canvas units of an item's picture in its 220 place
constexpr float kTagBelow = 116;  // canvas units from a place's centre down to its price tag's centre

eng::Vec2 ShopPlace(int k) {
  return {kPlaceX[k % 3], kPlaceY[k / 3]};
}

eng::SpriteRenderer* Picture3D(eng::Engine& e, const std::string& name, eng::GameObject* parent,
                               const std::string& art, eng::Vec3 at, float pixels_per_unit, int order) {
  eng::GameObject* o = e.CreateObject(name, parent);
  o->SetLocalPosition(at);
  auto* r = o->Add<eng::SpriteRenderer>();
  if (!art.empty()) r->sprite = e.Render().LoadSprite("art/" + art);
  r->pixels_per_unit = pixels_per_unit;
  r->sorting_order = order;
  return r;
}

// A picture given as a sprite, in a rectangle of `size` canvas units.
eng::Image* SpriteImage(eng::Engine& e, const std::string& name, eng::GameObject* parent, eng::Sprite sprite,
                        eng::Vec2 at, eng::Vec2 size) {
  eng::GameObject* o = Group(e, name, parent, at);
  o->Add<eng::UIRect>()->size = size;
  auto* image = o->Add<eng::Image>();
  image->sprite = sprite;
  image->preserve_aspect = true;
  image->raycast_target = false;
  return image;
}

// A food plate: its count on a badge, and the plate group with the shadow and the draggable food.
eng::Template FoodPlate() {
  return {"FoodHolder", [](eng::GameObject& plate) {
            eng::Engine& e = plate.GetEngine();
            plate.Add<FoodHolder>();

            eng::GameObject* count = Group(e, "FoodCount", &plate, {84, 28});
            count->Add<eng::UIRect>()->size = {64, 64};
            auto* label = count->Add<eng::Text>();
            label->font_size = 36;
            label->bold = true;
            label->color = kInk;
            label->sorting_order = kOrderBadge + 1;
            eng::Image* badge = Picture(e, "FoodCountBadge", count, "food/count_badge.svg", {0, 0});
            badge->sorting_order = kOrderBadge;

            eng::GameObject* group = e.CreateObject("PlateGroup", &plate);
            group->SetLocalScale(kFoodUnit);
            Picture3D(e, "FoodShadow", group, "food/food_shadow.svg", {0, 0.1f, 0}, kFoodUnit, kOrderShadow)
                ->color = {0, 0, 0, 1};
            const float food_units = kFoodSize / kFoodUnit / kFoodRestScale;
            eng::SpriteRenderer* food =
                Picture3D(e, "FoodPlate", group, "", {0, kFoodAbovePlate / kFoodUnit, 0},
                          kFoodSize / food_units, kOrderFood);
            food->Object().SetLocalScale(kFoodRestScale);
            auto* zone = food->Object().Add<eng::TouchZone>();
            zone->size = {food_units, food_units};
            zone->sorting_order = kOrderFood;
            auto* reach = food->Object().Add<eng::SphereCollider3D>();
            reach->is_trigger = true;
            reach->radius = kFoodReach / (kFoodUnit * kFoodRestScale);
            food->Object().Add<DragFood>();
          }};
}

// The free-food plate: a glow on the plate and the video badge, tapped to watch a video.
eng::GameObject* VideoPlate(eng::Engine& e, eng::GameObject* row, const eng::Ref<FoodManager>& manager) {
  eng::GameObject* ww = e.CreateObject("WW", row);
  Picture3D(e, "FreeFoodGlow", ww, "food/plate_glow.svg", {0, -4, 0}, 1, kOrderGlow);
  eng::SpriteRenderer* badge = Picture3D(e, "FreeFoodPlate", ww, "ui/video.svg", {0, 78, 0}, 1, kOrderFood);
  auto* zone = badge->Object().Add<eng::TouchZone>();
  zone->size = {230, 200};
  zone->offset = {0, -8};
  zone->sorting_order = kOrderFood;
  badge->Object().Add<TapAction>()->on_tap = [manager] {
    if (FoodManager* m = manager.get()) m->WatchVideoPlate();
  };
  return ww;
}

// One shop item: its picture as a button, and under it (child 0, as SetPrices expects) the price tag
// with the price, the coin and the diamond.
eng::GameObject* ShopItem(eng::Engine& e, eng::GameObject* page, int i, const Food& food, eng::Vec2 at,
                          const eng::Ref<FoodManager>& manager) {
  eng::Image* face =
      SpriteImage(e, "ShopItem" + std::to_string(i), page,
                  food.Spritee.empty() ? eng::Sprite{} : food.Spritee[0], at, {kItemSize, kItemSize});
  face->raycast_target = true;
  face->Object().Add<eng::Button>()->AddListener([manager, i] {
    if (FoodManager* m = manager.get()) m->BuyFood(i);
  });
  eng::GameObject* tag =
      &Picture(e, "ShopPrice", &face->Object(), "food/price_tag.svg", {0, -kTagBelow})->Object();
  Label(e, "ShopPriceText", tag, "", {37, 0}, {64, 50}, {.font_size = 36, .color = kInk, .outline = 0});
  Picture(e, "ShopCoin", tag, "ui/coin.svg", {-11, 0}, 0.42f);
  Picture(e, "ShopDiamond", tag, "ui/diamond.svg", {-11, 0}, 0.42f);
  return &face->Object();
}

void BuildShop(eng::Engine& e, eng::GameObject& overlay, FoodManager& m) {
  eng::Ref<FoodManager> manager(&m);
  eng::GameObject* shelf =
      Dialog(e, "SupermarketPanel", &overlay, "food/supermarket_shelf.svg", kShelfCentre, "", 0);
  m.SuperMark = shelf->Parent();

  const std::vector<Food>& foods = m.FoodCollection->FoodCollection;
  const int count = static_cast<int>(foods.size());
  for (int p = 0; p * kPlacesPerPage < count; ++p) {
    eng::GameObject* page = Group(e, "ShopPage" + std::to_string(p), shelf);
    eng::GameObject* content = Group(e, "ShopShelf" + std::to_string(p), page);
    for (int k = 0; k < kPlacesPerPage && p * kPlacesPerPage + k < count; ++k) {
      int i = p * kPlacesPerPage + k;
      m.ListEditor.push_back(ShopItem(e, content, i, foods[static_cast<size_t>(i)], ShopPlace(k), manager));
    }
    page->SetActive(false);
    m.CasesSuper.push_back(page);
  }
  for (int k = 0; k < kPlacesPerPage; ++k)
    m.FallPoints.push_back(Group(e, "ShopFallPoint" + std::to_string(k), shelf, ShopPlace(k)));
  m.CaseForFalled = Group(e, "ShopFalling", shelf);
  m.ItemsPerPage = kPlacesPerPage;
  m.FallObject = {"ShopFallingFood", [](eng::GameObject& copy) {
                    copy.Add<eng::UIRect>()->size = {kItemSize, kItemSize};
                    auto* image = copy.Add<eng::Image>();
                    image->preserve_aspect = true;
                    image->raycast_target = false;
                  }};

  PictureButton(e, "ShopClose", shelf, "ui/close.svg", {410, 560}, [] { FoodManager::EDSuper(0); });
  PictureButton(e, "ShopArrowLeft", shelf, "ui/arrow_left.svg", {-300, -690}, [manager] {
    if (FoodManager* f = manager.get()) f->ArrowSuper(0);
  });
  PictureButton(e, "ShopArrowRight", shelf, "ui/arrow_right.svg", {300, -690}, [manager] {
    if (FoodManager* f = manager.get()) f->ArrowSuper(1);
  });
  m.SuperMark->SetActive(false);
}

void BuildRowArrows(eng::Engine& e, eng::GameObject& canvas, FoodManager& m) {
  eng::Ref<FoodManager> manager(&m);
  // Above the counter's ends: its left end holds the shop button.
  const float y = RoomFrame::kHeight / 2 - 1455;
  for (bool left : {true, false}) {
    ButtonParts arrow = PictureButton(
        e, left ? "FoodArrowLeft" : "FoodArrowRight", &canvas,
        left ? "ui/arrow_left.svg" : "ui/arrow_right.svg", {left ? -470.0f : 470.0f, y},
        [manager, left] {
          if (FoodManager* f = manager.get()) f->Arrows(left);
        },
        0.85f);
    arrow.object->SetActive(false);
    m.ArrowsBttns.push_back(arrow.object);
  }
}

}  // namespace

FoodManager* BuildKitchen(eng::GameObject& kitchen_set, eng::GameObject& kitchen_canvas,
                          eng::GameObject& overlay_canvas) {
  eng::Engine& e = kitchen_set.GetEngine();
  eng::GameObject* row = e.CreateObject("FoodRow", &kitchen_set);
  row->SetLocalPosition(RoomFrame::LocalPoint(kRowCentre));
  auto* places = row->Add<PlateRow>();
  for (int k = -1; k <= 1; ++k) places->Slots.push_back({k * kPlaceSpacing, 0, 0});

  auto* m = row->Add<FoodManager>();
  eng::Ref<FoodManager> manager(m);
  m->FoodCollection = FoodScriptable::Shared();
  m->CaseForFood = row;
  m->FoodWatchVideoButton = VideoPlate(e, row, manager);
  m->FoodHold = FoodPlate();
  m->Plate = {"EmptyPlate", [](eng::GameObject&) {}};  // the counter's art shows the empty plate

  BuildRowArrows(e, kitchen_canvas, *m);
  BuildShop(e, overlay_canvas, *m);
  m->SetPrices();
  return m;
}

}  // namespace content
