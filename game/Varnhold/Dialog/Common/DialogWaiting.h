// The overlay shown while an operation runs (a scene change, a store operation, a video being
// fetched): a full-screen blocker with a spinning icon and no close control of its own. Whoever
// shows it hides it.
#pragma once

#include <string>

#include "Varnhold/Dialog/Common/Dialog.h"
#include "stage/core/Handle.h"
#include "stage/ui/RectTransform.h"

namespace Varnhold::Dialog {

inline constexpr double kSpinTurnSeconds = 0.5;

// Turns `icon` by +360 degrees every kSpinTurnSeconds, linearly and without end, on unscaled time
// (a paused game still shows that it is busy). The turn stops with the icon or with `owner`.
void StartSpin(stage::RectTransform& icon, const stage::Component& owner);

// The spinning overlays: the icon starts turning when the dialog starts.
template <typename T>
class SpinningDialog : public Dialog<T> {
 public:
  // Set in the template: the spinning icon's rectangle.
  stage::Handle<stage::RectTransform> waitingRun;

 protected:
  SpinningDialog() = default;
  SpinningDialog(const SpinningDialog&) = default;

  void OnStart() override {
    if (waitingRun) StartSpin(*waitingRun, *this);
  }
};

class DialogWaiting final : public stage::ComponentOf<DialogWaiting, SpinningDialog<DialogWaiting>> {
 protected:
  [[nodiscard]] std::string Screen() const override { return "display_waiting"; }
};

}  // namespace Varnhold::Dialog
