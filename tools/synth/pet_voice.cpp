/*
 * Lays syllables end to end in one phrase, each starting at the cursor the last one left, then
 * speaks it with room.
 */
#include "pet_voice.h"

#include "effects.h"

namespace synth {

Samples InRoom(const Samples& dry) {
  return WithRoom(dry, {0.08f, 0.35f, 0.55f}, 0.07);
}

Samples Said(std::uint32_t seed, std::initializer_list<Syllable> syllables, float tilt) {
  Phrase phrase;
  phrase.seed = seed;
  phrase.tilt = tilt;
  for (const Syllable& syllable : syllables) AddSyllable(phrase, syllable);
  return InRoom(Speak(phrase));
}

}  // namespace synth
