/*
 * Runs one slide at a time from a tap. The Slide routine picks the clip, stamps the start time and
 * reopens taps at the end, while OnFrame works out the seat's place from the time since that
 * stamp. Both use real time, so they stay in step.
 */
#include <algorithm>
#include <string>

#include "engine/input/input_router.h"
#include "engine/statics.h"
#include "rooms/playground/playground_hooks.h"
#include "rooms/playground/ride_common.h"

using namespace game::rides;

bool SlidePlayGround::CanUse = false;

namespace {
constexpr int kSlideClips = 3;                           // "Slide_Iddle0" to "Slide_Iddle2"
constexpr double kDownSeconds = 1.2;                     // real seconds from the top to the foot
// The seat is at the foot from 1.2 to 3.5 s and back at the top at 5.9 s, shortly before taps
// count again at 6.1 s.
constexpr double kClimbFrom = 3.5, kClimbSeconds = 2.4;  // back up the ladder, real seconds
eng::StaticReset reset{[] { SlidePlayGround::CanUse = false; }};
}  // namespace

void SlidePlayGround::OnActivate() {
  if (eng::GameObject* seat = Seat.get(); seat && SlideAt < 0) Top = seat->LocalPosition();
  SlideAt = -1;
  CanUse = false;
  StartRoutine(StartGuard(CanUse));
  PetPlays("Slide_NormalIddle", 0, 0);
}

void SlidePlayGround::OnFrame() {
  eng::Engine& e = GetEngine();
  if (CanUse && e.Input().ReleasedThisFrame()) {
    // Closed before the routine starts, so a second tap cannot start another slide.
    CanUse = false;
    StartRoutine(Slide());
  }
  eng::GameObject* seat = Seat.get();
  if (!seat || SlideAt < 0) return;
  // Down the chute, a rest at the foot, then back up to the top.
  const double t = e.Time().unscaled_time - SlideAt;
  float along = static_cast<float>(std::clamp(t / kDownSeconds, 0.0, 1.0));
  if (t > kClimbFrom) along = 1 - static_cast<float>(std::clamp((t - kClimbFrom) / kClimbSeconds, 0.0, 1.0));
  // Eases both ends of the move: a quarter of the way in time is about 0.16 of the distance.
  const float eased = along * along * (3 - 2 * along);
  seat->SetLocalPosition(Top + (Foot - Top) * eased);
}

eng::Routine SlidePlayGround::Slide() {
  // Advanced before use, so the first slide plays clip 1, then 2, then 0.
  randomvalue = (randomvalue + 1) % kSlideClips;
  DismissHint(kSlide);
  PetPlays("Slide_Iddle" + std::to_string(randomvalue), 0, 0);
  SlideAt = GetEngine().Time().unscaled_time;
  co_await eng::WaitRealtime(kSlideSeconds);
  SlideAt = -1;
  if (eng::GameObject* seat = Seat.get()) seat->SetLocalPosition(Top);
  CanUse = true;
}

void SlidePlayGround::OnDeactivate() {
  StopAllRoutines();
  CanUse = false;
  // Stopping the routine skips its own return of the seat, so a slide cut short is undone here.
  if (eng::GameObject* seat = Seat.get(); seat && SlideAt >= 0) seat->SetLocalPosition(Top);
  SlideAt = -1;
}
