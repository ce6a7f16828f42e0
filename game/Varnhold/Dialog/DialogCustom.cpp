/*
 * Builds message boxes whose buttons come from the caller, either as label and action pairs or as
 * ready buttons. Both Create overloads go through CreateWith, where the type of the list picks the
 * matching Initialize. The pair overload turns its pairs into buttons and hands them to the button
 * overload, which sets the message and does the parenting.
 */
#include "Varnhold/Dialog/DialogCustom.h"

#include "stage/base/Log.h"
#include "stage/core/Object.h"
#include "stage/core/Transform.h"

namespace Varnhold::Dialog {

template <typename Buttons>
DialogCustom* DialogCustom::CreateWith(const std::string& message, const Buttons& buttons) {
  DialogCustom* dialog = Dialog<DialogCustom>::Create();
  if (dialog != nullptr) dialog->Initialize(message, buttons);
  return dialog;
}

DialogCustom* DialogCustom::Create(const std::string& message, const std::vector<ButtonAction>& buttons) {
  return CreateWith(message, buttons);
}

DialogCustom* DialogCustom::Create(const std::string& message, const std::vector<ButtonCustom*>& buttons) {
  return CreateWith(message, buttons);
}

void DialogCustom::Initialize(const std::string& message, const std::vector<ButtonAction>& buttons) {
  std::vector<ButtonCustom*> made;
  // Without the template `made` stays empty, but the message is still set by the call at the end.
  if (!m_ButtonCustom) {
    stage::Log::Error("DialogCustom has no button template; the dialog shows no buttons");
  } else {
    made.reserve(buttons.size());
    // Made straight under the container: a button made at the scene root and then moved in
    // keeping its place on screen would take the inverse of the canvas scale and look tiny.
    stage::Object* container = m_ButtonContainer ? &m_ButtonContainer->GetObject() : &GetObject();
    for (const auto& [label, action] : buttons) {
      ButtonCustom& button = stage::Object::Instantiate(*m_ButtonCustom, container);
      button.SetText(label);
      // An empty action is not connected, so that button gets no handler here.
      if (action) button.onClick().Connect(action);
      made.push_back(&button);
    }
  }
  Initialize(message, made);
}

void DialogCustom::Initialize(const std::string& message, const std::vector<ButtonCustom*>& buttons) {
  SetMessage(message);
  // Without a container the buttons go straight under the dialog, the same fallback as for buttons
  // made from pairs.
  stage::Transform& container = m_ButtonContainer ? m_ButtonContainer->GetTransform() : GetTransform();
  for (ButtonCustom* button : buttons) {
    // Null entries are skipped and the rest keep their order.
    if (button != nullptr) button->GetTransform().SetParent(&container);
  }
}

std::string DialogCustom::Message() const { return m_Message ? m_Message->GetText() : std::string(); }

void DialogCustom::SetMessage(const std::string& message) {
  if (m_Message) m_Message->SetText(message);
}

}  // namespace Varnhold::Dialog
