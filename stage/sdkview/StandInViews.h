// What the vendor stand-ins show in the window, installed for the lifetime of one object: the
// interactive test ad (Esc closes it), banner and rectangle placeholders, notification toasts and
// the notification permission prompt. Headless runs create none of it and keep the stand-ins'
// automatic answers.
#pragma once

#include <memory>

#include "stage/base/Event.h"
#include "stage/core/Handle.h"

namespace stage {
class UiSystem;
namespace sdk {
class AdNetworkSdk;
}  // namespace sdk
}  // namespace stage

namespace stage::sdkview {

class AdViewPlaceholders;
class NotificationToast;
class PermissionPrompt;
class TestAdPresenter;

class StandInViews final {
 public:
  // Main thread, once the stand-ins are installed (AdNetworkSdk, NotificationStandIn) and the
  // render system and `ui` are attached to the running engine; logs and installs nothing without
  // them.
  explicit StandInViews(UiSystem& ui);
  // Removes every view; an ad still showing closes and a pending permission request gets the
  // stand-in's automatic answer.
  ~StandInViews();
  StandInViews(const StandInViews&) = delete;
  StandInViews& operator=(const StandInViews&) = delete;

  [[nodiscard]] TestAdPresenter* Presenter() const { return presenter_.get(); }
  [[nodiscard]] PermissionPrompt* Prompt() const { return prompt_.get(); }
  [[nodiscard]] NotificationToast* Toast() const { return toast_.Get(); }
  [[nodiscard]] AdViewPlaceholders* Placeholders() const { return placeholders_.Get(); }

 private:
  std::shared_ptr<sdk::AdNetworkSdk> network_;
  std::unique_ptr<TestAdPresenter> presenter_;
  ScopedConnection escape_;
  std::unique_ptr<PermissionPrompt> prompt_;
  Handle<NotificationToast> toast_;
  Handle<AdViewPlaceholders> placeholders_;
};

}  // namespace stage::sdkview
