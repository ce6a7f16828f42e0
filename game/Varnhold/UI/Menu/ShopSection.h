// What the shop's gem and coin sections share: the dialog's bar and canvas, and the rewarded
// video for free currency behind a lock screen.
#pragma once

#include <functional>
#include <string>

#include "Varnhold/UI/Menu/GemBar.h"
#include "Varnhold/UI/Menu/LockedVideo.h"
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
  [[nodiscard]] bool IsRequesting() const { return video_.IsRequesting(); }

  // Asks for a rewarded video under `category`; the reward goes to GetReward.
  void OnAdsClicked(const std::string& category);
  // The no-video or cancelled notice in place of the lock screen.
  void ShowNoVideoDialog(const std::string& text) { video_.ShowNotice(Canvas(), text, Life()); }

 protected:
  ShopSection() = default;
  ShopSection(const ShopSection&) = default;

  virtual void GetReward() = 0;
  void CloseLockScreen() { video_.Close(); }
  // Closes the lock screen, then opens the next dialog once it has gone.
  void ThenOpen(std::function<void()> open) { video_.ThenOpen(std::move(open), Life()); }

 private:
  stage::Handle<stage::Canvas> canvas_;
  LockedVideo video_;
};

}  // namespace Varnhold::UI
