/*
 * Holds the parts of the watch-more prompt that do not depend on the dialog's type, so the
 * templates in the header can call them without including the click and localization headers.
 */
#include "Varnhold/Dialog/Menu/WatchMoreDialog.h"

#include "Varnhold/Dialog/Menu/MenuClicks.h"
#include "stage/base/Format.h"
#include "stage/locale/Localization.h"

namespace Varnhold::Dialog {

void TrackWatchMoreClose(const std::string& screen) { TrackClick(screen, "btn_close"); }

void FillWatchMoreTexts(const stage::Handle<stage::Text>& description, const stage::Handle<stage::Text>& amountText,
                        const std::string& descriptionKey, std::int32_t amount) {
  if (description) description->SetText(stage::Localization::Main().Translate(descriptionKey));
  if (amountText) amountText->SetText(stage::Format("+{0}", amount));
}

}  // namespace Varnhold::Dialog
