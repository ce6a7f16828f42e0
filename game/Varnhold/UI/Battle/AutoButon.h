// The auto toggle of the battle screen: switches the automatic buyer on and off, the button
// greyed while it is on.
#pragma once

#include "Varnhold/UI/Battle/AutoCreator.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/ui/Image.h"

namespace Varnhold::UI {

class AutoButon final : public stage::ComponentOf<AutoButon> {
 public:
  static constexpr stage::Color kOnTint{0.7F, 0.7F, 0.7F, 1.0F};

  // Set in the scene.
  stage::Handle<stage::Image> buttonImage;
  stage::Handle<AutoCreator> autoCreate;

  // Bound to the toggle's value.
  void OnToggle(bool on);
};

}  // namespace Varnhold::UI
