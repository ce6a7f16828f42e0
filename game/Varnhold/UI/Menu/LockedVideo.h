// A rewarded video asked for behind a lock screen, for the screens that grant free currency. One
// request at a time: while the lock screen is up, further requests ask for nothing, so one video
// grants one reward. What replaces the lock screen (a notice, an offer) opens only once the lock
// screen is gone, so the analytics screen stack names the new dialog and not the old one.
#pragma once

#include <functional>
#include <string>

#include "Varnhold/Dialog/Common/DialogLockScreen.h"
#include "stage/base/Liveness.h"
#include "stage/core/Handle.h"
#include "stage/ui/Canvas.h"

namespace Varnhold::UI {

class LockedVideo final {
 public:
  [[nodiscard]] bool IsRequesting() const { return static_cast<bool>(lockScreen_); }

  // Shows the lock screen on `canvas` and asks for a video under `category`; `reward` runs when
  // it was watched, the "no_video" or "cancel_video" notice otherwise, and `noticeClosed` once
  // that notice has gone. Nothing runs once `owner` has gone.
  void Request(stage::Canvas* canvas, const std::string& category, std::function<void()> reward,
               stage::Liveness owner, std::function<void()> noticeClosed = {});
  // Closes the lock screen at once.
  void Close();
  // Closes the lock screen, then runs `open` once it has gone (at once without one), while
  // `owner` lives.
  void ThenOpen(std::function<void()> open, stage::Liveness owner);
  // The notice with `text` in place of the lock screen; `closed` runs once it has hidden, or at
  // once when no notice could be made.
  void ShowNotice(stage::Canvas* canvas, const std::string& text, stage::Liveness owner,
                  std::function<void()> closed = {});

 private:
  stage::Handle<Dialog::DialogLockScreen> lockScreen_;
};

}  // namespace Varnhold::UI
