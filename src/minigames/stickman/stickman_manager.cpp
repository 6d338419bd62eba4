#include "minigames/stickman/stickman_manager.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/statics.h"
#include "minigames/stickman/anchor_system.h"
#include "minigames/stickman/player.h"
#include "services/instance.h"

eng::Ref<StickmanManager> StickmanManager::Instance;
bool StickmanManager::OverGame = false;

namespace {

eng::StaticReset reset{[] {
  StickmanManager::Instance = {};
  StickmanManager::OverGame = false;
}};

constexpr double kEffectSeconds = 1.5;

void RemoveChildren(eng::Engine& e, eng::GameObject* parent) {
  if (!parent) return;
  for (eng::GameObject* child : std::vector<eng::GameObject*>(parent->Children())) e.Remove(child);
}

int ChildCount(const eng::ObjectRef& ref) {
  const eng::GameObject* o = ref.get();
  return o ? static_cast<int>(o->Children().size()) : 0;
}

double Rounded(float v) {
  return std::round(static_cast<double>(v) * 100) / 100;
}

}  // namespace

void StickmanManager::OnCreate() {
  game::Register(Instance, this);
}

void StickmanManager::OnFirstFrame() {
  OverGame = false;
  xAxis = xAxisG = xAxisC = 0;
  InstaAnchorsNew();
  if (Player* p = ThePlayer.get()) PlayerStartPos = p->Object().LocalPosition();
}

// --- runs -------------------------------------------------------------------------------------------

// Mended: the start anchor of the last run goes too, so runs never pile anchors at the start.
void StickmanManager::PlayAgain() {
  for (const eng::ObjectRef& row : AnchorPositions) RemoveChildren(GetEngine(), row.get());
  RemoveChildren(GetEngine(), GroundPos.get());
  RemoveChildren(GetEngine(), StartPosAnchor.get());
  Player* player = ThePlayer.get();
  if (player) {
    AnchorSystem::GetInstance().Detach(*player);
    player->Object().SetLocalPosition(PlayerStartPos);
  }
  xAxis = xAxisG = 0;
  madeAnchors_ = madeGround_ = 0;
  OverGame = false;
  InstaStartAnchors();
  if (player) {
    if (eng::RigidBody2D* body = player->GetRigidbody2D()) body->body_type = eng::BodyType2D::Dynamic;
    player->KinematicPlayer();
  }
}

void StickmanManager::InstaStartAnchors() {
  if (eng::GameObject* start = StartPosAnchor.get()) GetEngine().Spawn(Anchor, start);
}

void StickmanManager::InstaAnchorsNew() {
  xAxis += kPerPress * kAnchorGap;
}

void StickmanManager::InstaGround() {
  xAxisG += kPerPress * kGroundGap;
}

void StickmanManager::CoinInsta() {
  xAxisC += kPerPress * kCoinGap;
}

void StickmanManager::CallInstantiateForAnotherScript() {
  InstaAnchorsNew();
  InstaGround();
  CoinInsta();
  MakeNear();
}

eng::GameObject* StickmanManager::DrawRow(const std::vector<eng::ObjectRef>& rows) {
  if (rows.empty()) return nullptr;
  return rows[GetEngine().Rng().Range(0, static_cast<int>(rows.size()))].get();
}

// Each series makes its planned objects in order, the next only once it is within reach of the camera.
void StickmanManager::MakeNear() {
  const float reach = CameraX() + kMakeAhead;
  eng::Engine& e = GetEngine();
  while (madeAnchors_ + kAnchorGap <= xAxis && madeAnchors_ + kAnchorGap <= reach) {
    madeAnchors_ += kAnchorGap;
    if (eng::GameObject* row = DrawRow(AnchorPositions)) {
      const eng::Vec3 r = row->LocalPosition();
      e.Spawn(Anchor, row)->SetLocalPosition({madeAnchors_, r.y, r.z});
    }
  }
  while (madeGround_ + kGroundGap <= xAxisG && madeGround_ + kGroundGap <= reach) {
    madeGround_ += kGroundGap;
    if (eng::GameObject* parent = GroundPos.get())
      e.Spawn(Ground, parent)->SetLocalPosition({madeGround_, 0, parent->LocalPosition().z});
  }
  while (madeCoins_ + kCoinGap <= xAxisC && madeCoins_ + kCoinGap <= reach) {
    madeCoins_ += kCoinGap;
    if (eng::GameObject* row = DrawRow(CoinInstaPos))
      e.Spawn(Coin, row)->SetLocalPosition({madeCoins_, 0, row->Position().z});
  }
}

