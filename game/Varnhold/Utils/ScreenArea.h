// Shrinks the corner menus on squarer screens (4:3 and 16:10), where they would crowd the view.
#pragma once

#include "Varnhold/Utils/CornerMenus.h"
#include "stage/core/Component.h"

namespace Varnhold::Utils {

class ScreenArea final : public stage::ComponentOf<ScreenArea>, public CornerMenus {
 public:
  stage::Handle<stage::RectTransform> Panel;

 protected:
  void OnCreate() override;
};

}  // namespace Varnhold::Utils
