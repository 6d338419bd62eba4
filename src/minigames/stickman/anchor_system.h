// The rope swing's anchors: each anchor carries an AnchorComponent with a distance joint (the rope) and
// a line (the drawn rope); one shared AnchorSystem holds the live anchors, in the order they came, and
// hangs a user on the nearest. The set lives for the whole program; an anchor leaves it when it goes,
// so it never holds one of an unloaded scene.
#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/physics2d/distance_joint_2d.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "engine/render/line_renderer.h"

// What can hang from an anchor.
class IAnchorUser {
 public:
  virtual eng::RigidBody2D* GetRigidbody2D() = 0;

 protected:
  ~IAnchorUser() = default;
};

class AnchorComponent;

class AnchorSystem {
 public:
  static AnchorSystem& GetInstance();

  // Once each; the first registered wins among anchors at the same distance.
  void RegisterAnchor(AnchorComponent& anchor);
  void UnregisterAnchor(AnchorComponent& anchor);
  // Hangs the user on the anchor nearest to its body; nothing without an anchor.
  void AttachToNearestAnchor(IAnchorUser& user);
  // Lets go of the user's rope, if it has one.
  void Detach(IAnchorUser& user);

  int Count() const { return static_cast<int>(m_anchorComponentList.size()); }
  const std::vector<AnchorComponent*>& Anchors() const { return m_anchorComponentList; }

 private:
  AnchorComponent* FindNearestAnchorComponent(eng::Vec2 p) const;

  std::vector<AnchorComponent*> m_anchorComponentList;  // live anchors, in registration order
};

class AnchorComponent : public eng::Component {
 public:
  void AttachUser(IAnchorUser& user);
  bool IsAttachedToUser(IAnchorUser& user) const;
  bool IsAttached() const;
  void DetachUser();

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnContact(const eng::ContactEvent& e) override;  // a "des" object takes it away
  void OnRemove() override;

 private:
  eng::DistanceJoint2D* m_anchor = nullptr;
  eng::LineRenderer* m_lineRenderer = nullptr;
  bool registered_ = false;
};
