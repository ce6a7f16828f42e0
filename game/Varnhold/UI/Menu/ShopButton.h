// The main menu's shop button: locked, with a label asking to complete a level, until the shop's
// unlock level is passed; it switches the currency bar's shop buttons with it.
#pragma once

#include "Varnhold/UI/Menu/GemBar.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/core/Object.h"
#include "stage/ui/Button.h"
#include "stage/ui/Text.h"

namespace Varnhold::UI {

class ShopButton final : public stage::ComponentOf<ShopButton> {
 public:
  // Set in the template.
  stage::Handle<stage::Button> button;
  stage::Handle<stage::Object> content;
  stage::Handle<stage::Object> locked;
  stage::Handle<stage::Text> lockedText;
  stage::Handle<GemBar> gemBar;

  void OnLanguageChanged();
  // True while the shop is locked.
  bool CheckLocked();

 protected:
  void OnStart() override;
};

}  // namespace Varnhold::UI
