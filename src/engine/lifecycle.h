// The lifecycle of components and the phases of a frame, stated once.
//
// Hooks of a component, and when they run:
//   OnCreate      once, the first time its object is active in the hierarchy: at once when a template
//                 is spawned or a component added to an active object; in the scene-apply phase for a
//                 loaded scene; later, at activation, for an object that starts inactive.
//   OnActivate    after OnCreate, and every time object and component become active again.
//   OnFirstFrame  once, in phase 2 of the first frame that begins with it active (never the frame it
//                 was spawned in: a spawn joins the loops at the next frame).
//   OnFrame       phase 3 of every frame while active, after its OnFirstFrame.
//   OnAfterFrame  phase 7 of every frame while active, after its OnFirstFrame.
//   OnDeactivate  at once when its object (or an ancestor) is deactivated or it is disabled, and
//                 before OnRemove when an active object is removed.
//   OnRemove      in phase 8 of the frame in which its object was removed (or its scene unloaded).
//
// When a tree of objects comes alive (a spawn, a scene activation, an activation), every OnCreate
// of the tree runs first, depth first and in component order, then every OnActivate in the same
// order: all class-wide instances are registered before any activation code runs.
//
// A removed object is gone for the game at once: its handles no longer resolve, Find no longer finds
// it, its parent no longer lists it, it takes no touch and no further hook but OnDeactivate/OnRemove
// (in phase 8). Its routines, delayed calls and tweens end at once (a running routine at its next wait).
//
// Deactivating an object ends the routines of its components at once (a running routine ends at its
// next wait). Delayed calls survive deactivation and end with removal.
//
// Phases of Engine::Step, in order:
//   1 time and input: the clocks advance; presses, drags and releases go to the objects under the
//     finger (hit testing in the previous frame's draw order, topmost first)
//   2 first-frame calls of components that became active since the previous frame
//   3 every-frame calls
//   4 routines, delayed calls, tweens, animators
//   5 physics step
//   6 contact dispatch
//   7 after-frame calls, then routines waiting for the end of the frame
//   8 queued removals, then scene unloads and loads in the order they were asked for
//   9 draw: the draw list and the hit geometry for the next frame's input
//
// Scene loads and unloads asked for during a frame all take effect in phase 8; a loaded scene's
// components get their first frame in the next frame. A load held back (SceneLoad::allow_activation
// false) stays pending and is applied in the phase 8 after it is allowed.
#pragma once
