// The warning banner of a battle: the enemy has called its reinforcements. The level scene shows
// it and hides it again a moment after it has faded in; it takes no taps.
#pragma once

#include <string>

#include "Varnhold/Dialog/Common/Dialog.h"
#include "stage/core/Handle.h"
#include "stage/ui/Text.h"

namespace Varnhold::Dialog {

class DialogReinforcements final : public stage::ComponentOf<DialogReinforcements, Dialog<DialogReinforcements>> {
 public:
  // Set in the template.
  stage::Handle<stage::Text> warning;
  stage::Handle<stage::Text> call_reinforcements;

  // Both lines in the current language.
  void Init();

 protected:
  [[nodiscard]] std::string Screen() const override { return "display_reinforcement"; }
  void OnStart() override { Init(); }
};

}  // namespace Varnhold::Dialog
