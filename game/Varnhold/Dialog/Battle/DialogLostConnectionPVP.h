// The notice that the online battle lost its connection; its button goes back to the main menu.
// The online battle freezes the game under it, so the time scale is given back on every way out:
// the menu must not run frozen.
#pragma once

#include <string>

#include "Varnhold/Dialog/Common/Dialog.h"
#include "stage/core/Handle.h"
#include "stage/ui/Button.h"

namespace Varnhold::Dialog {

class DialogLostConnectionPVP final
    : public stage::ComponentOf<DialogLostConnectionPVP, Dialog<DialogLostConnectionPVP>> {
 public:
  static constexpr const char* kMainMenuScene = "MainMenu";

  // Set in the template.
  stage::Handle<stage::Button> buttonPlay;

  void OnPlayButtonClicked();

 protected:
  [[nodiscard]] std::string Screen() const override { return "display_lost_connection"; }
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace Varnhold::Dialog
