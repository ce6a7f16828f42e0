// The settings dialog: the music and sound switches, the booster-tips tick box with its help
// button, the language button, the version, and the help pop-up over the window.
#include "Content/Dialogs/DialogKit.h"
#include "Content/Dialogs/Menu/MenuDialogTemplates.h"
#include "Content/Dialogs/Menu/SwitchArt.h"
#include "Varnhold/Dialog/Menu/DialogSettings.h"
#include "Varnhold/UI/Common/LocalizeText.h"
#include "stage/ui/Toggle.h"

namespace Content::Dialogs {
namespace {

using Varnhold::Dialog::DialogSettings;

constexpr stage::Vector2 kWindowSize{780.0F, 560.0F};
constexpr float kLabelX = -150.0F;
constexpr float kControlX = 220.0F;
constexpr stage::Color kHelpBlue{0.40F, 0.62F, 0.86F, 1.0F};

stage::Text& RowLabel(stage::Object& window, const char* textId, float y) {
  stage::Text& label = Art::LocalizedLabel(window, textId, textId, 34, Art::kInk, {{380.0F, 70.0F}, {kLabelX, y}});
  label.SetAlignment(stage::TextAnchor::MiddleLeft);
  return label;
}

// A switch: its sprite is set by the dialog, so it starts as a clear, tappable image.
stage::Button& Switch(stage::Object& window, const char* name, float y, stage::Handle<stage::Image>& image) {
  stage::Image& art = Plain(window, name, stage::Color::White, {{kSwitchWidth, kSwitchHeight}, {kControlX, y}});
  art.SetRaycastTarget(true);
  image = &art;
  return art.GetObject().AddComponent<stage::Button>();
}

void BoosterTips(stage::Object& window, DialogSettings& dialog, float y) {
  RowLabel(window, "booster_tips", y);
  stage::RectTransform& box = Art::Panel(window, "BoosterTipsToggle", stage::Color::White, {{64.0F, 64.0F}, {kControlX - 40.0F, y}}, 4.0F);
  dialog.boosterTipsToggle = &box.GetObject().AddComponent<stage::Toggle>();
  dialog.boosterTipsTick =
      &Art::Label(box.GetObject(), "Tick", "\u2714", 52, kButtonGreen, {{64.0F, 64.0F}, {0.0F, 0.0F}}).GetObject();
  dialog.boosterTipsButton = &PillButton(window, "BoosterTipsButton", "", kHelpBlue, {{64.0F, 64.0F}, {kControlX + 60.0F, y}});
  stage::Text& mark = PillLabel(dialog.boosterTipsButton->GetObject(), "?", {64.0F, 64.0F});
  mark.SetColor(stage::Color::White);
  mark.SetFontSize(44);
}

void HelpPopup(stage::Object& window, DialogSettings& dialog) {
  stage::RectTransform& popup = Art::Panel(window, "BoosterTipsPopup", Art::kParchment, {{640.0F, 360.0F}, {0.0F, -20.0F}}, 4.0F);
  Plain(popup.GetObject(), "Header", Art::kGold, {{640.0F, 12.0F}, {0.0F, 174.0F}});
  Paragraph(popup.GetObject(), "Help", 30, {{580.0F, 220.0F}, {0.0F, 30.0F}})
      .GetObject()
      .AddComponent<Varnhold::UI::LocalizeText>("booster_tips_help");
  dialog.boosterTipsCloseButton =
      &PillButton(popup.GetObject(), "ButtonOk", "ok", kButtonGreen, {{220.0F, 76.0F}, {0.0F, -120.0F}});
  dialog.boosterTipsPopup = &popup.GetObject();
}

}  // namespace

void BuildDialogSettings(stage::Object& root) {
  RegisterSwitchArt();
  auto& dialog = root.AddComponent<DialogSettings>();
  dialog.canvasGroup = &DialogRoot(root);
  Backdrop(root, 0.6F);
  stage::Object& window = Window(root, kWindowSize);
  Title(window, kWindowSize).GetObject().AddComponent<Varnhold::UI::LocalizeText>("settings");
  RowLabel(window, "music", 140.0F);
  dialog.musicButton = &Switch(window, "MusicSwitch", 140.0F, dialog.m_MusicImage);
  RowLabel(window, "sound", 45.0F);
  dialog.soundButton = &Switch(window, "SoundSwitch", 45.0F, dialog.m_SoundImage);
  BoosterTips(window, dialog, -50.0F);
  dialog.languageButton =
      &PillButton(window, "LanguageButton", "langue", kHelpBlue, {{320.0F, 84.0F}, {0.0F, -150.0F}});
  dialog.m_Version = &Art::Label(window, "Version", "", 24, kMuted, {{300.0F, 36.0F}, {200.0F, -240.0F}});
  dialog.m_Version->SetAlignment(stage::TextAnchor::MiddleRight);
  dialog.buttonClose = &CloseButton(window, kWindowSize);
  HelpPopup(window, dialog);
}

}  // namespace Content::Dialogs
