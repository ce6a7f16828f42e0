// The message box: a round notice badge on the header, the message and one OK button.
#include "Content/Dialogs/DialogKit.h"
#include "Content/Dialogs/DialogTemplates.h"
#include "Varnhold/Dialog/DialogNotEnough.h"

namespace Content::Dialogs {

void BuildDialogNotEnough(stage::Object& root) {
  auto& dialog = root.AddComponent<Varnhold::Dialog::DialogNotEnough>();
  stage::Object& window = OpenDialogWindow(root, dialog, 0.6F, {620.0F, 340.0F});
  Art::Panel(window, "Badge", Art::kGold, {{76.0F, 76.0F}, {0.0F, 170.0F}}, 4.0F);
  Art::Label(window, "BadgeMark", "!", 56, Art::kInk, {{76.0F, 76.0F}, {0.0F, 170.0F}});
  dialog.description = &Paragraph(window, "Description", 34, {{540.0F, 150.0F}, {0.0F, 30.0F}});
  dialog.okButton = &PillButton(window, "ButtonOk", "ok", kButtonGreen, {{240.0F, 80.0F}, {0.0F, -105.0F}});
}

}  // namespace Content::Dialogs
