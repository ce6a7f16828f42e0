#include "Varnhold/UI/Menu/ShopSection.h"

#include <utility>

#include "Varnhold/Dialog/DialogNotEnough.h"
#include "Varnhold/Manager/Ads/AdsContoller.h"
#include "Varnhold/Utils/TaskExtensions.h"
#include "stage/locale/Localization.h"
#include "stage/task/Delay.h"

namespace Varnhold::UI {

namespace {

stage::Task<void> OpenNextFrame(stage::Handle<ShopSection> section, std::function<void()> open) {
  co_await stage::NextFrame();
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
  CloseLockScreen();
  Utils::TaskExtensions::Forget(OpenNextFrame(stage::Handle<ShopSection>(this), std::move(open)));
}

}  // namespace Varnhold::UI
