// An event object that describes its own parameters (the members marked as analytics
// parameters, in declaration order).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Omberlyn/Runtime/Manager/Value.h"

namespace Omberlyn {

struct AnalyticsParameter {
  std::optional<std::string> name;  // the mark's name; unset: the member's own name is the key
  std::string memberName;
  Value value;

  [[nodiscard]] const std::string& Key() const { return name ? *name : memberName; }
};

class IAnalyticsEvent {
 public:
  virtual ~IAnalyticsEvent() = default;
  [[nodiscard]] virtual std::string Name() const = 0;
  // The marked members' current values, in declaration order.
  [[nodiscard]] virtual std::vector<AnalyticsParameter> AnalyticsParameters() const = 0;
};

}  // namespace Omberlyn
