// Static access to the player record, the tracking module and the user counters, created
// together on first use and kept for the whole run.
#pragma once

#include "Varnhold/Manager/PlayerRecord/ModuleRecord.h"
#include "Varnhold/Manager/PlayerRecord/ModuleTracking.h"
#include "Varnhold/Manager/PlayerRecord/ModuleUser.h"

namespace Varnhold::Manager {

class Module final {
 public:
  Module() = delete;

  [[nodiscard]] static ModuleRecord& Record();
  [[nodiscard]] static ModuleTracking& Tracking();
  [[nodiscard]] static ModuleUser& User();

  // Fresh modules, as at the start of a new process (tests).
  static void Reset();
};

}  // namespace Varnhold::Manager
