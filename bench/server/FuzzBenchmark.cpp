// A million random and mutated frames through the decoder and the zone, in both modes.
#include <benchmark/benchmark.h>

#include "server/Zone.h"
#include "stage/base/Log.h"
#include "tests/server/ZoneFuzz.h"

namespace {

void BM_FuzzZoneMillionFrames(benchmark::State& state) {
  stage::Log::SetMinimumLevel(stage::LogLevel::Error);
  // The benchmark argument picks the mode: 0 runs the zone with testMode off, 1 with it on.
  const bool testMode = state.range(0) != 0;
  for (auto _ : state) {
    server::ServerConfig config;
    config.testMode = testMode;
    // A new zone for each iteration keeps one run's leftovers from reaching the check of the next.
    server::Zone zone(config);
    benchmark::DoNotOptimize(server::FuzzZone(zone, testMode ? 101 : 100, 1'000'000));
    // After the run no session or user may remain, and exactly one room.
    if (zone.SessionCount() != 0 || zone.UserCount() != 0 || zone.RoomCount() != 1) {
      state.SkipWithError("the zone kept state of sessions that are gone");
    }
  }
  state.SetItemsProcessed(1'000'000 * state.iterations());
}

BENCHMARK(BM_FuzzZoneMillionFrames)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
