// Fits the UI panel it sits on into the device's safe area (notches, rounded corners), again at
// every change of orientation or screen size.
#pragma once

#include <optional>

#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/render/RenderTypes.h"
#include "stage/render/Screen.h"

namespace stage {
class RectTransform;
}

namespace Omberlyn {

class SafeAreaLayer final : public stage::ComponentOf<SafeAreaLayer> {
 public:
  // What the editor sets on the component.
  struct Options {
    bool mirrorEnabled = false;  // both sides get the larger horizontal inset
    bool conformX = true;
    bool conformY = true;
    bool logEnabled = false;
  };

  SafeAreaLayer() = default;
  explicit SafeAreaLayer(const Options& options) : options_(options) {}

  // The area applied last, in pixels from the bottom-left corner, after mirroring.
  [[nodiscard]] const stage::RectF& LastSafeArea() const { return safeArea_; }

 protected:
  void OnCreate() override;
  void OnUpdate() override { Refresh(); }

 private:
  void Refresh();
  void ApplySafeArea(stage::RectF rect);

  Options options_;
  stage::Handle<stage::RectTransform> panel_;
  std::optional<stage::ScreenOrientation> orientation_;
  int screenWidth_ = 0;
  int screenHeight_ = 0;
  stage::RectF safeArea_;
};

}  // namespace Omberlyn
