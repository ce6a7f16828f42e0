/*
 * Searches in list order, skipping empty handles, so the first of several buttons with the same
 * name wins.
 */
#include "Varnhold/UI/Menu/TutorialButton.h"

namespace Varnhold::UI {

TutorialButton* TutorialButton::Find(const std::vector<stage::Handle<TutorialButton>>& buttons,
                                     const std::string& name) {
  for (const auto& button : buttons) {
    if (button && button->Name() == name) return button.Get();
  }
  return nullptr;
}

}  // namespace Varnhold::UI
