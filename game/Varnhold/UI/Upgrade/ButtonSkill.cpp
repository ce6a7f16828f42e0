/*
 * Drives a skill button's display around one flag: ShowUpgradingIcon raises it, which holds back
 * the red dot and lets StartCountDown open the panel, and a time of zero or less lowers it again.
 */
#include "Varnhold/UI/Upgrade/ButtonSkill.h"

#include "Varnhold/Manager/Upgrade/SkipOffer.h"
#include "stage/base/Format.h"
#include "stage/core/Object.h"

namespace Varnhold::UI {

void ButtonSkill::ShowRedDot(bool value) {
  if (redDot) redDot->SetActive(value && !isShowUpgradingPanel_);
}

void ButtonSkill::SetHighlight(bool value) {
  if (Highlight) Highlight->SetActive(value);
}

void ButtonSkill::SetSkill(std::int32_t value) {
  if (SkillText) SkillText->SetText(stage::Format("{0}", value));
}

void ButtonSkill::ShowUpgradingIcon(bool isShow) {
  isShowUpgradingPanel_ = isShow;
  // Closed even when isShow is true: StartCountDown opens it once a time has been written.
  if (upgradingPanel) upgradingPanel->SetActive(false);
  if (isShow && redDot) redDot->SetActive(false);
}

void ButtonSkill::UpdateTimingText(const std::string& text) {
  if (timingText) timingText->SetText(text);
}

void ButtonSkill::StartCountDown(stage::TimeSpan timeLeft) {
  if (!initialized_ || !isShowUpgradingPanel_) return;
  if (timeLeft.Ticks() <= 0) {
    UpdateTimingText("");
    // Later ticks now return early. The dot stays off until ShowRedDot is next called with true.
    isShowUpgradingPanel_ = false;
    if (upgradingPanel) upgradingPanel->SetActive(false);
    return;
  }
  UpdateTimingText(Manager::FormatTimeLeft(timeLeft));
  if (upgradingPanel) upgradingPanel->SetActive(true);
}

void ButtonSkill::OnButtonClicked() {
  if (clickCallback_) clickCallback_(index, icon ? icon->Sprite() : std::string());
}

}  // namespace Varnhold::UI
