// One network's full-screen format, as the full-screen ad object drives it.
#pragma once

#include <string>
#include <utility>

#include "Omberlyn/Ads/AdResult.h"
#include "stage/task/Task.h"

namespace Omberlyn::Internal {

// Whether the load gave an ad, and the network's message when it did not.
using AdLoadAnswer = std::pair<bool, std::string>;

class IFullScreenAdBridge {
 public:
  virtual ~IFullScreenAdBridge() = default;
  virtual void Initialize() = 0;
  [[nodiscard]] virtual bool IsLoaded() const = 0;
  [[nodiscard]] virtual stage::Task<AdLoadAnswer> Load() = 0;
  [[nodiscard]] virtual stage::Task<AdOutcome> Show() = 0;
  virtual void Dispose() = 0;
};

}  // namespace Omberlyn::Internal
