// The online battle's opening banner: a parchment scroll under the online ribbon, the goal (then
// the wait for the opponent) written large across it, the two armies' mailed fists reaching in
// from either side, and the red way out beneath, hidden until the dialog shows it. The dim
// backdrop takes the tap that closes it.
#include "Content/Dialogs/Battle/InBattleDialogTemplates.h"
#include "Content/Dialogs/DialogKit.h"
#include "Content/Menu/MenuArt.h"
#include "Content/Pvp/PvpIcons.h"
#include "Varnhold/Dialog/Battle/DialogBeginGamePvP.h"

namespace Content::Dialogs {

void BuildDialogBeginGamePvP(stage::Object& root) {
  constexpr stage::Vector2 kPaperSize{900.0F, 340.0F};
  constexpr stage::Vector2 kHandSize{190.0F, 190.0F};
  constexpr float kHandX = kPaperSize.x * 0.5F;
  Pvp::RegisterPvpIcons();
  auto& dialog = root.AddComponent<Varnhold::Dialog::DialogBeginGamePvP>();
  stage::Object& paper = OpenDialogWindow(root, dialog, 0.45F, kPaperSize);
  dialog.outside = &root.GetTransform().Find("Backdrop")->GetObject().AddComponent<stage::Button>();
  dialog.paper = paper.GetComponent<stage::RectTransform>();
  Title(paper, kPaperSize, "online_battle");
  dialog.title = &Paragraph(paper, "Goal", 48, {{600.0F, 130.0F}, {0.0F, 30.0F}});
  dialog.description = &Paragraph(paper, "Description", 32, {{600.0F, 50.0F}, {0.0F, -45.0F}});
  dialog.leftHand = Menu::IconImage(paper, "LeftHand", Pvp::kAllyHandIcon, {kHandSize, {-kHandX, 10.0F}})
                        .GetObject()
                        .GetComponent<stage::RectTransform>();
  dialog.rightHand = Menu::IconImage(paper, "RightHand", Pvp::kEnemyHandIcon, {kHandSize, {kHandX, 10.0F}})
                         .GetObject()
                         .GetComponent<stage::RectTransform>();
  stage::Button& exit = PillButton(paper, "ButtonExit", "quit", kButtonRed, {{260.0F, 80.0F}, {0.0F, -110.0F}});
  exit.GetObject().SetActive(false);
  dialog.exitBtn = &exit.GetObject();
}

}  // namespace Content::Dialogs