// Ground and coins out of sight behind go here; anchors go through the "des" strip.
void StickmanManager::RemoveFar() {
  const float behind = CameraX() - kRemoveBehind;
  auto sweep = [&](eng::GameObject* parent) {
    if (!parent) return;
    for (eng::GameObject* child : std::vector<eng::GameObject*>(parent->Children()))
      if (child->Position().x < behind) GetEngine().Remove(child);
  };
  sweep(GroundPos.get());
  for (const eng::ObjectRef& row : CoinInstaPos) sweep(row.get());
}

float StickmanManager::CameraX() const {
  const eng::GameObject* eye = Camera.get();
  return eye ? eye->Position().x : 0;
}

void StickmanManager::GameFrame() {
  if (!Playing()) return;
  MakeNear();
  RemoveFar();
}

// --- effects ----------------------------------------------------------------------------------------

void StickmanManager::CreateParticle(int i, eng::GameObject& where) {
  if (i < 0 || i >= static_cast<int>(Particle.size()) || !Particle[i]) return;
  eng::GameObject* effect = GetEngine().Spawn(Particle[i], where.Position(), {}, where.Parent());
  GetEngine().Remove(effect, kEffectSeconds);
}

// On the first free source of the manager's own (the first when all play).
void StickmanManager::PlaySound(int i, float delay) {
  if (i < 0 || i >= static_cast<int>(ListOfSounds.size()) || !ListOfSounds[i]) return;
  eng::AudioSource* chosen = nullptr;
  for (const auto& ref : Sources)
    if (eng::AudioSource* s = ref.get(); s && !s->IsPlaying()) {
      chosen = s;
      break;
    }
  if (!chosen && !Sources.empty()) chosen = Sources.front().get();
  if (!chosen) return;
  chosen->clip = ListOfSounds[i];
  chosen->PlayDelayed(delay);
}

void StickmanManager::Lose(eng::GameObject& player) {
  if (OverGame) return;
  CreateParticle(0, player);
  if (MiniGameControl* frame = PanelsControl.get()) frame->GameOverED(true, kGameOverDelay);
  PlaySound(kSoundLost, 0);
  OverGame = true;
}

// --- the runner -------------------------------------------------------------------------------------

int StickmanManager::LiveAnchors() const {
  int n = ChildCount(StartPosAnchor);
  for (const eng::ObjectRef& row : AnchorPositions) n += ChildCount(row);
  return n;
}

int StickmanManager::LiveGround() const {
  return ChildCount(GroundPos);
}

int StickmanManager::LiveCoins() const {
  int n = 0;
  for (const eng::ObjectRef& row : CoinInstaPos) n += ChildCount(row);
  return n;
}

void StickmanManager::Report(nlohmann::ordered_json& game) const {
  Player* player = ThePlayer.get();
  eng::Vec3 at;
  eng::Vec2 speed;
  if (player) {
    at = player->Object().Position();
    if (eng::RigidBody2D* body = player->GetRigidbody2D()) speed = body->Velocity();
  }
  game = {{"score", MiniGameControl::Points},
          {"over", OverGame},
          {"player", {Rounded(at.x), Rounded(at.y)}},
          {"speed", {Rounded(speed.x), Rounded(speed.y)}},
          {"rope", player && player->OnRope()},
          {"presses", Player::counter},
          {"anchors", AnchorSystem::GetInstance().Count()},
          {"objects", {{"anchors", LiveAnchors()}, {"ground", LiveGround()}, {"coins", LiveCoins()}}},
          {"planned", {xAxis, xAxisG, xAxisC}}};
}

std::span<const eng::MessageEntry> StickmanManager::Messages() const {
  static const eng::MessageEntry entries[] = {
      eng::Message("EDSplash", &MiniGameManager::EDSplash),
      eng::Message("Close", &MiniGameManager::Close),
      eng::Message("PlayAgain", &StickmanManager::PlayAgain),
  };
  return entries;
}
