// "Birthday", loaded on top of the house at a level-up: the living room decked out for a party, the
// pet dancing in the middle and a piñata on each side to hit twice.
#include <string>

#include "content/layout.h"
#include "content/room_art.h"
#include "content/scene_motions.h"
#include "content/scenes.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/input/touch_zone.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/shape_renderer.h"
#include "screens/birthday.h"
#include "widgets/motion.h"

namespace content {

namespace {

constexpr float kStringLength = 120;  // pixels from the ceiling to a piñata's top

struct PinataSide {
  const char* side;  // "R" or "L"
  const char* name;  // the object a finger taps
  const char* art;
  eng::Vec2 hang;  // frame point where its string is tied
  eng::Vec2 size;  // its picture's size, pixels
  float string_x;  // pixels from its picture's centre to the string drawn on it: the cord meets it there
};
constexpr PinataSide kRight{"R", "PinataRight", "props/pinata_right.svg", {830, 230}, {315, 339}, -8.3f};
constexpr PinataSide kLeft{"L", "PinataLeft", "props/pinata_left.svg", {250, 230}, {258, 365}, 0};

eng::Vec3 Pixels(eng::Vec2 px) {
  return {px.x * kWorldPerPixel, px.y * kWorldPerPixel, 0};
}

// A burst of one kind of sweet or of confetti, flying out and falling when its object is shown.
void Burst(eng::Engine& e, const std::string& name, eng::GameObject* parent, const std::string& art,
           int count, eng::Color tint = {}) {
  auto* ps = e.CreateObject(name, parent)->Add<eng::ParticleSystem>();
  if (!art.empty()) ps->sprite = e.Render().LoadSprite("art/" + art);
  ps->start_color = tint;
  ps->end_color = tint.WithAlpha(0);
  ps->burst = count;
  ps->lifetime = {1.2f, 1.8f};
  ps->speed = eng::Vec2{500, 1100} * kWorldPerPixel;
  ps->gravity = Pixels({0, -1500});
  ps->start_size = eng::Vec2{50, 80} * kWorldPerPixel;
  ps->end_size = 0.8f;
  ps->spin = {-240, 240};
  ps->sorting_order = kOrderEffects;
}

// A piñata: the string and its body swing together about the tie point; the candies and confetti stay
// where the body hangs. The tapped object holds the click and the sound; its parent the animation.
BirthdayClick* Pinata(eng::Engine& e, const PinataSide& p) {
  eng::GameObject* root = e.CreateObject(std::string(p.name) + "String");
  root->SetPosition(RoomPoint(p.hang.x, p.hang.y));
  const eng::Vec2 centre{0, -(kStringLength + p.size.y / 2)};

  eng::GameObject* swing = e.CreateObject("Swing", root);
  auto* string = e.CreateObject("Cord", swing)->Add<eng::ShapeRenderer>();
  string->size = eng::Vec2{6, kStringLength + 20} * kWorldPerPixel;
  string->color = eng::Color::Hex(0x5A3A2E);
  string->sorting_order = kOrderBehindPet;
  string->Object().SetLocalPosition(Pixels({0, -(kStringLength + 20) / 2}));
  // One straight string as it swings: the picture's own string in line with the cord.
  PlanePicture(e, "Body", swing, p.art, {centre.x - p.string_x, centre.y}, kOrderBehindPet + 2);
  eng::GameObject* flash =
      &PlanePicture(e, "Burst", swing, "props/pinata_burst.svg", centre, kOrderEffects)->Object();
  flash->SetActive(false);

  for (const char* group : {"Candies", "Confetti"}) {
    eng::GameObject* g = e.CreateObject(group, root);
    g->SetLocalPosition(Pixels(centre));
    g->SetActive(false);
  }
  eng::GameObject* candies = root->FindChild("Candies");
  for (int c = 1; c <= 3; ++c)
    Burst(e, "Candy" + std::to_string(c), candies, "props/candy" + std::to_string(c) + ".svg", 6);
  eng::GameObject* confetti = root->FindChild("Confetti");
  constexpr uint32_t kConfetti[] = {0xFF6B8B, 0xFFD54A, 0x6FD3FF, 0x8BE07A};
  for (uint32_t colour : kConfetti) Burst(e, "Paper", confetti, "", 10, eng::Color::Hex(colour));

  eng::GameObject* target = e.CreateObject(p.name, root);
  target->SetLocalPosition(Pixels(centre));
  auto* zone = target->Add<eng::TouchZone>();
  zone->size = p.size * kWorldPerPixel;
  zone->sorting_order = kOrderInFront;
  auto* sound = target->Add<eng::AudioSource>();
  sound->clip = e.Audio().LoadClip("sounds/ui_pinata_hit.wav");
  auto* click = target->Add<BirthdayClick>();
  click->IsRight = p.side;
  click->Sound = sound;
  Animate(*root, motions::Pinata(p.side));
  return click;
}

}  // namespace

void BuildBirthday(eng::Engine& e) {
  eng::GameObject* room = RoomSet(e, "PartyRoom");
  RoomPicture(e, "Background", room, "rooms/living.svg", kOrderBackground);

  // The decorations, on the pet's plane: a garland under the ceiling, balloons at both walls, the cake.
  eng::GameObject* party = e.CreateObject("Party");
  party->SetPosition(RoomPoint(540, 960));
  PlanePicture(e, "Garland", party, "props/garland.svg", {0, 960 - 150}, kOrderBehindPet);
  PlanePicture(e, "BalloonRed", party, "props/balloon_red.svg", {-440, 230}, kOrderBehindPet + 1);
  PlanePicture(e, "BalloonYellow", party, "props/balloon_yellow.svg", {-330, 140}, kOrderBehindPet);
  PlanePicture(e, "BalloonBlue", party, "props/balloon_blue.svg", {430, 170}, kOrderBehindPet + 1);
  PlanePicture(e, "Cake", party, "props/cake.svg", {-330, -500}, kOrderInFront);
  PlanePicture(e, "PartyHat", party, "props/party_hat.svg", {360, -590}, kOrderInFront)
      ->Object()
      .SetLocalScale(0.6f);

  BirthdayClick* right = Pinata(e, kRight);
  BirthdayClick* left = Pinata(e, kLeft);
  right->Other = left->Object().Parent()->Get<eng::Animator>();
  left->Other = right->Object().Parent()->Get<eng::Animator>();

  // The hint pointer under the right piñata, until a piñata has been hit once.
  eng::GameObject* finger = e.CreateObject("PinataHint");
  finger->SetPosition(RoomPoint(830, 790));
  eng::GameObject* hand =
      &PlanePicture(e, "Hand", finger, "ui/finger_hint.svg", {7, -62}, kOrderEffects)->Object();
  Animate(*hand, motions::FingerBob(-62 * kWorldPerPixel, 20 * kWorldPerPixel));
  finger->SetActive(false);
  right->Finger = finger;
  left->Finger = finger;

  e.CreateObject("BirthdayManager")->Add<BirthdayManager>();
}

}  // namespace content
