// A rigid body: its object moves by physics (dynamic), or by code with physics pushing what is in the
// way (kinematic). Its shape is the solid colliders on its object and on the children without a body
// of their own. A dynamic body's object follows the body after each step; moving that object by code
// teleports the body. A kinematic body follows its object's transform, swept over the step.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/component.h"

class btRigidBody;
class btCompoundShape;

namespace eng {

class Collider3D;
class PhysicsWorld3D;

enum class ForceMode {
  Force,           // newtons over the current frame's scaled time
  Impulse,         // newton-seconds, at once
  VelocityChange,  // metres per second added at once, whatever the mass
};

class RigidBody3D : public Component {
 public:
  float mass = 1;                  // kg, above 0; used while dynamic
  bool is_kinematic = false;       // moved by code through its object, not by forces
  bool use_gravity = true;         // the world's gravity pulls it
  float drag = 0;                  // share of the velocity lost per second, 0..1
  float angular_drag = 0.05f;      // share of the spin lost per second, 0..1
  bool freeze_rotation_x = false;  // no turning about the world x axis
  bool freeze_rotation_y = false;  // no turning about the world y axis
  bool freeze_rotation_z = false;  // no turning about the world z axis

  RigidBody3D();
  ~RigidBody3D() override;
  void OnActivate() override;
  void OnDeactivate() override;

  Vec3 Velocity() const;  // m/s
  void SetVelocity(Vec3 velocity);
  Vec3 AngularVelocity() const;  // degrees per second about each world axis
  void SetAngularVelocity(Vec3 degrees_per_second);
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  // Moves the object (and so the body): a kinematic body sweeps there in the next step, pushing
  // dynamic bodies; a dynamic one is put there.
  void MovePosition(Vec3 world_position);
  void MoveRotation(Quat world_rotation);

 private:
  friend class PhysicsWorld3D;
  // The editor fields as last given to Bullet: a change reconfigures the body.
  struct Settings {
    float mass;
    bool is_kinematic, use_gravity;
    float drag, angular_drag;
    bool freeze_x, freeze_y, freeze_z;
    bool operator==(const Settings&) const = default;
  };
  Settings CurrentSettings() const;

  PhysicsWorld3D* world_ = nullptr;  // the world it has joined, while active
  uint32_t member_ = 0;              // its id in that world
  bool in_bullet_ = false;           // in Bullet's world, configured as `applied_`
  std::optional<Settings> applied_;
  std::vector<Collider3D*> colliders_;  // its solid colliders, in joining order
  std::unique_ptr<btCompoundShape> shape_;
  std::unique_ptr<btRigidBody> body_;
  Vec3 written_position_;  // where the last step put its object (dynamic)
  Quat written_rotation_;
};

}  // namespace eng
