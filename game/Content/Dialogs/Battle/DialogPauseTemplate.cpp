// The pause dialog: the level title on the ribbon, resume, restart and quit stacked on the left,
// the music and sound switches, the booster-tips tick box with its help and the language button
// on the right, and the help pop-up over the window.
#include "Content/Dialogs/Battle/InBattleDialogTemplates.h"
#include "Content/Dialogs/DialogKit.h"
#include "Content/Dialogs/Menu/BoosterTipsArt.h"
#include "Content/Dialogs/Menu/SwitchArt.h"
#include "Varnhold/Dialog/Battle/DialogPause.h"

namespace Content::Dialogs {
namespace {

using Varnhold::Dialog::DialogPause;

constexpr stage::Vector2 kWindowSize{900.0F, 600.0F};
constexpr stage::Vector2 kButtonSize{330.0F, 96.0F};
constexpr float kButtonX = -210.0F;
constexpr float kSwitchX = 230.0F;
constexpr stage::Color kRestartOrange{0.92F, 0.62F, 0.20F, 1.0F};

// A pill button whose caption the dialog writes.
stage::Button& Choice(stage::Object& window, const char* name, const stage::Color& color, float y,
                      stage::Handle<stage::Text>& caption) {
  // The empty text id keeps PillButton from making a label of its own. The one added next has no
  // LocalizeText, and the caller's handle is pointed at it.
  stage::Button& button = PillButton(window, name, "", color, {kButtonSize, {kButtonX, y}});
  caption = &PillLabel(button.GetObject(), "", kButtonSize);
  return button;
}

stage::Button& Switch(stage::Object& window, const char* name, float y, stage::Handle<stage::Image>& image) {
  stage::Image& art = Plain(window, name, stage::Color::White, {{kSwitchWidth, kSwitchHeight}, {kSwitchX, y}});
  // Plain turns raycasts off, so without this line the image would let taps through to what lies
  // below and the button would get none.
  art.SetRaycastTarget(true);
  image = &art;
  return art.GetObject().AddComponent<stage::Button>();
}

void BoosterTips(stage::Object& window, DialogPause& dialog, float y) {
  const BoosterTipsRow row = MakeBoosterTipsRow(window, {kSwitchX - 150.0F, y}, {kSwitchX + 170.0F, y});
  dialog.boosterTipsToggle = row.toggle;
  dialog.boosterTipsTick = row.tick;
  dialog.boosterTipsButton = row.help;
  // The label is a child of the toggle, so its place counts from there: centred at 159 and 230
  // wide, its left edge lies at 44. Left alignment starts the words at that edge whatever their
  // length in a language.
  Art::LocalizedLabel(row.toggle->GetObject(), "Label", "booster_tips", 24, Art::kInk, {{230.0F, 64.0F}, {159.0F, 0.0F}})
      .SetAlignment(stage::TextAnchor::MiddleLeft);
}

}  // namespace

void BuildDialogPause(stage::Object& root) {
  RegisterSwitchArt();
  auto& dialog = root.AddComponent<DialogPause>();
  stage::Object& window = OpenDialogWindow(root, dialog, 0.6F, kWindowSize);
  // Window makes its object through RectTransform::Create, so the component is there to be found.
  dialog.dialog = window.GetComponent<stage::RectTransform>();
  dialog.pause = &Title(window, kWindowSize);
  // The three choices share a column at x -210; steps of 125 between buttons 96 high leave gaps of
  // 29.
  dialog.buttonResume = &Choice(window, "ButtonResume", kButtonGreen, 120.0F, dialog.resume);
  dialog.buttonRestart = &Choice(window, "ButtonRestart", kRestartOrange, -5.0F, dialog.restart);
  dialog.buttonQuit = &Choice(window, "ButtonQuit", kButtonRed, -130.0F, dialog.quit);
  dialog.buttonMusic = &Switch(window, "MusicSwitch", 130.0F, dialog.MusicImage);
  dialog.buttonSound = &Switch(window, "SoundSwitch", 25.0F, dialog.SoundImage);
  BoosterTips(window, dialog, -70.0F);
  dialog.buttonLanguage =
      &PillButton(window, "LanguageButton", "langue", kHelpBlue, {{300.0F, 80.0F}, {kSwitchX, -170.0F}});
  // Built after everything else in the window, since later children are drawn over earlier ones
  // and the pop-up has to cover the buttons and switches.
  const BoosterTipsHelp help = MakeBoosterTipsHelp(window);
  dialog.boosterTipsPopup = help.popup;
  dialog.boosterTipsCloseButton = help.close;
}

}  // namespace Content::Dialogs
