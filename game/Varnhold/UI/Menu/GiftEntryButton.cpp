/*
 * Gives gift buttons two steps: OpenEntry at the start, then ShowWaiting whenever the gift's state
 * may have changed.
 */
#include "Varnhold/UI/Menu/GiftEntryButton.h"

namespace Varnhold::UI {

bool GiftEntryButton::OpenEntry() {
  if (!entry) return false;
  entry->CheckLocked();
  if (!entry->Unlocked()) return false;
  if (boxImage) bounce_.SetBox(*boxImage);
  return true;
}

void GiftEntryButton::ShowWaiting() {
  if (!entry) return;
  entry->UpdateReminder();
  bounce_.Follow(entry->HasReminder());
}

}  // namespace Varnhold::UI
