// The begin-game banner: a parchment scroll across the middle of the screen with the mode's
// title on a gold ribbon and the goal beneath; the dim backdrop takes the tap that starts.
#include "Content/Dialogs/Battle/InBattleDialogTemplates.h"
#include "Content/Dialogs/DialogKit.h"
#include "Varnhold/Dialog/Battle/DialogBeginGame.h"

namespace Content::Dialogs {

void BuildDialogBeginGame(stage::Object& root) {
  constexpr stage::Vector2 kPaperSize{900.0F, 300.0F};
  auto& dialog = root.AddComponent<Varnhold::Dialog::DialogBeginGame>();
  stage::Object& paper = OpenDialogWindow(root, dialog, 0.45F, kPaperSize);
  dialog.outside = &root.GetTransform().Find("Backdrop")->GetObject().AddComponent<stage::Button>();
  dialog.paper = paper.GetComponent<stage::RectTransform>();
  dialog.title = &Title(paper, kPaperSize);
  dialog.description = &Paragraph(paper, "Description", 44, {{800.0F, 160.0F}, {0.0F, -30.0F}});
}

}  // namespace Content::Dialogs
