// A button with a name, so that a tutorial overlay can find it, cover it with a highlighted copy
// and wait for the player's tap on the copy.
#pragma once

#include <string>
#include <vector>

#include "stage/base/Event.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/ui/Button.h"

namespace Varnhold::UI {

class TutorialButton final : public stage::ComponentOf<TutorialButton> {
 public:
  // Set in the template.
  std::string m_ButtonName;
  stage::Handle<stage::Button> m_Button;

  [[nodiscard]] const std::string& Name() const { return m_ButtonName; }
  // The wrapped button's click event; null without a button.
  [[nodiscard]] stage::Event<>* onClick() const { return m_Button ? &m_Button->onClick : nullptr; }

  // The button whose name equals `name` exactly, or null.
  [[nodiscard]] static TutorialButton* Find(const std::vector<stage::Handle<TutorialButton>>& buttons,
                                            const std::string& name);
};

}  // namespace Varnhold::UI
