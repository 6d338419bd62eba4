#include "minigames/stickman/anchor_system.h"

#include <algorithm>

#include "engine/physics/contact_event.h"
#include "engine/statics.h"

namespace {

AnchorSystem shared;
eng::StaticReset reset{[] { shared = {}; }};

constexpr float kFarthest = 2147483648.0f;  // squared distance beyond any anchor

eng::Vec2 XY(eng::Vec3 v) {
  return {v.x, v.y};
}

}  // namespace

AnchorSystem& AnchorSystem::GetInstance() {
  return shared;
}

void AnchorSystem::RegisterAnchor(AnchorComponent& anchor) {
  if (std::find(m_anchorComponentList.begin(), m_anchorComponentList.end(), &anchor) ==
      m_anchorComponentList.end())
    m_anchorComponentList.push_back(&anchor);
}

void AnchorSystem::UnregisterAnchor(AnchorComponent& anchor) {
  std::erase(m_anchorComponentList, &anchor);
}

AnchorComponent* AnchorSystem::FindNearestAnchorComponent(eng::Vec2 p) const {
  AnchorComponent* nearest = nullptr;
  float best = kFarthest;
  for (AnchorComponent* a : m_anchorComponentList) {
    const eng::Vec2 v = XY(a->Object().Position()) - p;
    const float d = v.x * v.x + v.y * v.y;
    if (d < best) {
      best = d;
      nearest = a;
    }
  }
  return nearest;
}

void AnchorSystem::AttachToNearestAnchor(IAnchorUser& user) {
  eng::RigidBody2D* body = user.GetRigidbody2D();
  if (!body) return;
  if (AnchorComponent* a = FindNearestAnchorComponent(XY(body->Object().Position()))) a->AttachUser(user);
}

void AnchorSystem::Detach(IAnchorUser& user) {
  AnchorComponent* found = nullptr;
  for (AnchorComponent* a : m_anchorComponentList)
    if (a->IsAttachedToUser(user)) found = a;
  if (found) found->DetachUser();
}

// --- one anchor -------------------------------------------------------------------------------------

void AnchorComponent::OnFirstFrame() {
  m_anchor = Object().Get<eng::DistanceJoint2D>();
  m_lineRenderer = Object().Get<eng::LineRenderer>();
  AnchorSystem::GetInstance().RegisterAnchor(*this);
  registered_ = true;
  if (m_lineRenderer) m_lineRenderer->points.assign(2, Object().Position());
}

void AnchorComponent::OnFrame() {
  if (!m_lineRenderer || !IsAttached()) return;
  m_lineRenderer->points = {Object().Position(), m_anchor->connected_body->Object().Position()};
}

void AnchorComponent::AttachUser(IAnchorUser& user) {
  if (!m_anchor) return;
  m_anchor->Connect(user.GetRigidbody2D(), {});
  if (m_lineRenderer) {
    OnFrame();
    m_lineRenderer->SetEnabled(true);
  }
}

bool AnchorComponent::IsAttached() const {
  return m_anchor && m_anchor->Enabled() && m_anchor->connected_body.get() != nullptr;
}

bool AnchorComponent::IsAttachedToUser(IAnchorUser& user) const {
  return IsAttached() && m_anchor->connected_body.get() == user.GetRigidbody2D();
}

void AnchorComponent::DetachUser() {
  if (!m_anchor) return;
  m_anchor->SetEnabled(false);
  m_anchor->connected_body = {};
  if (m_lineRenderer) m_lineRenderer->SetEnabled(false);
}

void AnchorComponent::OnContact(const eng::ContactEvent& e) {
  if (e.phase == eng::ContactPhase::Enter && e.other_tag == "des") GetEngine().Remove(&Object());
}

void AnchorComponent::OnRemove() {
  if (registered_) AnchorSystem::GetInstance().UnregisterAnchor(*this);
  registered_ = false;
}
