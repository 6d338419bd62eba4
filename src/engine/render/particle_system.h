// A simple particle effect: sparkles, bubbles, confetti. Particles live in the space of the object's
// pass (world units, or canvas units under a canvas), fly, fall, turn, shrink and fade.
#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace eng {

class ParticleSystem : public Drawable {
 public:
  Sprite sprite;       // each particle's picture; empty: a square of the particle's colour
  float duration = 1;  // seconds of one cycle
  bool looping = false;
  bool play_on_activate = true;
  bool realtime = false;  // run on real time (while the game is paused)
  float rate = 0;         // particles per second while emitting
  int burst = 10;         // particles at the start of each cycle
  int max_particles = 200;
  Vec2 lifetime{0.6f, 1.0f};    // seconds, min..max
  Vec2 speed{1, 2};             // units per second, min..max
  Vec3 direction{0, 1, 0};      // main direction of flight (local to the object)
  float spread_degrees = 360;   // cone around `direction`
  Vec3 gravity{0, -2, 0};       // units per second squared
  Vec2 start_size{0.2f, 0.3f};  // units, min..max
  float end_size = 0.5f;        // size at the end of life, as a factor of the start size
  Color start_color;
  Color end_color{1, 1, 1, 0};  // multiplies the picture; the alpha fades to this
  Vec2 spin{-90, 90};           // degrees per second, min..max
  Vec3 emit_box;                // half extents of the box particles start in (local units)

  void Play();
  void Stop(bool clear = false);  // stops emitting; `clear` also removes the live particles
  bool IsPlaying() const { return playing_; }
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  float Time() const { return static_cast<float>(time_); }  // playback time in the current cycle
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  void OnActivate() override;
  void OnFrame() override;
  void Draw(DrawContext& ctx) override;

 private:
  struct Particle {
    Vec3 pos, vel;
    float age, life, size, angle, spin;
  };
  void Emit(int count);

  std::vector<Particle> particles_;
  bool playing_ = false;
  double time_ = 0;
  double emit_debt_ = 0;
};

}  // namespace eng
