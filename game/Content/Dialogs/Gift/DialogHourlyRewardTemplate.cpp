// The hourly gift: the chain's slots side by side as cards, each with its picture, its text, a
// padlock badge and the panel of its state at its foot, the notice of a gift taken over them,
// and the time left in the period at the bottom.
#include "Content/Dialogs/DialogKit.h"
#include "Content/Dialogs/Gift/GiftArt.h"
#include "Content/Dialogs/Gift/GiftDialogTemplates.h"
#include "Content/Menu/MenuArt.h"
#include "Content/Menu/MenuIcons.h"
#include "Varnhold/Dialog/Gift/DialogHourlyReward.h"

namespace Content::Dialogs {
namespace {

using Varnhold::Dialog::HourlyGiftRewardTab;

// The row width follows from these numbers: five cards 214 apart span 4 * 214 + 196 = 1052 of the
// window's 1160. A sixth would need 1266, so a change of kSlots also means a new step or a wider
// window.
constexpr int kSlots = 5;
constexpr stage::Vector2 kWindowSize{1160.0F, 600.0F};
constexpr stage::Vector2 kCardSize{196.0F, 330.0F};
constexpr float kCardStep = 214.0F;
constexpr stage::Vector2 kPanelSize{170.0F, 66.0F};
// Measured from the card's centre: the panel's lower edge is at -118 - 33 = -151, 14 above the
// card's foot at -165.
constexpr float kPanelY = -118.0F;
constexpr stage::Color kCard{1.0F, 0.97F, 0.90F, 1.0F};
constexpr stage::Color kVideoOrange{0.95F, 0.55F, 0.15F, 1.0F};

// The four state panels share this place and size, so they cover one another when more than one is
// active. Create puts the RectTransform on the new object, which is why the lookup below is
// dereferenced without a null check.
stage::Object& StatePanel(stage::Object& card, const std::string& name) {
  stage::Object& panel = stage::RectTransform::Create(name, card).GetObject();
  auto& rect = *panel.GetComponent<stage::RectTransform>();
  rect.SetSizeDelta(kPanelSize);
  rect.SetAnchoredPosition({0.0F, kPanelY});
  return panel;
}

HourlyGiftRewardTab& Slot(stage::Object& window, int slot) {
  // Centres the row on the window for any kSlots: with five, (kSlots - 1) * 0.5 is 2, so slot 0 is
  // at -2 * 214 = -428, slot 2 at 0 and slot 4 at 428.
  const float x = (static_cast<float>(slot) - (kSlots - 1) * 0.5F) * kCardStep;
  stage::RectTransform& card = Art::Panel(window, "Slot" + std::to_string(slot), kCard, {kCardSize, {x, 10.0F}}, 4.0F);
  stage::Object& object = card.GetObject();
  // Half the band's height is taken off so that its top lies flush with the card's: 165 - 6 = 159.
  Plain(object, "Band", Art::kGold, {{kCardSize.x, 12.0F}, {0.0F, kCardSize.y * 0.5F - 6.0F}});
  auto& tab = object.AddComponent<HourlyGiftRewardTab>();
  Art::Label(object, "Number", std::to_string(slot + 1), 30, Art::kInk, {{50.0F, 40.0F}, {-66.0F, 132.0F}});
  tab.lockImage = &Menu::IconImage(object, "Lock", Menu::kLockIcon, {{44.0F, 44.0F}, {70.0F, 132.0F}});
  tab.lockedSprite = Menu::kLockIcon;
  tab.unlockedSprite = Gift::kUnlocked;
  stage::RectTransform& stand =
      Art::Panel(object, "Stand", stage::Color{0.45F, 0.30F, 0.18F, 1.0F}, {{120.0F, 14.0F}, {0.0F, 6.0F}}, 2.0F);
  tab.stand = &stand.GetObject();
  tab.icon = &Menu::IconImage(object, "Icon", Menu::kGiftIcon, {{110.0F, 110.0F}, {0.0F, 62.0F}});
  tab.descriptionText = &Art::Label(object, "Description", "", 30, Art::kInk, {{180.0F, 44.0F}, {0.0F, -36.0F}});

  stage::Object& free = StatePanel(object, "FreeClaim");
  tab.freeButton = &PillButton(free, "Free", "claim", kButtonGreen, {kPanelSize, {0.0F, 0.0F}});
  tab.freeClaim = &free;
  stage::Object& ready = StatePanel(object, "Ready");
  tab.videoButton = &PillButton(ready, "Video", "", kVideoOrange, {kPanelSize, {0.0F, 0.0F}});
  // The pill is made with an empty text, and the play sign goes on as a literal string rather than
  // a text id.
  PillLabel(tab.videoButton->GetObject(), "\u25B6", kPanelSize).SetColor(stage::Color::White);
  tab.readyPanel = &ready;
  stage::Object& waiting = StatePanel(object, "NotReady");
  Plain(waiting, "Plate", Art::kInk.WithAlpha(0.8F), {kPanelSize, {0.0F, 0.0F}});
  tab.timingText = &Art::Label(waiting, "Timing", "", 30, stage::Color::White, {kPanelSize, {0.0F, 0.0F}});
  tab.notReadyPanel = &waiting;
  stage::Object& claimed = StatePanel(object, "Claimed");
  Menu::IconImage(claimed, "Check", Gift::kCheck, {{60.0F, 60.0F}, {0.0F, 0.0F}});
  tab.clamedPanel = &claimed;
  return tab;
}

void Notice(stage::Object& window, Varnhold::Dialog::DialogHourlyReward& dialog) {
  stage::RectTransform& panel = Art::Panel(window, "Notice", Art::kParchment, {{640.0F, 260.0F}, {0.0F, 0.0F}}, 4.0F);
  Plain(panel.GetObject(), "Band", Art::kGold, {{640.0F, 14.0F}, {0.0F, 123.0F}});
  dialog.rewardNotifyText = &Paragraph(panel.GetObject(), "Text", 34, {{580.0F, 120.0F}, {0.0F, 34.0F}});
  dialog.rewardNotifyClose = &PillButton(panel.GetObject(), "Ok", "ok", kButtonGreen, {{200.0F, 72.0F}, {0.0F, -76.0F}});
  dialog.rewardNotifyPanel = &panel.GetObject();
}

}  // namespace

void BuildDialogHourlyReward(stage::Object& root) {
  // Comes first, since the slots below name pictures by path, Gift::kCheck among them, that this
  // call registers.
  Gift::RegisterGiftArt();
  auto& dialog = root.AddComponent<Varnhold::Dialog::DialogHourlyReward>();
  stage::Object& window = OpenDialogWindow(root, dialog, 0.7F, kWindowSize);
  dialog.titleText = &Title(window, kWindowSize);
  dialog.buttonClose = &CloseButton(window, kWindowSize);
  // Filled in slot order, so an index into rewardTabs is also the card's place from the left.
  for (int slot = 0; slot < kSlots; ++slot) dialog.rewardTabs.emplace_back(&Slot(window, slot));
  // The two labels meet near the middle: this one ends at -210 + 200 = -10 and is right-aligned,
  // the time starts at 124 - 120 = 4 and is left-aligned. Longer text therefore grows outwards and
  // the gap stays put.
  dialog.renewText = &Art::Label(window, "Renew", "", 30, Art::kInk, {{400.0F, 44.0F}, {-210.0F, -kWindowSize.y * 0.5F + 44.0F}});
  dialog.renewText->SetAlignment(stage::TextAnchor::MiddleRight);
  dialog.remainTimeText = &Art::Label(window, "RemainTime", "00:00:00", 34, stage::Color{0.75F, 0.20F, 0.16F, 1.0F},
                                      {{240.0F, 44.0F}, {124.0F, -kWindowSize.y * 0.5F + 44.0F}});
  dialog.remainTimeText->SetAlignment(stage::TextAnchor::MiddleLeft);
  // Added last so that the notice lies over the cards.
  Notice(window, dialog);
}

}  // namespace Content::Dialogs
