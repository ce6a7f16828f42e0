// The load-test harness on screen, for debug builds only: the player count field, the start
// button and the harness's counts. Its scene is registered only by a debug launch option, so the
// game's menus never lead here.
#pragma once

#include <memory>
#include <utility>

#include "Varnhold/Pvp/StressTest.h"
#include "stage/core/Component.h"
#include "stage/net/Client.h"
#include "stage/ui/Button.h"
#include "stage/ui/InputField.h"
#include "stage/ui/Text.h"

namespace Varnhold::Pvp {

class StressTestScreen final : public stage::ComponentOf<StressTestScreen> {
 public:
  // Set by the scene before the screen starts.
  stage::InputField* playerCountText = nullptr;
  stage::Text* roomText = nullptr;
  stage::Text* playerText = nullptr;
  // Says what the start did: a refused count, or that the harness runs.
  stage::Text* statusText = nullptr;
  stage::Button* startButton = nullptr;

  // The test server; the harness is made when the screen starts.
  void SetConfig(stage::net::ClientConfig config) { config_ = std::move(config); }
  [[nodiscard]] StressTest* Harness() const { return harness_.get(); }

  void StartTest();

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void ShowCounts();

  stage::net::ClientConfig config_;
  std::unique_ptr<StressTest> harness_;
};

}  // namespace Varnhold::Pvp
