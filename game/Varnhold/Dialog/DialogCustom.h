// A message with buttons defined by the caller, in the order given. The buttons run only the
// caller's actions: a button hides the dialog only when its action does.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Varnhold/Dialog/ButtonCustom.h"
#include "Varnhold/Dialog/Common/Dialog.h"
#include "stage/core/Handle.h"
#include "stage/ui/RectTransform.h"
#include "stage/ui/Text.h"

namespace Varnhold::Dialog {

// A button label and what a tap on it does.
using ButtonAction = std::pair<std::string, std::function<void()>>;

class DialogCustom final : public stage::ComponentOf<DialogCustom, Dialog<DialogCustom>> {
 public:
  // Set in the template.
  stage::Handle<stage::Text> m_Message;
  stage::Handle<stage::RectTransform> m_ButtonContainer;
  stage::Handle<const ButtonCustom> m_ButtonCustom;

  // A new dialog from its template, initialised; the caller shows it. Null (logged) without a
  // template, as for every dialog.
  [[nodiscard]] static DialogCustom* Create(const std::string& message, const std::vector<ButtonAction>& buttons);
  [[nodiscard]] static DialogCustom* Create(const std::string& message, const std::vector<ButtonCustom*>& buttons);

  // One new button from m_ButtonCustom per pair, in order.
  void Initialize(const std::string& message, const std::vector<ButtonAction>& buttons);
  // The message, then each button moved under m_ButtonContainer in order, keeping its place on
  // screen (the container's layout then arranges them).
  void Initialize(const std::string& message, const std::vector<ButtonCustom*>& buttons);

  [[nodiscard]] std::string Message() const;
  void SetMessage(const std::string& message);

 protected:
  [[nodiscard]] std::string Screen() const override { return "display_custom"; }

 private:
  template <typename Buttons>
  [[nodiscard]] static DialogCustom* CreateWith(const std::string& message, const Buttons& buttons);
};

}  // namespace Varnhold::Dialog
