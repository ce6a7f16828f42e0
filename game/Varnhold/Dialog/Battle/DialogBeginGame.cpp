/*
 * Fills the banner's texts and turns a tap on the backdrop into a hide. The setters return the
 * banner so that calls can be chained, and until DoOpen has run a tap does nothing.
 */
#include "Varnhold/Dialog/Battle/DialogBeginGame.h"

namespace Varnhold::Dialog {

void DialogBeginGame::OnCreate() {
  Dialog::OnCreate();
  if (outside) outside->onClick.Connect([this] { OnClickOutSide(); }, Life());
}

DialogBeginGame& DialogBeginGame::SetTitle(const std::string& text) {
  if (title) title->SetText(text);
  return *this;
}

DialogBeginGame& DialogBeginGame::SetDescription(const std::string& text) {
  if (description) description->SetText(text);
  return *this;
}

void DialogBeginGame::OnClickOutSide() {
  if (didOpen_) Hide();
}

}  // namespace Varnhold::Dialog
