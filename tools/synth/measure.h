// Numbers to judge a finished clip by, since nobody listens to every render.
#pragma once

#include <string>

#include "signal.h"

namespace synth {

struct Measurement {
  double seconds = 0;
  double peak_dbfs = 0;
  double rms_dbfs = 0;
  double dc = 0;            // mean sample value, full scale = 1
  double edge = 0;          // one-shot: larger of |first|, |last| sample; loop: |last - first|
  double typical_step = 0;  // mean |difference| of neighbouring samples, to judge `edge` of a loop by
};

Measurement Measure(const Samples& samples, bool loop);
// Empty when fine, else what is wrong: clipping, DC offset, a click at an end or at the loop point.
std::string Problems(const Measurement& m, bool loop);

}  // namespace synth
