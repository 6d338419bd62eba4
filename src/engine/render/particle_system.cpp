/*
 * Keeps a list of live particles that Emit fills, OnFrame moves and removes, and Draw paints as
 * turned quads. Play starts a cycle with a burst; OnFrame adds a steady flow by rate and restarts
 * or ends the cycle at duration. Stopping without clearing ends emission, while particles already
 * out fly on until their life is over.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace eng {

void ParticleSystem::Play() {
  playing_ = true;
  time_ = 0;
  emit_debt_ = 0;
  Emit(burst);
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::OnActivate() {
  if (play_on_activate) Play();
}

void ParticleSystem::Emit(int count) {
  Random& rng = GetEngine().Rng();
  const Mat4& m = Object().LocalToWorld();
  Vec3 dir = m.TransformVector(direction).Normalized();
  // Two axes across the main direction, for the cone.
  Vec3 side =
      std::fabs(dir.z) < 0.9f ? Cross(dir, {0, 0, 1}).Normalized() : Cross(dir, {1, 0, 0}).Normalized();
  Vec3 up = Cross(side, dir);
  // Particles over the cap are dropped, not owed to a later frame.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < max_particles; ++i) {
    Particle p;
    Vec3 offset{rng.Range(-emit_box.x, emit_box.x), rng.Range(-emit_box.y, emit_box.y),
                rng.Range(-emit_box.z, emit_box.z)};
    p.pos = m.TransformPoint(offset);
    // The spread is the full opening of the cone, so 90 degrees tilts by 45 times the random
    // value.
    float cone = spread_degrees * 0.5f * kDegToRad * rng.Value();
    float around = rng.Range(0.0f, 2 * kPi);
    // A spread of 360 degrees emits in the plane of the picture (x-y), like a flat burst.
    Vec3 v = dir * std::cos(cone) + (side * std::cos(around) + up * std::sin(around)) * std::sin(cone);
    if (spread_degrees >= 359) v = Vec3{std::cos(around), std::sin(around), 0};
    p.vel = v * rng.Range(speed.x, speed.y);
    p.age = 0;
    p.life = rng.Range(lifetime.x, lifetime.y);
    p.size = rng.Range(start_size.x, start_size.y);
    p.angle = rng.Range(0.0f, 360.0f);
    p.spin = rng.Range(spin.x, spin.y);
    particles_.push_back(p);
  }
}

void ParticleSystem::OnFrame() {
  const TimeState& t = GetEngine().Time();
  auto dt = static_cast<float>(realtime ? t.unscaled_delta : t.delta);
  for (Particle& p : particles_) {
    p.age += dt;
    p.vel += gravity * dt;
    p.pos += p.vel * dt;
    p.angle += p.spin * dt;
  }
  // Removing the dead before emitting frees their places under max_particles.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
  if (!playing_) return;
  time_ += dt;
  if (rate > 0) {
    // The fraction is carried over: rate 10 at 0.016 s adds 0.16 a frame, so the seventh frame
    // reaches 1.12, emits one and keeps 0.12.
    emit_debt_ += rate * dt;
    int n = static_cast<int>(emit_debt_);
    emit_debt_ -= n;
    Emit(n);
  }
  if (time_ >= duration) {
    if (looping) {
      // Keeping the overshoot stops the cycles from drifting.
      time_ -= duration;
      Emit(burst);
    } else {
      playing_ = false;
    }
  }
}

void ParticleSystem::Draw(DrawContext& ctx) {
  for (const Particle& p : particles_) {
    // A zero life counts as ended, which avoids dividing by zero.
    float k = p.life > 0 ? p.age / p.life : 1;
    float half = p.size * Lerp(1.0f, end_size, k) * 0.5f;
    Color c = Lerp(start_color, end_color, k);
    // A square turned by its angle, in the x-y plane of the pass.
    float a = p.angle * kDegToRad;
    Vec3 ax{std::cos(a) * half, std::sin(a) * half, 0}, ay{-std::sin(a) * half, std::cos(a) * half, 0};
    Vec2 corners[4] = {ctx.Project2(p.pos - ax + ay), ctx.Project2(p.pos + ax + ay),
                       ctx.Project2(p.pos + ax - ay), ctx.Project2(p.pos - ax - ay)};
    ctx.Quad(sprite, corners, c);
  }
}

}  // namespace eng
