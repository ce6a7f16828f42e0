// What the shop's gem and coin sections share: the dialog's bar and canvas, and the rewarded
// video for free currency under a lock screen. One request at a time: while the lock screen is
// up, further taps ask for nothing, so one video grants one reward.
#pragma once

#include <functional>
#include <string>

#include "Varnhold/Dialog/Common/DialogLockScreen.h"
#include "Varnhold/UI/Menu/GemBar.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/ui/Canvas.h"

namespace Varnhold::UI {

class ShopSection : public stage::Component {
 public:
  // Set in the template: the dialog's own bar.
  stage::Handle<GemBar> gemBar;

  [[nodiscard]] stage::Canvas* Canvas() const { return canvas_.Get(); }
  void SetCanvas(stage::Canvas* canvas) { canvas_ = canvas; }
  [[nodiscard]] bool IsRequesting() const { return static_cast<bool>(lockScreen); }

  // Asks for a rewarded video under `category`; the reward goes to GetReward.
  void OnAdsClicked(const std::string& category);
  // The no-video or cancelled notice in place of the lock screen.
  void ShowNoVideoDialog(const std::string& text);

 protected:
  ShopSection() = default;
  ShopSection(const ShopSection&) = default;

  virtual void GetReward() = 0;
  // Closes the lock screen at once and forgets it.
  void CloseLockScreen();
  // Closes the lock screen, then opens the next dialog once it has gone, so that the screen it
  // leaves on the analytics stack is its own and not the next dialog's.
  void ThenOpen(std::function<void()> open);

  stage::Handle<Dialog::DialogLockScreen> lockScreen;

 private:
  stage::Handle<stage::Canvas> canvas_;
};

}  // namespace Varnhold::UI
