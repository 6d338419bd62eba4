// A 2D rigid body: its object moves by physics (dynamic), by its velocity alone (kinematic), or not
// at all (static). The type may change at any time; the change applies at the next step. Its shape
// is the Collider2D components on its object and on the children without a body of their own.
// After each step its object's x, y and angle about z follow the body (z is kept); moving or
// turning the object by code puts the body there.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/component.h"

class b2Body;

namespace eng {

class PhysicsWorld2D;

enum class BodyType2D { Static, Kinematic, Dynamic };

enum class ForceMode2D {
  Force,    // kg·units/s², over the current frame's scaled time
  Impulse,  // kg·units/s, at once
};

class RigidBody2D : public Component {
 public:
  BodyType2D body_type = BodyType2D::Dynamic;  // may change at run time
  float mass = 0;            // kg; 0: from the colliders' density and area (1 kg without any)
  float gravity_scale = 1;   // share of the world's gravity that pulls it
  float linear_damping = 0;  // share of the speed lost per second, roughly; 0 and up
  float angular_damping = 0.05f;
  bool freeze_rotation = false;  // never turns
  bool continuous = false;       // a fast body that must not pass through thin walls

  RigidBody2D();
  ~RigidBody2D() override;
  void OnActivate() override;
  void OnDeactivate() override;

  // While in a world; outside one they read 0 and changes are dropped.
  Vec2 Velocity() const;  // units/s
  void SetVelocity(Vec2 velocity);
  float AngularVelocity() const;  // degrees per second, counter-clockwise
  void SetAngularVelocity(float degrees_per_second);
  float Mass() const;  // kg, as Box2D has it (0 for static and kinematic bodies)
  // Pushes a dynamic body through its centre of mass, or at a world point (which may turn it).
  // A force pushes over the frame's scaled time, so the same push moves it as far at any frame rate.
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vec2 force, Vec2 world_point, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);  // kg·units²/s², counter-clockwise
  // Puts the object (and so the body) there, keeping its z.
  void MovePosition(Vec2 world_position);
  void MoveRotation(float degrees);
  bool IsInWorld() const { return body_ != nullptr; }

 private:
  friend class PhysicsWorld2D;
  friend class DistanceJoint2D;
  // The editor fields as last given to Box2D: a change reconfigures the body.
  struct Settings {
    BodyType2D body_type;
    float mass, gravity_scale, linear_damping, angular_damping;
    bool freeze_rotation, continuous;
    bool operator==(const Settings&) const = default;
  };
  Settings CurrentSettings() const;
  float Scale() const;   // the world's units per metre
  b2Body* Configured();  // Box2D's body with the current settings applied; nullptr outside a world

  PhysicsWorld2D* world_ = nullptr;  // the world it has joined, while active
  uint32_t member_ = 0;              // its id in that world
  b2Body* body_ = nullptr;           // owned by the world's Box2D world
  std::optional<Settings> applied_;
  bool mass_outdated_ = true;  // its colliders changed since its mass was set
  Vec3 written_position_;      // where the last step put its object
  Quat written_rotation_;
};

}  // namespace eng
