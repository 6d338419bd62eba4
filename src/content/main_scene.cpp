// "Main", the house: its controllers with their editor values, the camera, the pet, the five rooms,
// the controls over them, the panels and the fade.
#include <memory>

#include "character/character_controll.h"
#include "content/house.h"
#include "content/layout.h"
#include "content/menu_panels.h"
#include "content/mini_game_panel.h"
#include "content/pet/pet.h"
#include "content/promoted_apps.h"
#include "content/scene_motions.h"
#include "content/scenes.h"
#include "content/talk.h"
#include "content/task_board.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/physics/physics_world_3d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/slider.h"
#include "house/house_notes.h"
#include "house/room_manager.h"
#include "screens/ui_manager.h"
#include "services/ads.h"
#include "services/screen_helpers.h"
#include "state/level_manager.h"
#include "state/notification_manager.h"
#include "state/prefs_save.h"
#include "state/time_manager.h"
#include "state/tuning.h"
#include "state/value_manager.h"
#include "widgets/motion.h"
#include "widgets/sounds.h"
#include "widgets/widgets.h"

namespace content {

namespace {

using house::kMeterCount;
namespace tuning = game::tuning;

constexpr int kPromoOrder = 26;
constexpr int kNotesOrder = 35;  // over the panels a refused tap may come from

struct Rates {
  float remove_per, add_per, level_per;
};
constexpr Rates kRates[kMeterCount] = {
    {tuning::kLivingRemovePer, tuning::kLivingAddPer, tuning::kLivingLevelPer},
    {tuning::kKitchenRemovePer, tuning::kKitchenAddPer, tuning::kKitchenLevelPer},
    {tuning::kBathroomRemovePer, tuning::kBathroomAddPer, tuning::kBathroomLevelPer},
    {tuning::kBedroomRemovePer, tuning::kBedroomAddPer, tuning::kBedroomLevelPer},
};

void HouseCamera(eng::Engine& e) {
  eng::GameObject* o = e.CreateObject("HouseCamera");
  o->SetPosition({0, 0, -kCameraDistance});
  auto* camera = o->Add<eng::Camera>();
  camera->field_of_view = kRoomFieldOfView;
  camera->background = eng::Color::Hex(0x2A2140);
  o->Add<CameraControl>()->time = 0.5f;
}

CharacterControll* HousePet(eng::Engine& e) {
  eng::GameObject* root = e.CreateObject("Pet");
  BuildPet(*root);
  return root->Get<CharacterControll>();
}

// The seasonal decoration's reward: a burst of stars over the pumpkin. Its copy is scaled to 0.03 of
// the pumpkin, whose own unit is a frame pixel, so the effect is drawn in units of 1/0.03 pixel.
eng::Template PumpkinBurst() {
  return {"PumpkinBurst", [](eng::GameObject& root) {
            eng::Engine& e = root.GetEngine();
            constexpr float kUnitsPerPixel = 1 / 0.03f;
            auto* glow = e.CreateObject("Glow", &root)->Add<eng::SpriteRenderer>();
            glow->sprite = e.Render().LoadSprite("art/rooms/living_seasonal_glow.svg");
            glow->pixels_per_unit = 1 / kUnitsPerPixel;
            glow->sorting_order = kOrderEffects;
            auto* stars = e.CreateObject("Stars", &root)->Add<eng::ParticleSystem>();
            stars->sprite = e.Render().LoadSprite("art/props/sparkle.svg");
            stars->sorting_order = kOrderEffects + 1;
            stars->burst = 16;
            stars->lifetime = {0.8f, 1.4f};
            stars->speed = eng::Vec2{180, 360} * kUnitsPerPixel;
            stars->gravity = eng::Vec3{0, -260, 0} * kUnitsPerPixel;
            stars->start_size = eng::Vec2{26, 44} * kUnitsPerPixel;
            stars->start_color = eng::Color::Hex(0xFFC94A);
            Animate(root, motions::PumpkinBurst());
          }};
}

// The promotion of the maker's two other apps (once a run, in the living room).
void PromoPanel(eng::Engine& e, RoomManager& rooms) {
  eng::Ref<RoomManager> manager(&rooms);
  eng::GameObject* canvas = Canvas(e, "PromoCanvas", kPromoOrder);
  eng::GameObject* panel = Dialog(e, "PromoPanel", canvas, "ui/panel_small.svg", {0, 40}, "New game!", 237);
  rooms.appImgToDisplay = Picture(e, "PromoPicture", panel, "ui/promo_pudge.svg", {-185, -40}, 0.8f);
  rooms.appLogoImgToDisplay = Picture(e, "PromoLogo", panel, "ui/logo_pudge.svg", {150, 30}, 0.45f);
  // The name space of the logos' banner: x 100..700, y 265..360 of 800 x 420, at 0.45.
  rooms.appNameToDisplay = Label(e, "PromoAppName", &rooms.appLogoImgToDisplay->Object(), "", {0, -47},
                                 {270, 42}, {.font_size = 36, .outline = 4, .translated = false});
  LabelButton(e, "PromoPlay", panel, "ui/button_pill_green.svg", {150, -170}, "Play", [manager] {
    if (RoomManager* m = manager.get()) m->OpenApp("Promo");
  }).object->SetLocalScale(0.7f);
  PictureButton(
      e, "PromoClose", panel, "ui/close.svg", {350, 250},
      [manager] {
        if (RoomManager* m = manager.get()) m->ClosePromoPanel();
      },
      0.8f);
  rooms.PromoPanel = panel->Parent();
  rooms.PromoPanel->SetActive(false);
  for (const PromotedApp& app : kPromotedApps) {
    rooms.appLinks.push_back(app.link);
    rooms.appImgs.push_back(e.Render().LoadSprite(app.picture));
    rooms.logoImgs.push_back(e.Render().LoadSprite(app.logo));
  }
}

void Music(eng::Engine& e) {
  auto* music = e.CreateObject("Music")->Add<eng::AudioSource>();
  music->clip = e.Audio().LoadClip("sounds/music_house.wav");
  music->loop = true;
  music->volume = 0.35f;
  music->output = &e.Audio().Group("Music");
  music->play_on_activate = true;
}

}  // namespace

void BuildMain(eng::Engine& e) {
  // The controllers first: the controls call them.
  house::Controllers c;
  c.rooms = e.CreateObject("Rooms")->Add<RoomManager>();
  c.meters = e.CreateObject("Meters")->Add<ValueManager>();
  c.wallet = e.CreateObject("Wallet")->Add<PrefsSave>();
  c.level = e.CreateObject("Level")->Add<LevelManager>();
  e.CreateObject("Time")->Add<TimeManager>();  // keeps itself across scene loads
  e.CreateObject("Ads")->Add<Ads>();
  e.CreateObject("Notifications")->Add<NotificationManager>();
  house::BuildVideoPanel(e);
  HouseSounds(e);
  Music(e);

  HouseCamera(e);
  // The house's 3D physics: the kitchen's food meets the pet's mouth through its triggers.
  e.CreateObject("Physics")->Add<eng::PhysicsWorld3D>();
  CharacterControll* pet = HousePet(e);
  BuildTalk(e, *pet);

  RoomManager& rooms = *c.rooms;
  rooms.Main = pet;
  rooms.Rooms = house::BuildRooms(e, c, pet->Object());
  house::Hud hud = house::BuildHud(e, c);
  rooms.HUD = hud.hud;
  rooms.CaseUp = hud.top_bar;
  for (int r = 0; r < house::kRoomCount; ++r) rooms.Rooms[r].RoomButton = hud.room_buttons[r];
  house::BuildItemBrowser(e, rooms);
  PromoPanel(e, rooms);
  house::BuildPrizeWheel(e);
  pet->EyeHueSlider = &rooms.Slid->Object();
  eng::Ref<CharacterControll> pet_ref(pet);
  rooms.Slid->on_value_changed = [pet_ref](float hue) {
    if (CharacterControll* p = pet_ref.get()) p->SetHue(hue);
  };

  auto* notes = Canvas(e, "NotesCanvas", kNotesOrder)->Add<HouseNotes>();
  for (int m = 0; m < kMeterCount; ++m) notes->MeterIcons.push_back(hud.meters[m].icon);

  ValueManager& meters = *c.meters;
  meters.RoomMng = c.rooms;
  meters.Tutorial = house::StepTutorial();
  meters.RoomValues.resize(kMeterCount);
  for (int m = 0; m < kMeterCount; ++m) {
    RoomValue& v = meters.RoomValues[m];
    v.Img = hud.meters[m].bar;
    v.Value = hud.meters[m].label;
    v.Light = hud.meters[m].light;
    v.RemovePer = kRates[m].remove_per;
    v.AddPer = kRates[m].add_per;
    v.LevelPer = kRates[m].level_per;
  }

  PrefsSave& wallet = *c.wallet;
  wallet.CoinCount = hud.coins;
  wallet.DiamondCount = hud.diamonds;
  wallet.StarsCount = hud.stars;
  // The star counter stays in the playground too.
  wallet.ListOfShowCounter = {hud.coins->Object().Parent(), hud.diamonds->Object().Parent()};

  LevelManager& level = *c.level;
  eng::Text* panel_number = house::BuildLevelUp(e, level);
  level.TextLevel = {hud.level_number, panel_number};
  level.FillImg = hud.level_bar;
  // Every furniture class of the first four rooms can be a level reward; the wardrobe gives none.
  level.NumLevel.resize(house::kRoomCount);
  for (int r = 0; r < kMeterCount; ++r)
    for (size_t cls = 0; cls < rooms.Rooms[r].Assets->Classes.size(); ++cls)
      level.NumLevel[r].ListCollector.push_back(static_cast<int32_t>(cls));

  auto* hub = e.CreateObject("UI")->Add<UIManager>();
  hub->DefaultVideo = "video/tutorial.mp4";  // the tutorial video panel's clip
  hub->ParticleHalloween = PumpkinBurst();
  BuildMiniGamePanel(e, *hub);
  house::BuildTaskBoard(e, *hub);
  hub->CountTasksText = hud.task_count;
  house::BuildMenus(e, *hub, rooms, hud.hud);

  house::BuildFade(e);
}

}  // namespace content
