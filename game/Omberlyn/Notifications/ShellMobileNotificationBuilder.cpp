/*
 * Turns the builder's settings into a new service that the caller owns; the builder is unchanged
 * and can build again.
 */
#include "Omberlyn/Notifications/ShellMobileNotificationBuilder.h"

#include "Omberlyn/Notifications/DefaultShellMobileNotification.h"

namespace Omberlyn::Notifications {

std::unique_ptr<IShellMobileNotification> ShellMobileNotificationBuilder::Builder::Build() const {
  return std::make_unique<DefaultShellMobileNotification>(analyticsManager_, IconColor(), enableLog_);
}

}  // namespace Omberlyn::Notifications
