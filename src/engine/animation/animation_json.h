// Animator controllers with their clips, read from JSON assets. One file holds one controller:
//
// {
//   "name": "Fade",                        for messages; default: the file's path
//   "parameters": [                        optional
//     {"name": "Speed", "type": "float", "default": 1}
//   ],                                     type: "float", "int", "bool" or "trigger"; default 0 / false
//   "clips": {                             by name; the states refer to them
//     "FadeIn": {
//       "length": 0.4,                     seconds (0: a still pose)
//       "loop": false,                     optional, default false
//       "tracks": [
//         {"path": "", "property": "color.a", "keys": [[0, 0], [0.4, 1, "smooth"]]}
//       ],
//       "events": [{"time": 0.4, "method": "OnCovered", "arg": 1}]
//     }
//   },
//   "layers": [{
//     "name": "Base",
//     "weight": 1,                         optional, default 1
//     "default": "Enter",                  optional, default: the first state
//     "states": [
//       {"name": "Enter", "clip": "FadeIn", "speed": 1, "speed_parameter": "Speed", "loop": false},
//       {"name": "Walk", "blend": {"type": "1d", "x": "Speed",
//                                  "motions": [{"clip": "Slow", "threshold": 0}, {"clip": "Run", "threshold":
//                                  1}]}},
//       {"name": "Look", "blend": {"type": "2d", "x": "LookX", "y": "LookY",
//                                  "motions": [{"clip": "Up", "position": [0, 1]}]}}
//     ],
//     "transitions": [
//       {"from": "Enter", "to": "Walk", "conditions": [{"parameter": "Speed", "mode": "greater", "threshold":
//       0.1}],
//        "exit_time": 0.9, "duration": 0.25, "fixed_duration": false}
//     ]
//   }]
// }
//
// Tracks: "path" is "" for the animator's object or child names from it ("Body/Head/EyeL"); "property"
// is one of position.x/y/z, rotation.x/y/z (degrees), scale, scale.x/y/z, active, color.r/g/b/a (a
// SpriteRenderer's, or an Image's or Text's), group.alpha (a CanvasGroup's) or "mat:<Property>" (a
// float of the SpriteRenderer's material). A key is [time, value] or [time, value, interp], interp
// "step", "linear" (the default) or "smooth" (see animation_clip.h); a value is a number or true/false.
// Events: "arg" is left out for none, or an integer (1), a float (1.0) or a string.
// States: "speed" defaults to 1, "speed_parameter" to none, "loop" to the clip's own flag.
// Transitions: "from" is a state or "*" for any state; "mode" is "greater", "less", "equals" or
// "not_equals" (with a "threshold", default 0), "true", "false" or "trigger"; "exit_time" is left out
// for none; "duration" (default 0) is of the source state's length, or seconds with "fixed_duration".
// The meaning of every field is in animator_controller.h. Fields not listed here are mistakes.
#pragma once

#include <memory>
#include <string>

#include "engine/animation/animator_controller.h"

namespace eng {

class Engine;

// Reads a controller from the assets (Engine::Assets). On any mistake in the file it logs what and
// where, and returns nullptr.
std::shared_ptr<const AnimatorController> LoadAnimatorController(Engine& engine, const std::string& path);

}  // namespace eng
