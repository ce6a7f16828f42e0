/*
 * Scales the corner menus once, at creation, by the screen's width-to-height ratio.
 */
#include "Varnhold/Utils/ScreenArea.h"

#include "Varnhold/Utils/ScreenUtils.h"
#include "stage/core/Transform.h"

namespace Varnhold::Utils {

void ScreenArea::OnCreate() {
  Panel = TakePanel(*this, "Cannot apply scale fit - no RectTransform found on ");
  const int height = ScreenUtils::PhysicSreenHeight();
  if (!Panel || height <= 0) return;
  const float ratio = static_cast<float>(ScreenUtils::PhysicScreenWidth()) / static_cast<float>(height);
  float scale = 0.0F;
  // 4:3 is about 1.33 and gets 0.7, 16:10 is 1.6 and gets 0.9; 16:9, about 1.78, returns with the
  // menus' scales untouched.
  if (ratio < 1.4F) {
    scale = 0.7F;
  } else if (ratio < 1.7F) {
    scale = 0.9F;
  } else {
    return;
  }
  ForEach([scale](stage::RectTransform& menu) { menu.GetTransform().SetLocalScale({scale, scale, scale}); });
}

}  // namespace Varnhold::Utils
