// The lost-connection notice: a warning on the ribbon, the news beneath and the way home.
#include "Content/Dialogs/Battle/InBattleDialogTemplates.h"
#include "Content/Dialogs/DialogKit.h"
#include "Varnhold/Dialog/Battle/DialogLostConnectionPVP.h"
#include "Varnhold/UI/Common/LocalizeText.h"

namespace Content::Dialogs {

void BuildDialogLostConnectionPVP(stage::Object& root) {
  constexpr stage::Vector2 kWindowSize{760.0F, 420.0F};
  auto& dialog = root.AddComponent<Varnhold::Dialog::DialogLostConnectionPVP>();
  stage::Object& window = OpenDialogWindow(root, dialog, 0.6F, kWindowSize);
  Title(window, kWindowSize, "warning");
  Paragraph(window, "Reason", 36, {{640.0F, 120.0F}, {0.0F, 10.0F}})
      .GetObject()
      .AddComponent<Varnhold::UI::LocalizeText>("lost_connection");
  dialog.buttonPlay = &PillButton(window, "ButtonHome", "home", kButtonGreen, {{300.0F, 96.0F}, {0.0F, -120.0F}});
}

}  // namespace Content::Dialogs
