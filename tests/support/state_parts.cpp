// The test engines' parts in the binaries of the state's layer: the stored values' ranges, no videos.
#include "state/stored_ranges.h"
#include "support/engine_fixture.h"

test::EngineParts test::TestEngineParts() {
  return {nullptr, &game::StoredRanges()};
}
