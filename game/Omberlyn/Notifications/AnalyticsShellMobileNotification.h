// The analytics layer over a notification service: each scheduled notification carries the
// caller's extra data together with a tracking record; when it comes back (shown, or tapped) the
// observers get the caller's own data and the tracking record goes to analytics.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Omberlyn/Notifications/IShellMobileNotification.h"
#include "Omberlyn/Runtime/Manager/IAnalyticsManager.h"
#include "Omberlyn/Runtime/Manager/ObserverHandle.h"
#include "stage/base/Result.h"

namespace Omberlyn::Notifications {

class AnalyticsShellMobileNotification : public ObservableShellMobileNotification {
 public:
  // The payload a notification carries: {"originalData": ..., "trackingData": "<tracking JSON>"}.
  struct MergedData {
    std::string OriginalData;
    std::string TrackingData;

    [[nodiscard]] std::string ToJson() const;
    [[nodiscard]] static stage::Result<MergedData> FromJson(std::string_view text);
  };

  // Registers the shown and clicked handlers on the bridge; complete at once.
  [[nodiscard]] stage::Task<void> Initialize() override;
  // A copy of the record carries the merged payload; the caller's record is left as it was.
  void Schedule(const ScheduleDataTime& data) override;
  void Schedule(const ScheduleDataDay& data) override;
  void CancelNotification(int id) override { Bridge().CancelNotification(id); }
  void Dispose() override;

  [[nodiscard]] static std::string CreateMergedData(int id, bool useBanner, const std::string& message,
                                                    const std::optional<std::string>& extraData);

 protected:
  [[nodiscard]] virtual IAnalyticsManager* AnalyticsManager() const = 0;
  [[nodiscard]] virtual IShellMobileNotification& Bridge() const = 0;

 private:
  enum class Report { Shown, Clicked };
  void OnReported(Report report, int id, const std::string& data);

  ObserverHandle handle_;
};

}  // namespace Omberlyn::Notifications
