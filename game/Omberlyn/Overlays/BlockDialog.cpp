/*
 * Makes a separate overlay object for each Show and destroys just that object on Hide, which lets
 * overlays stack.
 */
#include "Omberlyn/Overlays/BlockDialog.h"

#include "stage/core/Object.h"
#include "stage/core/Templates.h"

namespace Omberlyn {

stage::Handle<BlockDialog> BlockDialog::Show() {
  const stage::Handle<stage::Object> object = stage::Templates::Instantiate(kTemplatePath);
  if (!object) return {};
  return stage::Handle<BlockDialog>(object->GetComponent<BlockDialog>());
}

void BlockDialog::Hide() { GetObject().Destroy(); }

void BlockDialog::HideDialog(const stage::Handle<BlockDialog>& dialog) {
  // A failed Show leaves an empty handle; it is passed over, so the guarded action can still run
  // without an overlay.
  if (BlockDialog* shown = dialog.Get()) shown->Hide();
}

}  // namespace Omberlyn
