// A labelled button of the custom dialog: the caller sets the label and adds click actions.
#pragma once

#include <string>

#include "stage/base/Event.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/ui/Button.h"
#include "stage/ui/Text.h"

namespace Varnhold::Dialog {

class ButtonCustom final : public stage::ComponentOf<ButtonCustom> {
 public:
  // Set in the template.
  stage::Handle<stage::Text> m_Text;
  stage::Handle<stage::Button> m_Button;

  [[nodiscard]] std::string Text() const;
  void SetText(const std::string& text);
  // The wrapped button's click event. A template without its button gets a detached event, so
  // actions added to it never run and nothing breaks (logged).
  [[nodiscard]] stage::Event<>& onClick();

 private:
  stage::Event<> detached_;
};

}  // namespace Varnhold::Dialog
