// Answers from the vendor bridge once it has reported a successful start (even after the start's
// time-out), from the fallback bridge until then.
#pragma once

#include <memory>

#include "Omberlyn/Runtime/Manager/IRemoteConfigBridge.h"
#include "Omberlyn/Runtime/Manager/IRemoteConfigManager.h"
#include "stage/base/Liveness.h"

namespace Omberlyn::Internal {

class BaseRemoteConfigManager final : public IRemoteConfigManager {
 public:
  // Both may be the same bridge.
  BaseRemoteConfigManager(std::shared_ptr<IRemoteConfigBridge> bridge, std::shared_ptr<IRemoteConfigBridge> fallbackBridge);

  [[nodiscard]] stage::Task<void> Initialize(float timeOut) override;
  // Before the vendor has started, answers false with "Must initialize first." rather than
  // reporting a fetch that never happened.
  [[nodiscard]] stage::Task<bool> ForceFetch() override;
  [[nodiscard]] bool GetBool(const std::string& key) override;
  [[nodiscard]] std::int64_t GetLong(const std::string& key) override;
  [[nodiscard]] double GetDouble(const std::string& key) override;
  [[nodiscard]] std::string GetString(const std::string& key) override;

 private:
  [[nodiscard]] IRemoteConfigBridge& Current() const { return initialized_ ? *bridge_ : *fallbackBridge_; }

  std::shared_ptr<IRemoteConfigBridge> bridge_;
  std::shared_ptr<IRemoteConfigBridge> fallbackBridge_;
  stage::Task<void> initializer_;
  bool initialized_ = false;
  stage::LifeAnchor life_;
};

}  // namespace Omberlyn::Internal
