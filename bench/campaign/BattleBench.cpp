// Whole battles of the game, headless: the cost of one battle frame with 60 swordsmen a side
// fighting (physics, trees, animation, managers and the engine's frame), set against the plain
// physics step of the same bodies in the same run; and campaign battles played to their result,
// with the ratio of battle time to real time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>

#include "Engine/Manager/IEntityManager.h"
#include "Varnhold/UI/Battle/LevelScene.h"
#include "Varnhold/UI/Battle/LevelView.h"
#include "app/varnhold/BattleSimulation.h"
#include "app/varnhold/GameSession.h"
#include "stage/base/Clock.h"
#include "stage/base/Log.h"
#include "stage/physics/PhysicsWorld2D.h"
#include "stage/prefs/PreferenceStore.h"

namespace varnhold {
namespace {

using Engine::Entities::EntityType;
using Engine::Entities::FactionType;

constexpr int kUnitsPerSide = 60;

struct HeadlessGame {
  HeadlessGame() {
    clock.emplace();
    GameSessionSettings settings;
    settings.headless = true;
    session = std::make_unique<GameSession>(settings, stage::PreferenceStore::OpenInMemory());
  }
  stage::ScopedLogCapture quiet;
  std::optional<stage::ScopedVirtualClock> clock;
  std::unique_ptr<GameSession> session;
};

void BM_BattleFrameWith60UnitsASide(benchmark::State& state) {
  HeadlessGame game;
  SimulationSettings opening;
  opening.level = 1;
  opening.seed = 42;
  opening.maxFrames = 1;
  (void)BattleSimulation::Run(*game.session, game.clock->Clock(), opening);
  Varnhold::UI::LevelScene* scene = Varnhold::UI::LevelScene::Instance();
  Varnhold::UI::LevelView* view = scene != nullptr ? scene->GetLevelView() : nullptr;
  if (view == nullptr || view->entityManager() == nullptr) {
    state.SkipWithError("the battle did not start");
    return;
  }
  for (int i = 0; i < kUnitsPerSide; ++i) {
    (void)view->CreateInstantNewEntity(EntityType::Sword, FactionType::Ally, "", std::nullopt);
    (void)view->CreateInstantNewEntity(EntityType::Sword, FactionType::Enemy, "", std::nullopt);
  }
  if (game.quiet.Sink().Contains("has no skeleton")) {
    state.SkipWithError("the units have no skeletons (build generated_skeletons)");
    return;
  }
  scene->OnAttackButtonClicked();
  view->EnemyAttack();
  stage::PhysicsWorld2D* physics = stage::PhysicsWorld2D::Of(view->GetObject());
  double physicsSeconds = 0.0;
  double frameSeconds = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    (void)game.session->RunHeadless(game.clock->Clock(), 1);
    const auto framed = std::chrono::steady_clock::now();
    // The same bodies stepped by the physics alone, once more, in the same run.
    if (physics != nullptr) physics->Simulate(Varnhold::UI::LevelView::TimeStep);
    const auto stepped = std::chrono::steady_clock::now();
    frameSeconds += std::chrono::duration<double>(framed - start).count();
    physicsSeconds += std::chrono::duration<double>(stepped - framed).count();
    state.SetIterationTime(std::chrono::duration<double>(framed - start).count());
  }
  state.counters["entities"] = static_cast<double>(view->entityManager()->Entities().size());
  state.counters["to_physics"] = physicsSeconds > 0.0 ? frameSeconds / physicsSeconds : 0.0;
}
BENCHMARK(BM_BattleFrameWith60UnitsASide)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

// The CPU time of the calling thread: on a shared machine the wall clock also counts the time
// other programs held the processor.
double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void BM_CampaignBattle(benchmark::State& state) {
  SimulationResult result;
  double cpuSeconds = 0.0;
  for (auto _ : state) {
    HeadlessGame game;
    SimulationSettings settings;
    settings.level = static_cast<int>(state.range(0));
    settings.seed = 7;
    const double cpuBefore = ThreadCpuSeconds();
    result = BattleSimulation::Run(*game.session, game.clock->Clock(), settings);
    cpuSeconds = ThreadCpuSeconds() - cpuBefore;
    state.SetIterationTime(result.wallSeconds);
  }
  // Start-up and the scene load are in the CPU time as well, so this ratio is the lower bound.
  state.counters["ratio_to_cpu_time"] = cpuSeconds > 0.0 ? result.battleSeconds / cpuSeconds : 0.0;
  state.counters["battle_s"] = result.battleSeconds;
  state.counters["ratio_to_real_time"] = result.RealTimeRatio();
  state.counters["step_us"] = result.StepCostMicroseconds();
  state.counters["won"] = result.outcome == SimulationResult::Outcome::Victory ? 1.0 : 0.0;
  state.counters["finished"] = result.outcome == SimulationResult::Outcome::Unfinished ? 0.0 : 1.0;
}
BENCHMARK(BM_CampaignBattle)->Arg(1)->Arg(10)->Arg(50)->Arg(120)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace varnhold

BENCHMARK_MAIN();
