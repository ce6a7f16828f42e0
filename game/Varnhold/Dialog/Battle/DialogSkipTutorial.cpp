#include "Varnhold/Dialog/Battle/DialogSkipTutorial.h"

#include <utility>

#include "Varnhold/Analytics/AnalyticsController.h"

namespace Varnhold::Dialog {

void DialogSkipTutorial::OnCreate() {
  Dialog::OnCreate();
  if (buttonYes) buttonYes->onClick.Connect([this] { OnYesButtonClicked(); }, Life());
  if (buttonNo) buttonNo->onClick.Connect([this] { OnNoButtonClicked(); }, Life());
}

void DialogSkipTutorial::SetYesNoClicked(std::function<void()> yes, std::function<void()> no) {
  yesCallback_ = std::move(yes);
  noCallback_ = std::move(no);
}

void DialogSkipTutorial::Answer(const std::string& buttonName, const std::function<void()>& callback) {
  // A second tap during the fade-out would give the other answer too: skip and carry on at once.
  if (std::exchange(answered_, true)) return;
  Analytics::AnalyticsController::GetInstance().TrackEventClick("display_skip_tutorial", buttonName);
  if (callback) callback();
  Hide();
}

}  // namespace Varnhold::Dialog
