/*
 * Wires the OK button and fills in the text of a one-button notice; the first tap sets _isClicked
 * and hides the dialog, later ones return early.
 */
#include "Varnhold/Dialog/DialogNotEnough.h"

namespace Varnhold::Dialog {

void DialogNotEnough::OnCreate() {
  Dialog::OnCreate();
  if (okButton) okButton->onClick.Connect([this] { OnOkButtonClicked(); }, Life());
}

void DialogNotEnough::SetDescription(const std::string& message) {
  if (description) description->SetText(message);
}

void DialogNotEnough::OnOkButtonClicked() {
  if (_isClicked) return;
  _isClicked = true;
  Hide();
}

}  // namespace Varnhold::Dialog
