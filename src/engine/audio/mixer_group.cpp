/*
 * Keeps a group's volume in decibels and turns it into a linear gain, multiplied up the chain of
 * parents.
 */
#include "engine/audio/mixer_group.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
const char* const kVolume = "Volume";
}

bool MixerGroup::SetFloat(const std::string& parameter, float value) {
  if (parameter != kVolume || std::isnan(value)) return false;
  volume_db_ = std::clamp(value, kSilentDb, kMaxDb);
  return true;
}

bool MixerGroup::GetFloat(const std::string& parameter, float& value) const {
  if (parameter != kVolume) return false;
  value = volume_db_;
  return true;
}

float MixerGroup::Gain() const {
  // The floor gives exact silence, where the formula would leave 0.0001; 20 dB gives 10.
  float own = volume_db_ <= kSilentDb ? 0.0f : std::pow(10.0f, volume_db_ / 20);
  return parent_ ? own * parent_->Gain() : own;
}

}  // namespace eng
