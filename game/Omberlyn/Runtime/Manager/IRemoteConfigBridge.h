// One side of a remote-configuration manager: the vendor or the defaults.
#pragma once

#include <cstdint>
#include <string>

#include "stage/task/Task.h"

namespace Omberlyn::Internal {

class IRemoteConfigBridge {
 public:
  virtual ~IRemoteConfigBridge() = default;
  // True when started.
  [[nodiscard]] virtual stage::Task<bool> Initialize() = 0;
  [[nodiscard]] virtual stage::Task<bool> ForceFetch() = 0;
  [[nodiscard]] virtual bool GetBool(const std::string& key) = 0;
  [[nodiscard]] virtual std::int64_t GetLong(const std::string& key) = 0;
  [[nodiscard]] virtual double GetDouble(const std::string& key) = 0;
  [[nodiscard]] virtual std::string GetString(const std::string& key) = 0;
};

}  // namespace Omberlyn::Internal
