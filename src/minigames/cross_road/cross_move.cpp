#include "minigames/cross_road/cross_move.h"

#include "engine/tween/tween.h"

void CrossMove::OnActivate() {
  eng::Vec3 at = Object().LocalPosition();
  at.z = FromRight ? -MaxPos : MaxPos;
  Object().SetLocalPosition(at);
  Move();
}

void CrossMove::Move() {
  eng::TweenManager& tweens = GetEngine().Tweens();
  tweens.Kill(&Object());
  // Each crossing starts again from its side; the tween dies with the traveller's lane.
  tweens.MoveLocalAxis(&Object(), eng::Axis::Z, FromRight ? MaxPos : -MaxPos, TimeToFinish)
      .SetEase(eng::Ease::Linear)
      .SetDelay(Delay)
      .SetLoops(-1, eng::LoopType::Restart);
}
