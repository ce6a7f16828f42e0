// One skill button of an upgrade row: icon, level number, selection frame, red dot, and the
// countdown of the skill's running timed upgrade.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "stage/base/TimeSpan.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/ui/Image.h"
#include "stage/ui/Text.h"

namespace Varnhold::UI {

class ButtonSkill final : public stage::ComponentOf<ButtonSkill> {
 public:
  // Set in the scene.
  stage::Handle<stage::Image> icon;
  std::int32_t index = 0;
  stage::Handle<stage::Object> Highlight;
  stage::Handle<stage::Text> SkillText;
  stage::Handle<stage::Object> upgradingPanel;
  stage::Handle<stage::Text> timingText;
  stage::Handle<stage::Object> redDot;

  [[nodiscard]] stage::Image* Icon() const { return icon.Get(); }
  [[nodiscard]] std::int32_t Index() const { return index; }
  [[nodiscard]] bool IsShowUpgradingPanel() const { return isShowUpgradingPanel_; }

  // Hidden while the skill's upgrade runs, whatever is asked.
  void ShowRedDot(bool value);
  void SetHighlight(bool value);
  void SetSkill(std::int32_t value);
  void SetOnClick(std::function<void(std::int32_t, const std::string&)> action) { clickCallback_ = std::move(action); }
  // The countdown panel waits for the first StartCountDown.
  void ShowUpgradingIcon(bool isShow);
  void UpdateTimingText(const std::string& text);
  // Shows the time left; the queue calls it every second with the exact time, and with zero once
  // the upgrade is over, which ends the countdown. Ignored before the button has started and once
  // the countdown has ended.
  void StartCountDown(stage::TimeSpan timeLeft);
  void OnButtonClicked();

 protected:
  void OnStart() override { initialized_ = true; }

 private:
  bool isShowUpgradingPanel_ = false;
  bool initialized_ = false;
  std::function<void(std::int32_t, const std::string&)> clickCallback_;
};

}  // namespace Varnhold::UI
