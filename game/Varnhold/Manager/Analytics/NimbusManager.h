// The crash reporter's platform start: a dependency check run once, which gates the crash-report
// copy of the breadcrumbs.
#pragma once

#include <string>
#include <string_view>

#include "Varnhold/Manager/Startup/IService.h"

namespace Varnhold::Manager {

class NimbusManager final : public IService {
 public:
  static constexpr std::string_view kServiceName = "NimbusManager";

  // True when the dependencies are available. Any other status, or a check that fails, is logged
  // and answers false, so the start-up sequence goes on without the crash reporter.
  [[nodiscard]] stage::Task<bool> Initialize() override;
  [[nodiscard]] bool Initialized() const { return initialized_; }
  // Writes to the crash reporter's log once started; nothing before.
  void LogCrashReport(std::string_view message) const;

 private:
  [[nodiscard]] stage::Task<bool> Start();

  bool initialized_ = false;
  stage::Task<bool> initializationTask_;
};

}  // namespace Varnhold::Manager
