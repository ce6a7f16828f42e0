// Lets the ads manager block input through BlockDialog overlays.
#pragma once

#include <functional>

#include "Omberlyn/Ads/IInputBlocker.h"

namespace Omberlyn::Internal {

class BlockDialogInputBlocker final : public IInputBlocker {
 public:
  [[nodiscard]] stage::Task<void> Block(std::function<stage::Task<void>()> action) override;
};

}  // namespace Omberlyn::Internal
