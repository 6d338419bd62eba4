// Which part of a frame's draw list comes from the cached picture of its still layers: the longest
// run of commands from the list's start (the room's layers below the first thing that moves) that
// has looked the same for three frames in a row. Decided on the lists' prefix hashes alone, so a
// change is never missed: a cache whose commands hash otherwise this frame is not used. While
// everything moves (a room sliding) nothing settles and nothing is cached.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat {

class LayerPlan {
 public:
  static constexpr size_t kMinCommands = 2;  // one command gains nothing from a copy of it

  struct Frame {
    size_t cached = 0;     // the commands drawn from the cache (0: none, draw them all)
    bool rebuild = false;  // draw those commands into the cache first
  };

  // `prefixes`: eng::PrefixHashes of this frame's list. `pictures_arrived`: a picture finished
  // loading since the last frame, which the cached picture may lack.
  Frame Next(const std::vector<uint64_t>& prefixes, bool pictures_arrived);
  // The cached picture is gone (its texture could not be made): start again.
  void Drop() { cached_ = 0; }

 private:
  std::vector<uint64_t> last_;
  size_t candidate_ = 0;  // the commands alike since the last frame
  uint64_t candidate_hash_ = 0;
  int candidate_age_ = 0;  // frames in a row the candidate stayed the same
  size_t cached_ = 0;
  uint64_t cached_hash_ = 0;
};

}  // namespace plat
