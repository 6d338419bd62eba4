// What a scene editor would hold for Bubble Blast: the object tree, the editor values, the templates.
#include "minigames/bubble_blast/bubble_blast_scene.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/input/touch_zone.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "minigames/bubble_blast/bubble_blast_manager.h"
#include "minigames/frame/frame_panels.h"
#include "minigames/frame/mini_game_sound.h"
#include "widgets/widgets.h"

namespace bubble_blast {

namespace {

using Manager = BubbleBlastManager;

// Prefix of every picture that Art loads; sprites from other folders go to LoadSprite with their
// full path.
constexpr const char* kArt = "art/minigames/bubble_blast/";
// The index is the colour number held in BubbleControl::What. Colour 0 loads bubble_red.svg and,
// for the selected look, bubble_red_lit.svg.
constexpr const char* kColorArt[Manager::kColors] = {"red", "yellow", "green", "blue", "purple"};
// Tints of the pop bursts, in the same order as kColorArt, so that a bubble bursts in its own
// colour.
constexpr uint32_t kColorHex[Manager::kColors] = {0xE0503F, 0xF2B33D, 0x5DAE62, 0x4F94D4, 0x9A62C8};

// The board, world units: the tray's inner walls and floor (clear of a banner along the bottom), the
// camera over it.
constexpr float kInnerHalfWidth = 1.7f, kFloorTop = -2.6f, kWall = 0.25f, kTrayTop = 3.3f;
// The view runs from y -3.5 to 4.0. The tray's underside is at -2.85, which leaves 0.65 units
// below it.
constexpr float kCameraY = 0.25f, kViewHalfHeight = 3.75f;
constexpr int kRows = 8, kPerRow = 4;
// Rows are closer together than a bubble's 0.76 diameter; the stagger makes up for it. Neighbours
// in adjacent rows are 0.36 apart in x and 0.72 in y, about 0.80 in all, so no two start
// overlapped.
constexpr float kRowGap = 0.72f, kColumnGap = 0.8f;
constexpr int kCanvasOrder = 10;  // below the frame's panels
constexpr int kOrderBack = -10, kOrderMask = 1, kOrderLine = 3, kOrderEffects = 5;

eng::Sprite Art(eng::Engine& e, const std::string& name) {
  return e.Render().LoadSprite(std::string(kArt) + name + ".svg");
}

// The size is in the object's local units, so its scale applies on top: a 2 by 2 picture at scale
// 0.38 covers 0.76 units.
eng::SpriteRenderer* WorldPicture(eng::GameObject& o, const eng::Sprite& sprite, eng::Vec2 size, int order) {
  auto* r = o.Add<eng::SpriteRenderer>();
  r->sprite = sprite;
  r->size = size;
  r->sorting_order = order;
  return r;
}

// A bubble: its picture fills a circle collider of radius 1 (local), scaled to 0.38.
void Bubble(eng::GameObject& o, const eng::Sprite& look, int color, bool destroyer, bool selector) {
  // BubbleControl::OnContact tests this tag before anything else about the other object; a bubble
  // without it would survive a destroyer.
  o.SetTag("Finish");
  // Scaling the root shrinks picture, collider and touch zone together, so their local sizes below
  // must keep matching: radius 1 goes with a 2 by 2 picture and zone.
  o.SetLocalScale(Manager::kNormalScale);
  WorldPicture(*o.GetEngine().CreateObject("Look", &o), look, {2, 2}, Manager::kNormalOrder);  // child 0
  auto* shape = o.Add<eng::CircleCollider2D>();
  shape->radius = 1;
  shape->friction = 0.2f;
  shape->bounciness = 0.05f;
  auto* body = o.Add<eng::RigidBody2D>();
  body->freeze_rotation = true;  // the highlight stays on top
  body->linear_damping = 0.3f;
  auto* zone = o.Add<eng::TouchZone>();  // what `ui` lists, by the bubble's name
  zone->size = {2, 2};
  zone->ellipse = true;
  auto* b = o.Add<BubbleControl>();
  b->What = color;
  b->IsDestoyer = destroyer;
  b->IsColorSelector = selector;
}

eng::Template Falling(const std::string& name, const eng::Sprite& look, int color, bool destroyer,
                      bool selector) {
  // The lambda captures by value because the template is kept by the manager and spawned after the
  // locals of BuildScene are gone.
  return {name, [=](eng::GameObject& root) { Bubble(root, look, color, destroyer, selector); }};
}

// The starting board: eight staggered rows of four, colours drawn with the run's seed, one destroyer,
// one colour selector and one numbered bubble among them.
eng::Template StartingBoard(std::array<eng::Template, Manager::kColors> bubbles, eng::Template destroyer,
                            eng::Template selector) {
  return {"Board", [=](eng::GameObject& root) {
            eng::Engine& e = root.GetEngine();
            eng::Random& rng = e.Rng();
            constexpr int kCount = kRows * kPerRow;
            // The upper bound of an integer Range is exclusive, so this is an index from 0 to 31.
            // The draws here and in the loop share one generator: adding or reordering one changes
            // the board that a given seed produces.
            const int destroyer_at = rng.Range(0, kCount);
            // Draws from 31 places and steps over the destroyer's, so the two never coincide and
            // no redraw is needed. With the destroyer at 5, draws 0 to 4 stay and 5 to 30 become 6
            // to 31.
            int selector_at = rng.Range(0, kCount - 1);
            if (selector_at >= destroyer_at) ++selector_at;
            // This place may be the destroyer's or the selector's; the IsSpecial test below then
            // leaves the board without a number.
            const int numbered_at = rng.Range(0, kCount);
            for (int i = 0; i < kCount; ++i) {
              const int row = i / kPerRow, column = i % kPerRow;
              // The columns are centred on x 0, at -1.2, -0.4, 0.4 and 1.2. Even rows then shift
              // 0.18 left and odd rows 0.18 right.
              const float x = (column - (kPerRow - 1) * 0.5f) * kColumnGap + (row % 2 ? 0.18f : -0.18f);
              // Row 0 lies at y -2.2 and row 7 at 2.84, below the tray's top at 3.3.
              const float y = kFloorTop + 0.4f + row * kRowGap;
              // A colour is drawn only when the bubble is neither special, which makes 30 colour
              // draws for a board of 32.
              const eng::Template& kind = i == destroyer_at  ? destroyer
                                          : i == selector_at ? selector
                                                             : bubbles[rng.Range(0, Manager::kColors)];
              eng::GameObject* bubble = e.Spawn(kind, &root);
              bubble->SetLocalPosition({x, y, 0});
              BubbleControl* b = bubble->Get<BubbleControl>();
              if (i == numbered_at && !b->IsSpecial()) b->HaveNumb = rng.Range(1, 10);
            }
          }};
}

// The number badge: a disc (child 0) and the number (child 1), on its bubble's layer.
eng::Template StepBadge(const eng::Sprite& disc) {
  return {"StepBadge", [=](eng::GameObject& root) {
            eng::Engine& e = root.GetEngine();
            eng::GameObject* back = e.CreateObject("BadgeDisc", &root);
            WorldPicture(*back, disc, {1.15f, 1.15f}, Manager::kNormalOrder);
            auto* number = e.CreateObject("BadgeNumber", &root)->Add<eng::WorldText>();
            number->font_size = 0.8f;
            number->box = {1.2f, 1};
            number->color = content::kInk;
            number->outline = 0;
            number->sorting_order = Manager::kNormalOrder;
            // Disc and number share a sorting order; the small step in z puts the number nearer
            // the camera, which stands at z -10.
            number->Object().SetLocalPosition({0, 0, -0.05f});
          }};
}

eng::Template Burst(const std::string& name, const eng::Sprite& drop, eng::Color color, int count,
                    float speed) {
  return {name, [=](eng::GameObject& root) {
            auto* p = root.Add<eng::ParticleSystem>();
            p->sprite = drop;
            p->burst = count;
            p->duration = 0.6f;
            p->lifetime = {0.35f, 0.7f};
            // Drops leave at anything from half to full speed, so a speed of 3 gives 1.5 to 3 and
            // the burst spreads out instead of forming a ring.
            p->speed = {speed * 0.5f, speed};
            p->gravity = {0, -6, 0};
            p->start_size = {0.12f, 0.24f};
            p->end_size = 0.3f;
            p->start_color = color;
            // The end colour is the same tint at zero alpha, so drops fade out without changing
            // hue.
            p->end_color = color.WithAlpha(0);
            p->sorting_order = kOrderEffects;
          }};
}

void CameraAndBoard(eng::Engine& e) {
  eng::GameObject* eye = e.CreateObject("BubbleCamera");
  eye->SetPosition({0, kCameraY, -10});
  auto* camera = eye->Add<eng::Camera>();
  camera->orthographic = true;
  camera->ortho_half_height = kViewHalfHeight;
  camera->background = eng::Color::Hex(0xBFE6F7);
  auto* world = e.CreateObject("BubblePhysics")->Add<eng::PhysicsWorld2D>();
  world->gravity = {0, -12};

  // The backdrop's width follows the canvas's aspect ratio, so it fills the view exactly. The
  // float factor comes first, which keeps the division from being an integer one.
  const float view_width = kViewHalfHeight * 2 * eng::Renderer::kCanvasWidth / eng::Renderer::kCanvasHeight;
  eng::GameObject* back = e.CreateObject("Background");
  back->SetPosition({0, kCameraY, 5});
  WorldPicture(*back, Art(e, "background"), {view_width, kViewHalfHeight * 2}, kOrderBack);

  // From the floor's underside at -2.85 to the top at 3.3 is 6.15 units; the picture is placed by
  // its centre, at y 0.225.
  const float tray_height = kTrayTop - (kFloorTop - kWall);
  eng::GameObject* tray = e.CreateObject("Tray");
  tray->SetPosition({0, kFloorTop - kWall + tray_height / 2, 2});
  WorldPicture(*tray, Art(e, "tray"), {2 * (kInnerHalfWidth + kWall) - 0.0f, tray_height}, kOrderBack + 1);
  // Takes the centre and full size of a box. The walls have no picture of their own: the tray's
  // picture shows them.
  auto wall = [&](const char* name, eng::Vec2 at, eng::Vec2 size) {
    eng::GameObject* o = e.CreateObject(name);
    o->SetPosition({at.x, at.y, 0});
    auto* box = o->Add<eng::BoxCollider2D>();
    box->size = size;
    box->friction = 0.3f;
  };
  const float wall_height = 40;  // far above the view: a drop from on high stays inside
  // Each centre is half a wall outside the inner edge, so the faces land on the board's limits:
  // the floor's top at -2.6, the sides at -1.7 and 1.7. The floor also runs under both side walls,
  // closing the corners.
  wall("TrayFloor", {0, kFloorTop - kWall / 2}, {2 * (kInnerHalfWidth + kWall), kWall});
  wall("TrayLeft", {-kInnerHalfWidth - kWall / 2, kFloorTop + wall_height / 2}, {kWall, wall_height});
  wall("TrayRight", {kInnerHalfWidth + kWall / 2, kFloorTop + wall_height / 2}, {kWall, wall_height});
}

void Sounds(eng::Engine& e) {
  minigames::GameSoundsOfLibrary(e, "BubbleBlastSounds");
}

// The steps and the score along the top, left of the frame's pause button.
void Hud(eng::Engine& e, eng::GameObject* canvas, Manager& m) {
  // The "10" here and the "10 steps" in the start screen's rules are separate texts; change them
  // together.
  m.TextSteps = minigames::BoardCounterPill(e, canvas, "Steps", "minigames/bubble_blast/bubble_blue.svg",
                                            "Steps", "10");
  m.CollectText = minigames::BoardScorePill(e, canvas, 40);
}

void StartScreen(eng::Engine& e, eng::GameObject* canvas, Manager& m) {
  // The buttons hold a weak reference and check it on each press, so a press after the manager has
  // gone does nothing.
  eng::Ref<Manager> ref(&m);
  m.Splash = minigames::BoardStartScreen(
      e, canvas,
      {.name = "BubbleSplash",
       .title = "Bubble Blast",
       .picture = "minigames/bubble_blast/icon.svg",
       .rules = "Draw a line through 3 or more bubbles of one colour. You have 10 steps!",
       .rules_height = 200,
       .rules_font_size = 46},
      [ref] {
        if (Manager* g = ref.get()) g->EDSplash(false);
      },
      [ref] {
        if (Manager* g = ref.get()) g->Close();
      });
}

void Hint(eng::Engine& e, eng::GameObject* canvas, Manager& m) {
  eng::GameObject* hint = content::Group(e, "BubbleHint", canvas, {0, -700});
  content::Picture(e, "HintFinger", hint, "ui/finger_hint.svg", {-300, 0});
  content::Label(e, "HintText", hint, "Join 3 or more bubbles of one colour!", {80, 0}, {640, 140},
                 {.font_size = 46, .outline = 5});
  m.Tutorial = hint;
  // Hidden only after the manager has its reference, through which the hint can be shown later.
  hint->SetActive(false);
}

}  // namespace

// The order matters: the manager must exist before anything is stored in it, the bubble templates
// before the board that copies them, and the canvas before the counters, start screen and hint
// that hang from it.
void BuildScene(eng::Engine& e) {
  CameraAndBoard(e);
  Sounds(e);
  auto* m = e.CreateObject("BubbleBlastManager")->Add<Manager>();
  std::array<eng::Template, Manager::kColors> bubbles;
  for (int k = 0; k < Manager::kColors; ++k) {
    // The same k indexes both looks, the template and the pop effect, and becomes the bubble's
    // What; all of them must stay in step.
    m->ListNormal[k] = Art(e, std::string("bubble_") + kColorArt[k]);
    m->ListSelected[k] = Art(e, std::string("bubble_") + kColorArt[k] + "_lit");
    bubbles[k] = Falling("Bubble", m->ListNormal[k], k, false, false);
    m->Particles[k] = Burst("Pop", Art(e, "pop"), eng::Color::Hex(kColorHex[k]), 12, 3);
  }
  m->Prefabs = bubbles;
  // Both specials carry colour 0, the number of red, so only their flags tell them from a red
  // bubble. Test IsSpecial before comparing colours.
  m->Destroyer = Falling("Destroyer", Art(e, "destroyer"), 0, true, false);
  m->Color = Falling("ColorSelector", Art(e, "selector"), 0, false, true);
  // The board keeps its own copies of these templates; assigning new ones to the manager later
  // does not change what it spawns.
  m->FirstPrefab = StartingBoard(bubbles, m->Destroyer, m->Color);
  m->StepObj = StepBadge(Art(e, "badge"));
  // The specials' bursts are stored under indices of their own, since their What of 0 would select
  // the red pop.
  m->Particles[Manager::kDestroyerEffect] =
      Burst("Blast", e.Render().LoadSprite("art/props/sparkle.svg"), eng::Color::Hex(0xFFC94A), 28, 5);
  m->Particles[Manager::kSelectorEffect] =
      Burst("Rainbow", e.Render().LoadSprite("art/props/sparkle.svg"), eng::Color::Hex(0xFFFFFF), 24, 4);
  m->HowMuchCoins = 30;
  m->CollectPoints = 5;
  m->MiniGamePanels = minigames::MiniGamePanels();

  // At 10 units the mask is taller than the 7.5 unit view. It starts hidden, and its order puts it
  // over the tray but under the chain line.
  eng::GameObject* mask = e.CreateObject("BubbleMask");
  mask->SetPosition({0, kCameraY, 1});
  WorldPicture(*mask, Art(e, "mask"), {10, 10}, kOrderMask);
  m->Mask = mask;
  mask->SetActive(false);
  auto* line = e.CreateObject("ChainLine")->Add<eng::LineRenderer>();
  // Points are given in world space, so bubble positions can be used as they are.
  line->world_space = true;
  line->width = 0.14f;
  line->color = eng::Color::Hex(0xFFFFFF, 0.9f);
  line->sorting_order = kOrderLine;
  m->Line = line;

  eng::GameObject* canvas = content::Canvas(e, "BubbleCanvas", kCanvasOrder);
  Hud(e, canvas, *m);
  StartScreen(e, canvas, *m);
  Hint(e, canvas, *m);
}

}  // namespace bubble_blast
