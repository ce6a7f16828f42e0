// The library's log manager over the engine log.
#pragma once

#include "Omberlyn/Runtime/Manager/BaseLogManager.h"

namespace Omberlyn {

class ShellLogManager final : public Internal::BaseLogManager {
 public:
  ShellLogManager();
};

}  // namespace Omberlyn
