// The four optional corner menus (set in the scene data) that the safe-area and scale fitters move.
#pragma once

#include <functional>

#include "stage/core/Handle.h"
#include "stage/ui/RectTransform.h"

namespace Varnhold::Utils {

struct CornerMenus {
  stage::Handle<stage::RectTransform> leftMenuTop;
  stage::Handle<stage::RectTransform> leftMenuBottom;
  stage::Handle<stage::RectTransform> rightMenuTop;
  stage::Handle<stage::RectTransform> rightMenuBottom;

  // Call fn for each menu that is set; missing menus are skipped.
  void ForEachLeft(const std::function<void(stage::RectTransform&)>& fn) const;
  void ForEachRight(const std::function<void(stage::RectTransform&)>& fn) const;
  void ForEach(const std::function<void(stage::RectTransform&)>& fn) const;
};

// The component's own rectangle, or, when it has none, an error line (prefix + object name) and
// the object destroyed.
[[nodiscard]] stage::Handle<stage::RectTransform> TakePanel(stage::Component& component, const char* errorPrefix);

}  // namespace Varnhold::Utils
