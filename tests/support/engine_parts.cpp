// The test engines' parts in the binaries of the engine's and the services' layers: none.
#include "support/engine_fixture.h"

test::EngineParts test::TestEngineParts() {
  return {};
}
