/*
 * Shows a rewarded video behind a lock screen and makes sure the next dialog opens only after that
 * screen is gone. Request puts the lock up and leaves it there when the reward runs, so the caller
 * ends it with Close or ThenOpen. A missing or cancelled video goes through ThenOpen to a notice.
 */
#include "Varnhold/UI/Menu/LockedVideo.h"

#include <utility>

#include "Varnhold/Dialog/DialogNotEnough.h"
#include "Varnhold/Manager/Ads/AdsContoller.h"
#include "Varnhold/Utils/TaskExtensions.h"
#include "stage/locale/Localization.h"
#include "stage/task/Delay.h"

namespace Varnhold::UI {

namespace {

// Destruction is deferred to the end of a frame: wait until the lock screen is really gone.
stage::Task<void> OpenOnceGone(stage::Liveness owner, stage::Handle<Dialog::DialogLockScreen> gone,
                               std::function<void()> open) {
  // Waits at least one frame even if the handle is already empty.
  do {
    co_await stage::NextFrame();
  } while (gone);
  if (owner.Alive()) open();
}

}  // namespace

void LockedVideo::Request(stage::Canvas* canvas, const std::string& category, std::function<void()> reward,
                          stage::Liveness owner, std::function<void()> noticeClosed) {
  // A dropped request runs none of its callbacks, so callers test IsRequesting before changing
  // state of their own.
  if (IsRequesting()) return;
  if (Dialog::DialogLockScreen* lock = Dialog::DialogLockScreen::Create()) {
    lockScreen_ = lock;
    if (canvas != nullptr) lock->Show(*canvas);
  }
  const stage::Handle<stage::Canvas> where(canvas);
  // Captures this, so the owner must not outlive this object.
  auto notice = [this, where, owner, noticeClosed](const char* key) {
    ShowNotice(where.Get(), stage::Localization::Main().Translate(key), owner, noticeClosed);
  };
  Manager::AdsContoller::GetInstance().ShowRewardedAd(
      canvas, category, [notice] { notice("no_video"); }, std::move(reward), [notice] { notice("cancel_video"); },
      owner);
}

void LockedVideo::Close() {
  if (lockScreen_) lockScreen_->HideImmediately();
  lockScreen_ = nullptr;
}

void LockedVideo::ThenOpen(std::function<void()> open, stage::Liveness owner) {
  if (!lockScreen_) {
    // Without a lock screen, open runs before ThenOpen returns.
    open();
    return;
  }
  // Copied before Close, which empties lockScreen_ at once although the screen itself may last
  // until the frame ends.
  const stage::Handle<Dialog::DialogLockScreen> closing = lockScreen_;
  Close();
  Utils::TaskExtensions::Forget(OpenOnceGone(std::move(owner), closing, std::move(open)));
}

void LockedVideo::ShowNotice(stage::Canvas* canvas, const std::string& text, stage::Liveness owner,
                             std::function<void()> closed) {
  const stage::Handle<stage::Canvas> where(canvas);
  ThenOpen(
      [where, text, closed = std::move(closed)] {
        Dialog::DialogNotEnough* notice = Dialog::DialogNotEnough::Create();
        if (notice == nullptr) {
          // With no notice to hide, closed runs here, so a caller waiting on it, such as a paused
          // battle, still goes on.
          if (closed) closed();
          return;
        }
        if (closed) notice->OnDidHide(closed);
        notice->SetDescription(text);
        if (where) notice->Show(*where);
      },
      std::move(owner));
}

}  // namespace Varnhold::UI
