/*
 * Removes the offset first and sets the peak last, since the earlier steps change it.
 */
#include "clips.h"

namespace synth {

Samples Master(Samples raw, const ClipSpec& spec) {
  if (spec.loop) {
    RemoveMean(raw);
  } else {
    RemoveDc(raw);
    FadeEnds(raw, 0.003, 0.02);
  }
  NormalisePeak(raw, spec.family == Family::kMusic ? -9.0 : -3.0);
  return raw;
}

}  // namespace synth
