// One network's banner or rectangle view, as the banner ad object drives it.
#pragma once

#include <functional>
#include <string>

#include "Omberlyn/Ads/AdResult.h"
#include "stage/core/Vector.h"

namespace Omberlyn::Internal {

class IBannerAdBridge {
 public:
  using LoadCallback = std::function<void(bool loaded, const std::string& message)>;

  virtual ~IBannerAdBridge() = default;
  // The callback runs at every load or failed load of the view, refreshes included.
  virtual void Initialize(LoadCallback loadCallback) = 0;
  [[nodiscard]] virtual bool IsLoaded() const = 0;
  // Screen pixels.
  [[nodiscard]] virtual stage::Vector2 Size() const = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void SetPosition(AdPosition position) = 0;
  // Top-left corner in screen pixels, origin at the top-left of the screen.
  virtual void SetPosition(stage::Vector2 position) = 0;
  virtual void Dispose() = 0;
};

}  // namespace Omberlyn::Internal
