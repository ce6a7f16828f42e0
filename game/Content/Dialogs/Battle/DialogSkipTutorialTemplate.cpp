// The skip-tutorial question: the question on the ribbon, yes in red and no in green beneath.
#include "Content/Dialogs/Battle/InBattleDialogTemplates.h"
#include "Content/Dialogs/DialogKit.h"
#include "Varnhold/Dialog/Battle/DialogSkipTutorial.h"

namespace Content::Dialogs {

void BuildDialogSkipTutorial(stage::Object& root) {
  constexpr stage::Vector2 kWindowSize{760.0F, 380.0F};
  constexpr stage::Vector2 kButtonSize{260.0F, 96.0F};
  auto& dialog = root.AddComponent<Varnhold::Dialog::DialogSkipTutorial>();
  stage::Object& window = OpenDialogWindow(root, dialog, 0.6F, kWindowSize);
  Title(window, kWindowSize, "tutorial_skip_question");
  dialog.buttonYes = &PillButton(window, "ButtonYes", "tutorial_yes", kButtonRed, {kButtonSize, {-160.0F, -60.0F}});
  dialog.buttonNo = &PillButton(window, "ButtonNo", "tutorial_no", kButtonGreen, {kButtonSize, {160.0F, -60.0F}});
}

}  // namespace Content::Dialogs
