// The base of the result animations: shown for a fixed time of frame time, then hidden, so the
// scene goes on from the dialog's did-hide actions.
#pragma once

#include "Varnhold/Dialog/Common/Dialog.h"
#include "stage/core/Time.h"

namespace Varnhold::Dialog {

template <typename T>
class DialogTimedHide : public Dialog<T> {
 public:
  static constexpr double kDisplaySeconds = 3.0;

  // Only the timer ends the animation.
  void OnClickOutSide() override {}

 protected:
  DialogTimedHide() = default;
  DialogTimedHide(const DialogTimedHide&) = default;

  void OnStart() override { _timeProcess = 0.0; }
  void OnUpdate() override {
    if (_stopProcess) return;
    _timeProcess += stage::Time::DeltaTime();
    if (_timeProcess < kDisplaySeconds) return;
    _stopProcess = true;
    this->Hide();
  }

 private:
  double _timeProcess = 0.0;
  bool _stopProcess = false;
};

}  // namespace Varnhold::Dialog
