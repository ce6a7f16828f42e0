// Keeps the corner menus clear of the screen's notches and bars: whenever the device's safe area
// changes, the left menus move in by its left inset and the right menus by its right inset.
#pragma once

#include "Varnhold/Utils/CornerMenus.h"
#include "stage/base/Event.h"
#include "stage/core/Component.h"
#include "stage/render/RenderTypes.h"

namespace Varnhold::Utils {

class SafeArea final : public stage::ComponentOf<SafeArea>, public CornerMenus {
 public:
  stage::Handle<stage::RectTransform> Panel;
  stage::RectF LastSafeArea;
  stage::Event<> EventApplySafeArea;

  // Applies the device's safe area when it differs from the last one applied.
  void Refresh();

 protected:
  void OnCreate() override;
  void OnUpdate() override { Refresh(); }

 private:
  void ApplySafeArea(const stage::RectF& area);
};

}  // namespace Varnhold::Utils
