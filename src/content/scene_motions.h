// The scenes' own animations (the pet's are in content/pet/).
#pragma once

#include <memory>
#include <string>

#include "engine/animation/animator_controller.h"
#include "widgets/hint_motion.h"  // FingerBob, shared with the mini-games

namespace content::motions {

using Machine = std::shared_ptr<const eng::AnimatorController>;

// A highlight breathing in and out.
Machine GlowPulse();
// The black overlay: "Enter" covers, "Exit" uncovers (the rest state).
Machine Fade();
// A dialog popping in ("Enter") and out ("Exit"): the object's CanvasGroup fades, the panel at `window`
// scales.
Machine Dialog(const std::string& window);
// The seasonal pumpkin: "Idle", and "Click", a squash and bounce that ends back in "Idle".
Machine PumpkinClick();
// The pumpkin's reward burst: its child "Glow" swells and fades.
Machine PumpkinBurst();
// A reward card's sparkle: a star that pops and spins and lets its child "Puff" fly, started by a
// DelayAnimator.
Machine CardSparkle();
// A task's entry popping into its column, started by a DelayAnimator.
Machine EntryPop();
// The wake-up items, each played once from its first state: a balloon that floats up and pops, a drop
// that falls onto the pet's head, a kiss of hearts.
Machine WakeUpBalloon();
Machine WakeUpDrop();
Machine WakeUpHearts();

// The prize wheel: "Enter" at rest, "Loop" two turns clockwise that slow down and come to rest where
// they began (a whole number of turns), so the wheel stops on the sector its parent is turned to.
Machine PrizeWheel();

// The intro's box: "IntroStart" drops it in (then calls "EnableBoxMain"), "IntroIddleBox" wobbles,
// "IntroEndBox" pops the lid off and the box fades. Child "Box" holds "Back", "Front" and "Lid"; `lid` is
// the lid's rest position under "Box" (world units). The child "IntroHint" shows while the box waits.
Machine IntroBox(eng::Vec2 lid);

// A piñata's swings and burst: side "R" or "L" gives "Idle", side + "1" (a swing), side + "2" (the
// burst: the body goes, the flash shows, candies and confetti fly). Children: "Swing" (turning about the
// string's top) holding "Body" and "Burst"; "Candies" and "Confetti", particle effects that start when shown.
Machine Pinata(const char* side);

}  // namespace content::motions
