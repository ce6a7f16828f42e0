// The library's local-notification service.
#pragma once

#include <string_view>

#include "Omberlyn/Notifications/NotificationObserver.h"
#include "Omberlyn/Notifications/ScheduleData.h"
#include "Omberlyn/Runtime/Manager/ObserverManager.h"
#include "stage/task/Task.h"

namespace Omberlyn::Notifications {

class IShellMobileNotification : public IObserverManager<NotificationObserver> {
 public:
  static constexpr std::string_view ServiceName = "IShellMobileNotification";
  using ServiceType = IShellMobileNotification;

  [[nodiscard]] virtual stage::Task<void> Initialize() = 0;
  // Scheduling an id replaces the notification of that id. The caller's record is not changed.
  virtual void Schedule(const ScheduleDataTime& data) = 0;
  virtual void Schedule(const ScheduleDataDay& data) = 0;
  virtual void CancelNotification(int id) = 0;
  virtual void Dispose() = 0;
};

// The observer part of the service, over an ObserverManager.
class ObservableShellMobileNotification : public IShellMobileNotification {
 public:
  int AddObserver(NotificationObserver observer) override { return observers_.AddObserver(std::move(observer)); }
  bool RemoveObserver(int id) override { return observers_.RemoveObserver(id); }
  void DispatchEvent(const std::function<void(NotificationObserver&)>& dispatcher) override {
    observers_.DispatchEvent(dispatcher);
  }

 private:
  ObserverManager<NotificationObserver> observers_;
};

}  // namespace Omberlyn::Notifications
