/*
 * Compares each frame's prefix hashes with the last frame's to find the unchanged leading
 * commands, and caches that run once it has held still. An empty list changes no state.
 */
#include "platform/sdl/layer_plan.h"

namespace plat {

LayerPlan::Frame LayerPlan::Next(const std::vector<uint64_t>& prefixes, bool pictures_arrived) {
  if (prefixes.empty()) return {};
  const size_t commands = prefixes.size() - 1;
  size_t alike = 0;
  if (!last_.empty() && last_[0] == prefixes[0])
    while (alike < commands && alike + 1 < last_.size() && last_[alike + 1] == prefixes[alike + 1]) ++alike;
  last_ = prefixes;

  if (alike == candidate_ && prefixes[alike] == candidate_hash_) {
    ++candidate_age_;
  } else {
    candidate_ = alike;
    candidate_hash_ = prefixes[alike];
    candidate_age_ = 0;
  }
  const bool valid =
      cached_ > 0 && cached_ <= commands && prefixes[cached_] == cached_hash_ && !pictures_arrived;
  // Age 1 takes two equal comparisons in a row, hence three frames.
  const bool settled = candidate_age_ >= 1 && candidate_ >= kMinCommands;
  // A valid cache is replaced only by a longer run.
  if (settled && (!valid || candidate_ > cached_)) {
    cached_ = candidate_;
    cached_hash_ = candidate_hash_;
    return {cached_, true};
  }
  if (!valid) cached_ = 0;
  return {cached_, false};
}

}  // namespace plat
