// A campaign battle played headless from start to result: the game starts as usual, the level is
// chosen, the battle scene opens and the player's side is played by the scripted player, with
// frames of the simulation's own length on the virtual clock. Used by `--simulate`, the
// integration tests and the benchmarks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/varnhold/GameSession.h"

namespace varnhold {

struct SimulationSettings {
  int level = 0;
  std::optional<std::uint64_t> seed;
  // The speed toggle: 1 or 2.
  int speed = 1;
  // Frame length; the engine's frame cap bounds it.
  double frameSeconds = 0.1;
  // A battle still running after this much battle time is reported unfinished.
  double maxBattleSeconds = 1200.0;
  // Stop after this many battle frames (a screenshot of a battle in progress).
  std::optional<long> maxFrames;
  // Play the player's side; without it the player's army stands and defends.
  bool scriptedPlayer = true;
};

struct SimulationResult {
  enum class Outcome { Victory, Defeat, Unfinished, NotStarted };

  Outcome outcome = Outcome::NotStarted;
  // Battle time while the battle ran, at its speed.
  double battleSeconds = 0.0;
  long frames = 0;
  // Real time spent running the battle's frames.
  double wallSeconds = 0.0;

  [[nodiscard]] long Steps() const;
  [[nodiscard]] double StepCostMicroseconds() const;
  [[nodiscard]] double RealTimeRatio() const;
  [[nodiscard]] std::string Describe() const;
};

class BattleSimulation final {
 public:
  BattleSimulation() = delete;

  // Starts the game, opens the level's battle and plays it to its end.
  static SimulationResult Run(GameSession& session, stage::VirtualClock& clock, const SimulationSettings& settings);
  // Whether the opened battle is built and running; each call taps past the begin-game banner
  // once it has faded in, as a player does. For waits on the opening battle.
  [[nodiscard]] static bool BattleRunning();
};

}  // namespace varnhold
