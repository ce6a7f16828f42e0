/*
 * Passes the typed player count to a StressTest harness, drives that harness once per frame and
 * copies its counts to the labels. OnStart has to run first, because it creates the harness;
 * without one, StartTest and OnUpdate return at once.
 */
#include "Varnhold/Pvp/StressTestScreen.h"

#include <string>

#include "stage/core/Time.h"

namespace Varnhold::Pvp {
namespace {

std::string Address(const stage::net::ClientConfig& config) { return config.host + ":" + std::to_string(config.port); }

}  // namespace

void StressTestScreen::OnStart() {
  // The harness is built from the config held at this moment, so SetConfig has to come earlier. A
  // later call would change the address shown, not the harness.
  harness_ = std::make_unique<StressTest>(config_);
  if (statusText != nullptr) statusText->SetText("Test server " + Address(config_));
  if (startButton != nullptr) startButton->onClick.Connect([this] { StartTest(); }, Life());
}

void StressTestScreen::StartTest() {
  if (!harness_ || playerCountText == nullptr) return;
  const std::string& count = playerCountText->GetText();
  const stage::Status started = harness_->StartTest(count);
  if (statusText == nullptr) return;
  statusText->SetText(started ? "Running " + count + " fake players against " + Address(config_)
                              : "Refused: " + started.Error());
}

void StressTestScreen::OnUpdate() {
  if (!harness_) return;
  harness_->Update(stage::Time::DeltaTime());
  ShowCounts();
}

// The harness writes its labels from the first login on; until then the screen keeps its zeros.
void StressTestScreen::ShowCounts() {
  if (roomText != nullptr && !harness_->RoomText().empty()) roomText->SetText(harness_->RoomText());
  if (playerText != nullptr && !harness_->PlayerText().empty()) playerText->SetText(harness_->PlayerText());
}

}  // namespace Varnhold::Pvp
