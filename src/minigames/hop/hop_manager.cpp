/*
 * Runs Hop by moving the track towards a character that only shifts sideways. PlayAgain resets the
 * run and lays the first four platforms; after that each landing reported by HopCharacter calls
 * CollectCube, which adds the next one through CreatePrefab. GameFrame holds the world still
 * outside play, and during a run it eases the colour, reads the finger, moves the track and
 * steers. Speed is kept in newTimescale and reaches the track, the hop and the steering together
 * through the time scale.
 */
#include "minigames/hop/hop_manager.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/physics/collider_3d.h"
#include "engine/render/camera.h"
#include "engine/statics.h"
#include "minigames/frame/mini_game_sound.h"
#include "minigames/hop/hop_looks.h"
#include "services/instance.h"

eng::Ref<HopManager> HopManager::instance;
eng::Color HopManager::CurrectColor;
bool HopManager::IsClicked = false;

namespace {
eng::StaticReset reset{[] {
  HopManager::instance = {};
  HopManager::CurrectColor = {};
  HopManager::IsClicked = false;
}};
}  // namespace

void HopManager::OnCreate() {
  game::Register(instance, this);
}

void HopManager::OnFirstFrame() {
  if (!Colorss.empty()) CurrectColor = Colorss[0];
  if (Mat) Mat->SetColor(kBaseColor, CurrectColor);
  if (eng::GameObject* c = Character.get(); c && c->ChildCount() > 0)
    Char = c->Children()[0]->Get<HopMoves>();
}

float HopManager::LimitX(int i) const {
  eng::GameObject* limit = Limits[i].get();
  return limit ? limit->Position().x : 0;
}

// Takes the front child until none is left, so it relies on Remove taking the child out of the
// list at once.
void HopManager::DestroyPlatforms() {
  if (eng::GameObject* track = CaseFor.get())
    while (track->ChildCount() > 0) GetEngine().Remove(track->Children().front());
}

void HopManager::ClearWorld() {
  DestroyPlatforms();
  // The time scale is 0 outside a run, so a hop on scaled time would stand still here.
  if (HopMoves* moves = Char.get()) moves->unscaled = true;  // the start screen's hop, on real time
}

void HopManager::BuildRun() {
  if (HopMoves* moves = Char.get()) moves->Play("Enter");
}

void HopManager::PlayAgain() {
  newTimescale = 1;
  MiniGameControl::SetTimeScale(1);
  if (HopMoves* moves = Char.get()) moves->Play("Normal");
  Counter = 0;
  IsClicked = false;
  IsDraged = false;
  // The first platform lies at the character's own z and at x 0, right under it; the four
  // platforms laid below get z 5, 10, 15 and 20.
  Pos = {0, 0, kSpacing};
  if (eng::GameObject* track = CaseFor.get()) track->SetPosition({0, 0, 0});
  if (eng::GameObject* c = Character.get()) c->SetPosition({0, kCharacterY, kSpacing});
  CounterScale = 0;
  CurrectScale = {1, 1, 1};
  // The counters, Pos and the scale must be back at their start before the platforms are laid, as
  // CreatePrefab reads and advances them all.
  DestroyPlatforms();
  for (int i = 0; i < 4; ++i) CreatePrefab();
}

void HopManager::CreatePrefab() {
  eng::GameObject* track = CaseFor.get();
  if (!track || !Prefab) return;
  eng::GameObject* platform = GetEngine().Spawn(Prefab, track);
  platform->SetLocalPosition(Pos);
  // Single precision, as the speed and the size have always been computed: the scale stops at 0.6
  // (its fourth step lands just below), the speed after nine steps at about 1.45.
  if (CounterScale >= kShrinkAfter) {
    // Only x and y shrink. z stays 1, so a small stone's collider is as deep along the track as a
    // large one's.
    if (CurrectScale.x >= kSmallest) {
      CurrectScale.x -= kShrinkStep;
      CurrectScale.y -= kShrinkStep;
    }
    // The time scale of a run in progress is newTimescale (the only other value, 1, comes with a reset).
    if (newTimescale < kFastest) {
      newTimescale += kSpeedStep;
      MiniGameControl::SetTimeScale(newTimescale);
    }
    CounterScale = 0;
  } else {
    ++CounterScale;
  }
  platform->SetLocalScale(CurrectScale);
  // Counter is 5 when the sixth platform is made, so that one gets the coin and Counter starts
  // again from 0, which puts the next coin on the twelfth.
  if (Counter > kCoinAfter) {
    if (Coin && platform->ChildCount() > 0) {
      eng::GameObject* surface = platform->Children()[0];
      eng::GameObject* coin = GetEngine().Spawn(Coin, surface);
      coin->SetLocalPosition(coin->Position());  // the template's own place, relative to the surface
    }
    Counter = 0;
    if (!Colorss.empty())
      CurrectColor = Colorss[GetEngine().Rng().Range(0, static_cast<int>(Colorss.size()))];
  } else {
    ++Counter;
  }
  // Chosen now for the next platform; z is local to the track, so the spacing holds however far
  // the track has moved.
  Pos = {GetEngine().Rng().Range(LimitX(0), LimitX(1)), 0, Pos.z + kSpacing};
}

