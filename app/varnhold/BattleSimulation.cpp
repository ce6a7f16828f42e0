/*
 * Drives the session's headless loop in three stages: until the launcher is left, until the battle
 * runs, and until it ends. The loop asks its stop callback before each frame, so the callbacks
 * also do work there: one taps the banner away, another adds up battle time and lets the scripted
 * player act. The result's figures are derived from the battle and wall time gathered in the last
 * stage. A return before that stage leaves the outcome at NotStarted.
 */
#include "app/varnhold/BattleSimulation.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "Content/LaunchContent.h"
#include "Varnhold/Dialog/Battle/DialogBeginGame.h"
#include "Varnhold/Manager/PlayerData/LevelStoreManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/UI/Battle/LevelScene.h"
#include "Varnhold/UI/Battle/LevelView.h"
#include "app/varnhold/ScriptedPlayer.h"
#include "stage/base/Format.h"
#include "stage/base/Random.h"
#include "stage/core/SceneManager.h"
#include "stage/core/Time.h"

namespace varnhold {

namespace {

using Varnhold::UI::LevelScene;

// Start-up and the scene load run at the game's own frame rate, as a player's machine does.
constexpr long kStartFrames = 60L * 60L;

const char* OutcomeName(SimulationResult::Outcome outcome) {
  switch (outcome) {
    case SimulationResult::Outcome::Victory:
      return "victory";
    case SimulationResult::Outcome::Defeat:
      return "defeat";
    case SimulationResult::Outcome::Unfinished:
      return "unfinished";
    default:
      return "not started";
  }
}

}  // namespace

// Steps are worked out from battle time, not counted. Adding 0.5 before the cast rounds to the
// nearest whole step, so a quotient of 74.9999 gives 75 rather than 74.
long SimulationResult::Steps() const {
  return static_cast<long>(battleSeconds / static_cast<double>(Varnhold::UI::LevelView::TimeStep) + 0.5);
}

// For example, 2 s of wall time over 40000 steps is 50 microseconds a step. No steps gives 0
// instead of a division by zero.
double SimulationResult::StepCostMicroseconds() const {
  const long steps = Steps();
  return steps > 0 ? wallSeconds * 1e6 / static_cast<double>(steps) : 0.0;
}

double SimulationResult::RealTimeRatio() const { return wallSeconds > 0.0 ? battleSeconds / wallSeconds : 0.0; }

// The casts drop fractions, so a ratio of 0.9 is printed as 0x.
std::string SimulationResult::Describe() const {
  return stage::Format("result: {0}\nbattle time: {1} s\nsteps: {2}\nstep cost: {3} us\nratio to real time: {4}x\n",
                       OutcomeName(outcome), static_cast<long>(battleSeconds), Steps(),
                       static_cast<long>(StepCostMicroseconds()), static_cast<long>(RealTimeRatio()));
}

bool BattleSimulation::BattleRunning() {
  const LevelScene* scene = LevelScene::Instance();
  if (scene == nullptr || scene->GetLevelView() == nullptr) return false;
  if (auto* banner = stage::SceneManager::Main().FindFirstObjectOfType<Varnhold::Dialog::DialogBeginGame>()) {
    banner->OnClickOutSide();
  }
  return !scene->Pause();
}

SimulationResult BattleSimulation::Run(GameSession& session, stage::VirtualClock& clock,
                                       const SimulationSettings& settings) {
  using Varnhold::Manager::LevelStoreManager;
  using Varnhold::Manager::ServiceLocator;
  SimulationResult result;
  // Seeded before the first frame run here, so draws made during start-up follow the seed as well.
  if (settings.seed) stage::Random::Shared().Seed(*settings.seed);
  (void)session.RunHeadless(clock, kStartFrames, [&] { return session.LeftTheLauncher(); });
  // The wait gives up after 3600 frames, one virtual minute at 1/60 s, so the goal has to be
  // checked again here.
  if (!session.LeftTheLauncher() || !ServiceLocator::HasService<LevelStoreManager>()) return result;
  auto& levels = ServiceLocator::Resolve<LevelStoreManager>();
  levels.SetIsPlayingTutorial(false);
  levels.Setlevel(settings.level);
  session.Engine().Scenes().LoadScene(Content::kLevelScene);
  (void)session.RunHeadless(clock, kStartFrames, [] { return BattleRunning(); });
  LevelScene* scene = LevelScene::Instance();
  if (scene == nullptr || scene->GetLevelView() == nullptr) return result;
  scene->SetSpeed(settings.speed);
  std::optional<bool> won;
  // The handler writes to a local by reference. The connection is declared after that local and so
  // is cut before it goes away.
  const stage::ScopedConnection ended = scene->EventLevelCompleted.Connect([&](bool win) { won = win; });

  ScriptedPlayer player;
  // RunHeadless cuts frames to the same cap; without it here, battleSeconds would count time that
  // never passed.
  const double frame = std::min(settings.frameSeconds, stage::Time::MaximumDeltaTime());
  const auto started = std::chrono::steady_clock::now();
  result.frames = session.RunHeadless(
      clock, settings.maxFrames.value_or(std::numeric_limits<long>::max()),
      [&] {
        // Looked up before each frame because the scene may be gone by then; that ends the run, as
        // Unfinished if no result came first.
        LevelScene* running = LevelScene::Instance();
        if (running == nullptr || won || result.battleSeconds >= settings.maxBattleSeconds) return true;
        if (!running->Pause()) {
          // At speed 2 a frame of 0.1 s adds 0.2 s of battle time. Paused frames add nothing.
          const double battle = frame * running->Speed();
          result.battleSeconds += battle;
          if (settings.scriptedPlayer) player.Act(*running, battle);
        }
        return false;
      },
      frame);
  result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  result.outcome = !won ? SimulationResult::Outcome::Unfinished
                        : (*won ? SimulationResult::Outcome::Victory : SimulationResult::Outcome::Defeat);
  return result;
}

}  // namespace varnhold
