/*
 * Drives the online banner with two independent timers that SetOnReadyCallBack starts: one reveals
 * the exit button, the other reports this device ready. Set the title and the exit callback as
 * well, since Ready replaces the title and Exit leaves the actual leaving to its callback. A tap
 * on the backdrop closes the banner once DoOpen has run.
 */
#include "Varnhold/Dialog/Battle/DialogBeginGamePvP.h"

#include "Varnhold/Analytics/AnalyticsController.h"
#include "stage/base/Random.h"
#include "stage/locale/Localization.h"
#include "stage/tween/Tweens.h"

namespace Varnhold::Dialog {

void DialogBeginGamePvP::OnCreate() {
  Dialog::OnCreate();
  if (outside) outside->onClick.Connect([this] { OnClickOutSide(); }, Life());
  if (auto* button = exitBtn ? exitBtn->GetComponent<stage::Button>() : nullptr) {
    button->onClick.Connect([this] { Exit(); }, Life());
  }
}

DialogBeginGamePvP& DialogBeginGamePvP::SetTitle(const std::string& text) {
  if (title) title->SetText(text);
  return *this;
}

DialogBeginGamePvP& DialogBeginGamePvP::SetDescription(const std::string& text) {
  if (description) description->SetText(text);
  return *this;
}

// Each call starts a new pair of timers, so call it once per banner or `action` may run more than
// once.
void DialogBeginGamePvP::SetOnReadyCallBack(std::function<void()> action) {
  onReady_ = std::move(action);
  const stage::Handle<DialogBeginGamePvP> self(this);
  (void)stage::DelayedCall(
      kExitButtonSeconds,
      [self] {
        if (self && self->exitBtn) self->exitBtn->SetActive(true);
      },
      true)
      .SetLink(Life());
  const double readySeconds = stage::Random::Shared().Range(kReadyMinSeconds, kReadyMaxSeconds);
  // Not linked to the banner: a banner tapped away must not keep the battle waiting.
  (void)stage::DelayedCall(
      readySeconds,
      [self, onReady = onReady_] {
        // While the banner lives, Ready changes the title and runs the stored callback; once it is
        // gone, the copy captured here runs instead. Either way one timer makes one call.
        if (self) {
          self->Ready();
        } else if (onReady) {
          onReady();
        }
      },
      true);
}

void DialogBeginGamePvP::Ready() {
  SetTitle(stage::Localization::Main().Translate(kWaitTitle));
  if (onReady_) onReady_();
}

void DialogBeginGamePvP::Exit() {
  Analytics::AnalyticsController::GetInstance().TrackEventClick(kExitScreen, "btn_pvp_exit");
  if (onExit_) onExit_();
}

void DialogBeginGamePvP::OnClickOutSide() {
  if (didOpen_) DoClose();
}

}  // namespace Varnhold::Dialog
