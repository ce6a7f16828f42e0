/*
 * Joins the platform notification object and the test command under the analytics layer, and
 * starts and stops them together.
 */
#include "Omberlyn/Notifications/DefaultShellMobileNotification.h"

#include "stage/sdk/NotificationStandIn.h"

namespace Omberlyn::Notifications {

// bridge_ is declared before cmdListener_ and so exists first; the listener takes *this and
// schedules through it.
DefaultShellMobileNotification::DefaultShellMobileNotification(IAnalyticsManager* analyticsManager,
                                                               stage::sdk::NotificationColor iconColor, bool enableLog)
    : analyticsManager_(analyticsManager),
      bridge_(std::make_unique<AndroidMobileNotification>(iconColor, "ic_notification.png", enableLog)),
      cmdListener_(std::make_unique<CmdListener>(*this, enableLog, stage::sdk::NotificationStandIn::Package().ProductName())) {}

DefaultShellMobileNotification::~DefaultShellMobileNotification() { Dispose(); }

stage::Task<void> DefaultShellMobileNotification::Initialize() {
  if (!started_) {
    // The analytics task is dropped, so callers wait only for the platform start stored in
    // started_.
    static_cast<void>(AnalyticsShellMobileNotification::Initialize());
    started_ = bridge_->Initialize();
  }
  return *started_;
}

// The destructor calls this again after an explicit Dispose, so each step must tolerate a second
// call.
void DefaultShellMobileNotification::Dispose() {
  bridge_->Dispose();
  cmdListener_->Dispose();
  AnalyticsShellMobileNotification::Dispose();
}

}  // namespace Omberlyn::Notifications
