/*
 * Owns the process's one set of notification objects, built by Install or, with default settings,
 * on first access. Install and Uninstall destroy the current set, so references obtained earlier
 * must not be used after them.
 */
#include "stage/sdk/NotificationStandIn.h"

#include <memory>

namespace stage::sdk {
namespace {

struct Set {
  explicit Set(NotificationSettings given)
      : settings(std::move(given)), scheduler(settings.dataDirectory), package(settings, scheduler), helper(scheduler) {
    scheduler.StartFiring();
    // The scheduler's constructor has already shown what came due while the app was closed, so
    // such an entry can be tapped here.
    if (settings.launchTapId) scheduler.Tap(*settings.launchTapId);
  }

  // Member order matters: the package refers to settings and scheduler, so both are built before
  // it and destroyed after it.
  NotificationSettings settings;
  NotificationScheduler scheduler;
  NotificationPackage package;
  NotificationHelper helper;
};

std::unique_ptr<Set>& Current() {
  static std::unique_ptr<Set> current;
  return current;
}

Set& Installed() {
  auto& current = Current();
  if (!current) current = std::make_unique<Set>(NotificationSettings{});
  return *current;
}

}  // namespace

void NotificationStandIn::Install(NotificationSettings settings) {
  auto& current = Current();
  // The old set goes first, so its store is gone before the new one opens what may be the same
  // file.
  current.reset();
  current = std::make_unique<Set>(std::move(settings));
}

void NotificationStandIn::Uninstall() { Current().reset(); }

const NotificationSettings& NotificationStandIn::Settings() { return Installed().settings; }
NotificationScheduler& NotificationStandIn::Scheduler() { return Installed().scheduler; }
NotificationPackage& NotificationStandIn::Package() { return Installed().package; }
NotificationHelper& NotificationStandIn::Helper() { return Installed().helper; }

}  // namespace stage::sdk