void HopManager::CollectCube() {
  CreatePrefab();
  eng::GameObject* track = CaseFor.get();
  // The first landings only add. With the track at -15 the first platform, at local z 5, is at
  // world z -10, behind the character, and can go.
  if (track && track->Position().z < kRemoveBehind && track->ChildCount() > 0)
    GetEngine().Remove(track->Children().front());
}

void HopManager::ScoreSound() {
  MiniGameSound::PlaySound(kSoundCoin, 0);
}

void HopManager::GameFrame() {
  if (!Playing()) {
    MiniGameControl::SetTimeScale(0);
    return;
  }
  const float dt = static_cast<float>(GetEngine().Time().delta);
  // Moves the colour by a share dt of what is left, 2% for a frame of 0.02 s, so it eases in and
  // stands still while time does.
  if (Mat) Mat->SetColor(kBaseColor, eng::Lerp(Mat->GetColor(kBaseColor), CurrectColor, eng::Clamp01(dt)));
  const GamePointer& finger = Pointer();
  eng::Camera* camera = eng::Camera::Main();
  eng::GameObject* character = Character.get();
  if (finger.pressed && character && camera) {
    // Brings back the run's own speed after a freeze; until this press the scaled delta is 0 and
    // the track does not move, even with IsClicked set.
    MiniGameControl::SetTimeScale(newTimescale);
    IsClicked = true;
    IsDraged = true;
    if (HopMoves* moves = Char.get()) {
      moves->unscaled = false;
      moves->Play("Jump");
    }
    screenDepth = camera->WorldToViewport(character->Position()).z;
    steer_x_ = character->Position().x;
    // Keeping the gap between character and finger lets a drag begin anywhere on the screen
    // without the character jumping to it.
    offset = character->Position() - camera->ViewportToWorld({finger.screen.x, finger.screen.y, screenDepth});
  }
  // Letting go stops the steering where it is, while the track moves on.
  if (finger.released) IsDraged = false;
  if (!IsClicked) return;
  if (eng::GameObject* track = CaseFor.get()) {
    eng::Vec3 p = track->Position();
    track->SetPosition({0, 0, p.z - kTrackSpeed * dt});
  }
  if (IsDraged && character && camera) Steer();
}

// The caller must have checked that the camera and the character exist. With the character at x
// 0.5 and the finger at 2, offset.x is -1.5; a finger moved to 2.3 makes the target 0.8.
void HopManager::Steer() {
  eng::Camera* camera = eng::Camera::Main();
  eng::GameObject* character = Character.get();
  const GamePointer& finger = Pointer();
  const eng::Vec3 at = camera->ViewportToWorld({finger.screen.x, finger.screen.y, screenDepth});
  const float target = std::clamp(at.x + offset.x, LimitX(0), LimitX(1));
  steer_x_ = target;
  eng::Vec3 p = character->Position();
  // Platforms pass 0.5 s of scaled time apart, so the character can cover at most 2.5 units
  // between two of them, at any speed of the run.
  const float step = kSteerSpeed * static_cast<float>(GetEngine().Time().delta);
  p.x += std::clamp(target - p.x, -step, step);
  character->SetPosition(p);
}

void HopManager::Report(nlohmann::ordered_json& game) const {
  auto round = [](float v) { return std::round(v * 1000) / 1000; };
  eng::GameObject* track = CaseFor.get();
  game["track_z"] = round(track ? track->Position().z : 0);
  game["speed"] = round(newTimescale);
  game["time_scale"] = MiniGameControl::GameTimeScale();
  game["platforms"] = track ? track->ChildCount() : 0;
  game["clicked"] = IsClicked;
  game["steering"] = IsDraged;
  game["steer_x"] = round(steer_x_);
  if (eng::GameObject* c = Character.get()) {
    eng::Vec3 p = c->Position();
    game["character"] = {round(p.x), round(p.y), round(p.z)};
  }
  game["state"] = Char ? Char->State() : "";
  game["scale"] = round(CurrectScale.x);
  // The platforms not yet landed on, nearest first.
  nlohmann::ordered_json next = nlohmann::ordered_json::array(), coins = nlohmann::ordered_json::array();
  if (track)
    for (eng::GameObject* platform : track->Children()) {
      if (platform->ChildCount() == 0) continue;
      eng::GameObject* surface = platform->Children()[0];
      auto* box = surface->Get<eng::BoxCollider3D>();
      // SwitchOffSiblings disables this box once the platform has been touched, which is how a
      // used platform drops out of the list.
      if (!box || !box->Enabled()) continue;
      next.push_back({round(platform->Position().x), round(platform->Position().z)});
      // Pushed together with next, so both arrays share their indices; more than one child means a
      // coin beside the post, as in HopCharacter::OnContact.
      coins.push_back(surface->ChildCount() > 1);
    }
  game["next"] = next;
  game["coins"] = coins;
}
