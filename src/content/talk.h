// The house's talk-back: the recorder and the loop's controller, and the pet's talk-back voice.
#pragma once

#include "engine/engine.h"

class CharacterControll;

namespace content {

inline constexpr double kTalkBackSemitones = 6;  // the pet repeats what it hears this much higher

void BuildTalk(eng::Engine& e, CharacterControll& pet);

}  // namespace content
