// The general one-button message box: too few coins, gems or points, no video, short notices.
// Callers continue in its did-hide actions.
#pragma once

#include <string>

#include "Varnhold/Dialog/Common/Dialog.h"
#include "stage/core/Handle.h"
#include "stage/ui/Button.h"
#include "stage/ui/Text.h"

namespace Varnhold::Dialog {

class DialogNotEnough final : public stage::ComponentOf<DialogNotEnough, Dialog<DialogNotEnough>> {
 public:
  // Set in the template; callers may write the text directly.
  stage::Handle<stage::Text> description;
  // Set in the template: the OK button, wired to OnOkButtonClicked when the dialog is made.
  stage::Handle<stage::Button> okButton;

  void SetDescription(const std::string& message);
  // Only the first tap counts, so the did-hide actions run once.
  void OnOkButtonClicked();

 protected:
  [[nodiscard]] std::string Screen() const override { return "display_not_enough"; }
  void OnCreate() override;

 private:
  bool _isClicked = false;
};

}  // namespace Varnhold::Dialog
