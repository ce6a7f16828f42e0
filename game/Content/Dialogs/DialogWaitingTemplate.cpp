// The two busy overlays. Neither has a close control or an outside-tap area: the backdrop only
// swallows taps, and the opener hides the dialog.
#include "Content/Dialogs/DialogKit.h"
#include "Content/Dialogs/DialogTemplates.h"
#include "Varnhold/Dialog/Common/DialogLockScreen.h"
#include "Varnhold/Dialog/Common/DialogWaiting.h"

namespace Content::Dialogs {

void BuildDialogWaiting(stage::Object& root) {
  auto& dialog = root.AddComponent<Varnhold::Dialog::DialogWaiting>();
  dialog.canvasGroup = &DialogRoot(root);
  Backdrop(root, 0.55F);
  stage::RectTransform& tile =
      Art::Panel(root, "Tile", Art::kInk.WithAlpha(0.88F), {{220.0F, 220.0F}, {0.0F, 0.0F}}, 3.0F);
  dialog.waitingRun = &Spinner(tile.GetObject(), {{112.0F, 112.0F}, {0.0F, 22.0F}});
  Art::LocalizedLabel(tile.GetObject(), "Caption", "loading", 26, Art::kParchment, {{200.0F, 40.0F}, {0.0F, -74.0F}});
}

void BuildDialogLockScreen(stage::Object& root) {
  auto& dialog = root.AddComponent<Varnhold::Dialog::DialogLockScreen>();
  dialog.canvasGroup = &DialogRoot(root);
  Backdrop(root, 0.4F);
  dialog.waitingRun = &Spinner(root, {{128.0F, 128.0F}, {0.0F, 0.0F}});
}

}  // namespace Content::Dialogs
