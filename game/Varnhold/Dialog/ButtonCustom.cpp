/*
 * Passes label and click access through to the wrapped components; without a label, reading gives
 * an empty string and setting does nothing.
 */
#include "Varnhold/Dialog/ButtonCustom.h"

#include "stage/base/Log.h"
#include "stage/core/Object.h"

namespace Varnhold::Dialog {

std::string ButtonCustom::Text() const { return m_Text ? m_Text->GetText() : std::string(); }

void ButtonCustom::SetText(const std::string& text) {
  if (m_Text) m_Text->SetText(text);
}

stage::Event<>& ButtonCustom::onClick() {
  if (m_Button) return m_Button->onClick;
  stage::Log::Error("ButtonCustom " + GetObject().Name() + " has no button");
  return detached_;
}

}  // namespace Varnhold::Dialog
