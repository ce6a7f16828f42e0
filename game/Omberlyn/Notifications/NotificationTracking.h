// The tracking record carried inside a notification's payload and sent as the analytics event of
// its showing and of its tap.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Omberlyn/Runtime/Manager/IAnalyticsEvent.h"
#include "stage/base/Result.h"

namespace Omberlyn::Notifications {

class NotificationTracking final : public IAnalyticsEvent {
 public:
  NotificationTracking(int type, int id, std::int64_t timeStamp, std::string message)
      : Type(type), TimeStamp(timeStamp), Id(id), Message(std::move(message)) {}

  [[nodiscard]] std::string Name() const override { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // Id, Type and TimeStamp, so the two events still tell which notification they were about.
  [[nodiscard]] std::vector<AnalyticsParameter> AnalyticsParameters() const override;

  // {"Name", "Type", "TimeStamp", "Id", "Message"}, compact.
  [[nodiscard]] std::string ToJson() const;
  // Members absent or mistyped keep the defaults; text that is not a JSON object fails with the
  // parser's message.
  [[nodiscard]] static stage::Result<NotificationTracking> FromJson(std::string_view text);

  int Type;               // 1: shown with a background picture
  std::int64_t TimeStamp;  // Unix ms (UTC) when it was scheduled
  int Id;
  std::string Message;

 private:
  std::string name_ = "track_notification";
};

}  // namespace Omberlyn::Notifications
