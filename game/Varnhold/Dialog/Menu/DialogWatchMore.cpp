#include "Varnhold/Dialog/Menu/DialogWatchMore.h"

#include "Varnhold/Manager/PlayerData/StoreManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"

namespace Varnhold::Dialog {

void DialogWatchMore::OnCreate() {
  WatchMoreDialog::OnCreate();
  // Row 1 of the gem shop is the free-gems entry; the wallet's catalogue always has it.
  SetTexts("watch_more_gems", Manager::ServiceLocator::Resolve<Manager::StoreManager>().GetGemsPackage(1).Amount);
}

}  // namespace Varnhold::Dialog
