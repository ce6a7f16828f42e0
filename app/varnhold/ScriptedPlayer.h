// A simple player for headless battles: it keeps a few miners digging, buys the strongest unit
// it can afford among those its level has unlocked, and attacks once its army outnumbers the
// enemy's, falling back to defend while it is outnumbered.
#pragma once

namespace Varnhold::UI {
class LevelScene;
}

namespace varnhold {

class ScriptedPlayer final {
 public:
  static constexpr int kMiners = 4;
  static constexpr double kThinkSeconds = 0.5;

  // Called every frame with the frame's length in battle time.
  void Act(Varnhold::UI::LevelScene& scene, double battleSeconds);

 private:
  double untilNextThought_ = 0.0;
  bool attacking_ = false;
};

}  // namespace varnhold
