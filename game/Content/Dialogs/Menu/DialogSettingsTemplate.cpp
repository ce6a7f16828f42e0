// The settings dialog: the music and sound switches, the booster-tips tick box with its help
// button, the language button, the version, and the help pop-up over the window.
#include "Content/Dialogs/DialogKit.h"
#include "Content/Dialogs/Menu/BoosterTipsArt.h"
#include "Content/Dialogs/Menu/MenuDialogTemplates.h"
#include "Content/Dialogs/Menu/SwitchArt.h"
#include "Varnhold/Dialog/Menu/DialogSettings.h"
#include "stage/ui/Toggle.h"

namespace Content::Dialogs {
namespace {

using Varnhold::Dialog::DialogSettings;

constexpr stage::Vector2 kWindowSize{780.0F, 560.0F};
// Labels are 380 wide, so they run from -340 to 40 and, being left-aligned, all begin at the same
// x, well clear of the controls around 220.
constexpr float kLabelX = -150.0F;
constexpr float kControlX = 220.0F;

// The text id also serves as the object's name.
stage::Text& RowLabel(stage::Object& window, const char* textId, float y) {
  stage::Text& label = Art::LocalizedLabel(window, textId, textId, 34, Art::kInk, {{380.0F, 70.0F}, {kLabelX, y}});
  label.SetAlignment(stage::TextAnchor::MiddleLeft);
  return label;
}

// A switch: its sprite is set by the dialog, so it starts as a clear, tappable image.
stage::Button& Switch(stage::Object& window, const char* name, float y, stage::Handle<stage::Image>& image) {
  stage::Image& art = Plain(window, name, stage::Color::White, {{kSwitchWidth, kSwitchHeight}, {kControlX, y}});
  art.SetRaycastTarget(true);
  // Hands the image back beside the button, because the dialog keeps both and they sit on the same
  // object.
  image = &art;
  return art.GetObject().AddComponent<stage::Button>();
}

void BoosterTips(stage::Object& window, DialogSettings& dialog, float y) {
  RowLabel(window, "booster_tips", y);
  // The box and the help button are centred at 180 and 280; each is 64 wide, so 36 remains between
  // them.
  const BoosterTipsRow row = MakeBoosterTipsRow(window, {kControlX - 40.0F, y}, {kControlX + 60.0F, y});
  dialog.boosterTipsToggle = row.toggle;
  dialog.boosterTipsTick = row.tick;
  dialog.boosterTipsButton = row.help;
}

}  // namespace

void BuildDialogSettings(stage::Object& root) {
  // Runs before the switches are built, so their art is registered by the time the dialog sets a
  // sprite.
  RegisterSwitchArt();
  auto& dialog = root.AddComponent<DialogSettings>();
  stage::Object& window = OpenDialogWindow(root, dialog, 0.6F, kWindowSize);
  Title(window, kWindowSize, "settings");
  // The rows are 95 apart, at 140, 45 and -50; with labels 70 high that leaves 25 between them. A
  // label and its control take the same y.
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
  // Comes after everything else so that the pop-up, which spans y -200 to 160, lies over the rows
  // and the language button.
  const BoosterTipsHelp help = MakeBoosterTipsHelp(window);
  dialog.boosterTipsPopup = help.popup;
  dialog.boosterTipsCloseButton = help.close;
}

}  // namespace Content::Dialogs
