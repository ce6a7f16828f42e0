#include "Varnhold/UI/Menu/ShopSection.h"

#include <utility>

#include "Varnhold/Dialog/DialogNotEnough.h"
#include "Varnhold/Manager/Ads/AdsContoller.h"
#include "Varnhold/Utils/TaskExtensions.h"
#include "stage/locale/Localization.h"
#include "stage/task/Delay.h"

namespace Varnhold::UI {

namespace {

// Destruction is deferred to the end of a frame: wait until the lock screen is really gone.
stage::Task<void> OpenOnceGone(stage::Handle<ShopSection> section, stage::Handle<Dialog::DialogLockScreen> gone,
                               std::function<void()> open) {
  do {
    co_await stage::NextFrame();
  } while (gone);
  if (section) open();
}

}  // namespace

void ShopSection::OnAdsClicked(const std::string& category) {
  if (IsRequesting()) return;
  stage::Canvas* canvas = Canvas();
  if (Dialog::DialogLockScreen* lock = Dialog::DialogLockScreen::Create()) {
    lockScreen = lock;
    if (canvas != nullptr) lock->Show(*canvas);
  }
  Manager::AdsContoller::GetInstance().ShowRewardedAd(
      canvas, category, [this] { ShowNoVideoDialog(stage::Localization::Main().Translate("no_video")); },
      [this] { GetReward(); }, [this] { ShowNoVideoDialog(stage::Localization::Main().Translate("cancel_video")); },
      Life());
}

void ShopSection::ShowNoVideoDialog(const std::string& text) {
  ThenOpen([this, text] {
    Dialog::DialogNotEnough* notice = Dialog::DialogNotEnough::Create();
    if (notice == nullptr) return;
    notice->SetDescription(text);
    if (stage::Canvas* canvas = Canvas()) notice->Show(*canvas);
  });
}

void ShopSection::CloseLockScreen() {
  if (lockScreen) lockScreen->HideImmediately();
  lockScreen = nullptr;
}

void ShopSection::ThenOpen(std::function<void()> open) {
  if (!lockScreen) {
    open();
    return;
  }
  const stage::Handle<Dialog::DialogLockScreen> closing = lockScreen;
  CloseLockScreen();
  Utils::TaskExtensions::Forget(OpenOnceGone(stage::Handle<ShopSection>(this), closing, std::move(open)));
}

}  // namespace Varnhold::UI
