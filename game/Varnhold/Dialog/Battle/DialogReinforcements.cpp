/*
 * Fills the two warning lines from the current localization when the banner starts, passing over a
 * line the template lacks.
 */
#include "Varnhold/Dialog/Battle/DialogReinforcements.h"

#include "stage/locale/Localization.h"

namespace Varnhold::Dialog {

void DialogReinforcements::Init() {
  stage::Localization& texts = stage::Localization::Main();
  if (warning) warning->SetText(texts.Translate("warning"));
  if (call_reinforcements) call_reinforcements->SetText(texts.Translate("call_reinforcements"));
}

}  // namespace Varnhold::Dialog
