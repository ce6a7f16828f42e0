// The library's remote-configuration service: typed values under text keys, from the vendor once
// it has started and from the built-in defaults until then.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Omberlyn/Runtime/Manager/Value.h"
#include "stage/task/Task.h"

namespace Omberlyn {

// Shared, not copied, by the vendor and the defaults side of one manager.
using RemoteConfigDefaults = std::unordered_map<std::string, Value>;

class IRemoteConfigManager {
 public:
  static constexpr std::string_view ServiceName = "Omberlyn.IRemoteConfigManager";
  using ServiceType = IRemoteConfigManager;

  virtual ~IRemoteConfigManager() = default;
  [[nodiscard]] virtual stage::Task<void> Initialize(float timeOut) = 0;
  [[nodiscard]] virtual stage::Task<bool> ForceFetch() = 0;
  [[nodiscard]] virtual bool GetBool(const std::string& key) = 0;
  [[nodiscard]] virtual std::int64_t GetLong(const std::string& key) = 0;
  [[nodiscard]] virtual double GetDouble(const std::string& key) = 0;
  [[nodiscard]] virtual std::string GetString(const std::string& key) = 0;
};

}  // namespace Omberlyn
