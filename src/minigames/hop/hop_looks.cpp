/*
 * Poses and recolours Hop's objects frame by frame, from their own clocks or from what the game
 * has left in the track and the material. HopMoves turns its state and time into one pose.
 * PlatformDip runs on scaled time once a landing enables it. HopWaves and HomeStone read the
 * track's position and child count, and HopSky reads the colour that HopManager eases.
 */
#include "minigames/hop/hop_looks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/camera.h"
#include "engine/render/solid_renderer.h"
#include "services/instance.h"

namespace {

constexpr float kSquash = 0.18f;  // share of the height lost at the bottom of a hop
constexpr eng::Color kSkyWhite = eng::Color::Hex(0xFFFBF2);
constexpr eng::Color kSea = eng::Color::Hex(0x4FA8DC);

// Height over the ground at `phase` (0..1) of a hop: a parabola, 0 at both ends.
float Arc(double phase, float height) {
  // With height 1.3, phase 0.5 gives 4 * 1.3 * 0.25 = 1.3 and phase 0.25 gives 0.975.
  return static_cast<float>(4 * height * phase * (1 - phase));
}

}  // namespace

void HopMoves::Play(const std::string& state) {
  if (state == state_) return;
  if (state_ == "Dead" && state != "Normal" && state != "Enter") return;
  state_ = state;
  time_ = 0;
  // Posed at once, so the new state shows without waiting for the next frame.
  Pose();
}

void HopMoves::OnFrame() {
  const eng::TimeState& t = GetEngine().Time();
  time_ += unscaled ? t.unscaled_delta : t.delta;
  if (state_ == "Enter" && time_ >= kEnterSeconds) {
    state_ = "Normal";
    time_ = 0;
  }
  Pose();
}

void HopMoves::Pose() {
  eng::GameObject& look = Object();
  float y = 0, stretch = 1, scale = 1, roll = 0;
  const double phase = std::fmod(time_, kHopSeconds) / kHopSeconds;
  if (state_ == "Normal" || state_ == "Jump") {
    y = Arc(phase, state_ == "Jump" ? kJumpHeight : kNormalHeight);
    // Squashed as it touches down and takes off, stretched in the air.
    const double edge = std::min(phase, 1 - phase);
    // At phase 0 the height is 0.82 of normal, at 0.06 it is 0.91. The scale below widens x by 1 /
    // sqrt(stretch), about 1.10 at touchdown.
    stretch = edge < 0.12 ? 1 - kSquash * static_cast<float>(1 - edge / 0.12) : 1.05f;
  } else if (state_ == "Enter") {
    const double k = std::min(1.0, time_ / kEnterSeconds);
    scale = static_cast<float>(1 + 2.7 * std::pow(k - 1, 3) + 1.7 * std::pow(k - 1, 2));  // back out
  } else if (state_ == "Dead") {
    const double k = std::min(1.0, time_ / kFallSeconds);
    // k squared makes the fall speed up: at half the time the look is 0.75 down, a quarter of the
    // depth.
    y = -kFallDepth * static_cast<float>(k * k);
    roll = static_cast<float>(200 * k);
    scale = static_cast<float>(1 - 0.4 * k);
  }
  look.SetLocalPosition({0, y, 0});
  look.SetLocalScale({scale / std::sqrt(stretch), scale * stretch, scale});
  look.SetLocalEuler({0, 0, roll});
  if (eng::GameObject* shadow = Shadow.get()) {
    shadow->SetActive(state_ != "Dead");
    shadow->SetLocalScale(std::max(0.3f, 1 - 0.5f * y / kJumpHeight) * scale);
  }
  game::SetActive(Smile, state_ == "Normal" || state_ == "Enter");
  game::SetActive(Open, state_ == "Jump");
  game::SetActive(Sad, state_ == "Dead");
}

void PlatformDip::OnFrame() {
  if (!started_) {
    rest_y_ = Object().LocalPosition().y;
    started_ = true;
  }
  time_ += GetEngine().Time().delta;
  const double k = std::min(1.0, time_ / kSeconds);
  eng::Vec3 p = Object().LocalPosition();
  // Half a sine wave: deepest at 0.15 s, back at rest_y_ when k reaches 1.
  p.y = rest_y_ - kDepth * static_cast<float>(std::sin(std::numbers::pi * k));
  Object().SetLocalPosition(p);
  if (k >= 1) SetEnabled(false);
}

void HopWaves::OnFrame() {
  eng::GameObject* track = Track.get();
  if (!track) return;
  const std::vector<eng::GameObject*>& marks = Object().Children();
  if (rest_z_.empty())
    for (eng::GameObject* mark : marks) rest_z_.push_back(mark->LocalPosition().z);
  const float moved = track->Position().z;
  for (size_t i = 0; i < marks.size() && i < rest_z_.size(); ++i) {
    eng::Vec3 p = marks[i]->LocalPosition();
    float z = std::fmod(rest_z_[i] + moved, kStretch);
    // fmod keeps the sign of a negative sum: rest 10 with the track at -30 gives -20, which wraps
    // to 40.
    p.z = z < 0 ? z + kStretch : z;
    marks[i]->SetLocalPosition(p);
  }
}

void HomeStone::OnFrame() {
  eng::GameObject* track = Track.get();
  // Without a track this is false, so the stone stays hidden.
  const bool empty = track && track->ChildCount() == 0;
  for (eng::GameObject* part : Object().Children())
    if (part->ActiveSelf() != empty) part->SetActive(empty);
}

void HopSky::OnFrame() {
  if (!material) return;
  const eng::Color c = material->GetColor(property);
  if (auto* camera = Object().Get<eng::Camera>()) camera->background = eng::Lerp(c, kSkyWhite, 0.65f);
  if (eng::GameObject* sea = Sea.get())
    if (auto* solid = sea->Get<eng::SolidRenderer>()) solid->color = eng::Lerp(kSea, c, 0.15f);
}
