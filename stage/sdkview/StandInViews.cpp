#include "stage/sdkview/StandInViews.h"

#include <SDL2/SDL_keycode.h>

#include "stage/base/Log.h"
#include "stage/core/Engine.h"
#include "stage/render/RenderSystem.h"
#include "stage/sdk/AdNetworkSdk.h"
#include "stage/sdk/NotificationStandIn.h"
#include "stage/sdkview/AdViewPlaceholders.h"
#include "stage/sdkview/NotificationToast.h"
#include "stage/sdkview/PermissionPrompt.h"
#include "stage/sdkview/TestAdPresenter.h"
#include "stage/ui/UiSystem.h"

namespace stage::sdkview {

StandInViews::StandInViews(UiSystem& ui) {
  RenderSystem* renderSystem = RenderSystem::Current();
  // Returning here leaves the pointers and handles empty, so the getters give null and the
  // destructor has nothing to undo.
  if (!Engine::Exists() || renderSystem == nullptr) {
    Log::Warning("[StandIn] No engine or render system; the stand-ins keep their automatic answers");
    return;
  }
  network_ = sdk::AdNetworkSdk::Current();
  presenter_ = std::make_unique<TestAdPresenter>(*renderSystem);
  network_->SetPresenter(presenter_.get());
  escape_ = ui.Events().KeyDown().Connect([this](const InputEvent& event, bool& consumed) {
    // Key repeats are ignored, so holding Esc closes one ad rather than a whole stack.
    if (consumed || event.repeat || event.key != SDLK_ESCAPE) return;
    TestAdView* ad = presenter_->Topmost();
    if (ad == nullptr) return;
    ad->Close();
    consumed = true;
  });
  placeholders_ = &AdViewPlaceholders::Create();
  toast_ = &NotificationToast::Create(sdk::NotificationStandIn::Scheduler());
  const sdk::NotificationSettings& notificationSettings = sdk::NotificationStandIn::Settings();
  prompt_ = std::make_unique<PermissionPrompt>(sdk::NotificationStandIn::Package(), notificationSettings.productName,
                                               notificationSettings.askAllows);
}

StandInViews::~StandInViews() {
  // The network lets go of the presenter, and the Esc handler that uses it is disconnected, before
  // the presenter is destroyed. Resetting it then closes the ads still showing.
  if (network_) network_->SetPresenter(nullptr);
  escape_.Disconnect();
  presenter_.reset();
  prompt_.reset();
  if (NotificationToast* toast = toast_.Get()) toast->GetObject().Destroy();
  if (AdViewPlaceholders* placeholders = placeholders_.Get()) placeholders->GetObject().Destroy();
}

}  // namespace stage::sdkview
