// What the service registry holds: one start-up operation per service.
#pragma once

#include "stage/task/Task.h"

namespace Varnhold::Manager {

class IService {
 public:
  virtual ~IService() = default;
  // A service that loads state keeps its first task and gives it again on later calls.
  [[nodiscard]] virtual stage::Task<bool> Initialize() = 0;
};

}  // namespace Varnhold::Manager
