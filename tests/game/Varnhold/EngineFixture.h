// The engine-layer test fixture (fresh engine, virtual clock, captured log, journal), with frames
// of a chosen length for the fades and timers of game components.
#pragma once

#include "stage/core/EngineFixture.h"

namespace Varnhold::Testing {

class EngineTest : public stage::testing::EngineTest {
 protected:
  using stage::testing::EngineTest::Frames;
  void Frames(int count, double seconds) {
    for (int frame = 0; frame < count; ++frame) Frame(seconds);
  }
};

}  // namespace Varnhold::Testing
