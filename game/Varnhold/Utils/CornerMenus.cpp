/*
 * Visits the corner menus by side, left before right and top before bottom, and fetches the
 * rectangle of a component's own object for the fitters built on these menus.
 */
#include "Varnhold/Utils/CornerMenus.h"

#include <string>

#include "stage/base/Log.h"
#include "stage/core/Object.h"

namespace Varnhold::Utils {

namespace {

void Visit(const stage::Handle<stage::RectTransform>& menu, const std::function<void(stage::RectTransform&)>& fn) {
  if (menu) fn(*menu);
}

}  // namespace

void CornerMenus::ForEachLeft(const std::function<void(stage::RectTransform&)>& fn) const {
  Visit(leftMenuTop, fn);
  Visit(leftMenuBottom, fn);
}

void CornerMenus::ForEachRight(const std::function<void(stage::RectTransform&)>& fn) const {
  Visit(rightMenuTop, fn);
  Visit(rightMenuBottom, fn);
}

void CornerMenus::ForEach(const std::function<void(stage::RectTransform&)>& fn) const {
  ForEachLeft(fn);
  ForEachRight(fn);
}

// The name is read before Destroy. After a failure the returned handle is empty, so callers must
// test it before they use the panel.
stage::Handle<stage::RectTransform> TakePanel(stage::Component& component, const char* errorPrefix) {
  stage::Object& object = component.GetObject();
  auto* rect = object.GetComponent<stage::RectTransform>();
  if (rect == nullptr) {
    stage::Log::Error(std::string(errorPrefix) + object.Name());
    object.Destroy();
  }
  return rect;
}

}  // namespace Varnhold::Utils
