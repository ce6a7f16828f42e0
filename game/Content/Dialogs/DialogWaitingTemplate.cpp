// The two busy overlays. Neither has a close control or an outside-tap area: the backdrop only
// swallows taps, and the opener hides the dialog.
#include "Content/Dialogs/DialogKit.h"
#include "Content/Dialogs/DialogTemplates.h"
#include "Varnhold/Dialog/Common/DialogLockScreen.h"
#include "Varnhold/Dialog/Common/DialogWaiting.h"
#include "Varnhold/UI/Menu/TimeCounter.h"

namespace Content::Dialogs {

void BuildDialogWaiting(stage::Object& root) {
  auto& dialog = root.AddComponent<Varnhold::Dialog::DialogWaiting>();
  dialog.canvasGroup = &DialogRoot(root);
  Backdrop(root, 0.55F);
  stage::RectTransform& tile =
      Art::Panel(root, "Tile", Art::kInk.WithAlpha(0.88F), {{220.0F, 220.0F}, {0.0F, 0.0F}}, 3.0F);
  dialog.waitingRun = &Spinner(tile.GetObject(), {{104.0F, 104.0F}, {0.0F, 34.0F}});
  Art::LocalizedLabel(tile.GetObject(), "Caption", "loading", 26, Art::kParchment, {{200.0F, 36.0F}, {0.0F, -50.0F}});
  // How long the wait has lasted, so a slow video reads as slow rather than stuck.
  auto& counter = tile.GetObject().AddComponent<Varnhold::UI::TimeCounter>();
  counter.timeText = &Art::Label(tile.GetObject(), "Waited", "", 20, Art::kGold, {{200.0F, 30.0F}, {0.0F, -84.0F}});
}

void BuildDialogLockScreen(stage::Object& root) {
  auto& dialog = root.AddComponent<Varnhold::Dialog::DialogLockScreen>();
  dialog.canvasGroup = &DialogRoot(root);
  Backdrop(root, 0.4F);
  dialog.waitingRun = &Spinner(root, {{128.0F, 128.0F}, {0.0F, 0.0F}});
}

}  // namespace Content::Dialogs
