/*
 * Builds the booster-tips controls under the given window and returns pointers to the parts a
 * dialog has to keep. The window's objects own those parts, and no behaviour is attached here: the
 * caller stores the pointers in its own fields.
 */
#include "Content/Dialogs/Menu/BoosterTipsArt.h"

#include "Content/Dialogs/DialogKit.h"
#include "Varnhold/UI/Common/LocalizeText.h"

namespace Content::Dialogs {

BoosterTipsRow MakeBoosterTipsRow(stage::Object& window, stage::Vector2 box, stage::Vector2 help) {
  BoosterTipsRow row;
  stage::RectTransform& frame = Art::Panel(window, "BoosterTipsToggle", stage::Color::White, {{64.0F, 64.0F}, box}, 4.0F);
  row.toggle = &frame.GetObject().AddComponent<stage::Toggle>();
  // The tick is an object of its own inside the frame, so it can be shown or hidden without
  // touching the toggle.
  row.tick = &Art::Label(frame.GetObject(), "Tick", "\u2714", 52, kButtonGreen, {{64.0F, 64.0F}, {0.0F, 0.0F}}).GetObject();
  row.help = &PillButton(window, "BoosterTipsButton", "", kHelpBlue, {{64.0F, 64.0F}, help});
  stage::Text& mark = PillLabel(row.help->GetObject(), "?", {64.0F, 64.0F});
  mark.SetColor(stage::Color::White);
  mark.SetFontSize(44);
  return row;
}

BoosterTipsHelp MakeBoosterTipsHelp(stage::Object& window) {
  stage::RectTransform& popup = Art::Panel(window, "BoosterTipsPopup", Art::kParchment, {{640.0F, 360.0F}, {0.0F, -20.0F}}, 4.0F);
  // 174 + 6 = 180, half the card's height, so the strip lies flush with the top edge.
  Plain(popup.GetObject(), "Header", Art::kGold, {{640.0F, 12.0F}, {0.0F, 174.0F}});
  Paragraph(popup.GetObject(), "Help", 30, {{580.0F, 220.0F}, {0.0F, 30.0F}})
      .GetObject()
      .AddComponent<Varnhold::UI::LocalizeText>("booster_tips_help");
  return {&popup.GetObject(),
          &PillButton(popup.GetObject(), "ButtonOk", "ok", kButtonGreen, {{220.0F, 76.0F}, {0.0F, -120.0F}})};
}

}  // namespace Content::Dialogs
