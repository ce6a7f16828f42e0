/*
 * Shows a translated message box and hands the caller's continuation to its hide event.
 */
#include "Varnhold/UI/Battle/BattleNotice.h"

#include "Varnhold/Dialog/DialogNotEnough.h"
#include "stage/locale/Localization.h"

namespace Varnhold::UI {

void ShowBattleNotice(stage::Canvas* canvas, const char* key, std::function<void()> after) {
  Dialog::DialogNotEnough* notice = Dialog::DialogNotEnough::Create();
  if (notice == nullptr || canvas == nullptr) {
    if (after) after();
    return;
  }
  notice->SetDescription(stage::Localization::Main().Translate(key));
  // Registered before the box is shown, so its closing cannot be missed.
  notice->AddDidHide(std::move(after));
  notice->Show(*canvas);
}

}  // namespace Varnhold::UI
