// The gift track: a star score bar with six marks across the top, the normal row of gifts and the
// VIP row below, each gift standing under its mark, and the reset countdown at the foot. The
// double prompt shows the gift between the double and the claim buttons.
#include "Content/Dialogs/DialogKit.h"
#include "Content/Dialogs/Gift/GiftArt.h"
#include "Content/Dialogs/Gift/GiftDialogTemplates.h"
#include "Content/Dialogs/Gift/GiftSlotArt.h"
#include "Content/Menu/MenuArt.h"
#include "Varnhold/Dialog/Gift/DialogSubscriptionDouble.h"
#include "Varnhold/Dialog/Gift/DialogSubscriptionGift.h"
#include "Varnhold/UI/Common/LocalizeText.h"
#include "stage/ui/Button.h"

namespace Content::Dialogs {
namespace {

using Engine::Strategy::BoosterType;
using Engine::Strategy::Subscription::RewardType;
using Varnhold::Dialog::DialogSubscriptionGift;
using Varnhold::Dialog::GiftTrackProgress;
using Varnhold::Dialog::RewardInfo;

constexpr stage::Vector2 kWindowSize{1160.0F, 640.0F};
constexpr stage::Vector2 kBarSize{840.0F, 30.0F};
constexpr float kBarX = 60.0F;
constexpr float kBarY = 180.0F;
constexpr float kNormalRowY = 40.0F;
// A slot is 148 high, so the normal row fills -34 to 114 and the VIP row -202 to -54, which leaves
// 20 between them and keeps the upper row clear of the bar's lower edge at 165.
constexpr float kVipRowY = -128.0F;
// Where the six marks sit along the bar, as fractions of its width; the menu button's table of
// checkpoint scores is these times 200.
constexpr float kMarks[GiftTrackProgress::kSlotCount] = {0.10306668F, 0.26973334F, 0.43666668F,
                                                          0.6032F,     0.77F,       0.93653335F};
constexpr stage::Color kBarTrack{0.20F, 0.16F, 0.26F, 1.0F};
constexpr stage::Color kBarFill{0.98F, 0.70F, 0.16F, 1.0F};

// The editor's gifts of a row, kept until the configuration replaces them.
std::vector<RewardInfo> EditorGifts(bool vip) {
  // Indexed by slot up to kSlotCount, so there must be as many kinds as slots.
  const RewardType kinds[] = {RewardType::Gold, RewardType::Booster, RewardType::Gem,
                              RewardType::Gold, RewardType::Booster, RewardType::Gem};
  std::vector<RewardInfo> gifts;
  for (std::int32_t slot = 0; slot < GiftTrackProgress::kSlotCount; ++slot) {
    RewardInfo info;
    info.rewardType = kinds[slot];
    // Boosters come singly in both rows. Gold and gems grow with the slot and double for VIP: slot
    // 3 is gold, so 4 * 250 = 1000 in the normal row and 2000 in the VIP row; slot 2 is gems, so 3
    // * 10 = 30 and 60.
    info.amount = info.rewardType == RewardType::Booster ? 1 : (vip ? 2 : 1) * (slot + 1) * (info.rewardType == RewardType::Gold ? 250 : 10);
    info.boosterType = vip ? BoosterType::Griffon : BoosterType::SwordRage;
    // Has to follow the three assignments above, as the icon is chosen from the type, the amount
    // and the booster.
    info.icon = GiftTrackProgress::GetIcon(info.rewardType, info.amount, info.boosterType);
    info.index = slot;
    info.isVip = vip;
    gifts.push_back(info);
  }
  return gifts;
}

void ScoreBar(stage::Object& window, DialogSubscriptionGift& dialog) {
  stage::RectTransform& track = Art::Panel(window, "ScoreBar", kBarTrack, {kBarSize, {kBarX, kBarY}}, 3.0F);
  stage::RectTransform& fill = stage::RectTransform::Create("Fill", track.GetObject());
  // Anchor and pivot both at the left middle pin the fill's left end to the track's, so a change
  // of width moves just the right end. It starts at the full width of the bar.
  fill.SetAnchors({0.0F, 0.5F}, {0.0F, 0.5F});
  fill.SetPivot({0.0F, 0.5F});
  fill.SetSizeDelta(kBarSize);
  fill.SetAnchoredPosition({0.0F, 0.0F});
  fill.GetObject().AddComponent<stage::Image>().SetColor(kBarFill);
  dialog.barRectTransform = &fill;
  for (int mark = 0; mark < GiftTrackProgress::kSlotCount; ++mark) {
    // Measured from the track's left end, where the marker is anchored: mark 0 is 0.103 * 840,
    // about 87 units in.
    const float x = kMarks[mark] * kBarSize.x;
    stage::RectTransform& marker = Art::Panel(track.GetObject(), "Mark" + std::to_string(mark), Art::kInk,
                                              {{4.0F, kBarSize.y}, {x, 0.0F}, {0.0F, 0.5F}});
    Menu::IconImage(marker.GetObject(), "Star", Dialogs::Gift::kStar, {{34.0F, 34.0F}, {0.0F, 30.0F}});
    dialog.barCheckPoints.emplace_back(&marker);
  }
  // 60 - 420 - 80 = -440, the column left of the bar that the score and both row badges share.
  Menu::IconImage(window, "ScoreStar", Dialogs::Gift::kStar, {{64.0F, 64.0F}, {kBarX - kBarSize.x * 0.5F - 80.0F, kBarY}});
  dialog.scoreText = &Art::Label(window, "Score", "0", 30, Art::kInk,
                                 {{90.0F, 40.0F}, {kBarX - kBarSize.x * 0.5F - 80.0F, kBarY - 46.0F}});
}

// Lays out one row and appends its tabs to the caller's vector in slot order, so that, starting
// from an empty vector, index n stands under mark n. A second call on the same vector would break
// that match.
void Row(stage::Object& window, const char* name, float y, const char* badge,
         std::vector<stage::Handle<Varnhold::Dialog::SubscriptionGiftTab>>& tabs) {
  Menu::IconImage(window, std::string(name) + "Badge", badge, {{72.0F, 72.0F}, {kBarX - kBarSize.x * 0.5F - 80.0F, y}});
  for (int slot = 0; slot < GiftTrackProgress::kSlotCount; ++slot) {
    // The mark's place again, now in window units: the bar's left end is 60 - 420 = -360, so slot
    // 0 is at about -273 and slot 5 at about 427. Marks are about 140 apart and a slot is 128
    // wide, so some 12 units remain between neighbours; much wider slots would overlap.
    const float x = kBarX - kBarSize.x * 0.5F + kMarks[slot] * kBarSize.x;
    tabs.emplace_back(&Dialogs::Gift::GiftSlot(window, std::string(name) + std::to_string(slot),
                                               {Dialogs::Gift::kSlotSize, {x, y}}));
  }
}

void InformationPanel(stage::Object& window, DialogSubscriptionGift& dialog) {
  stage::Button& open = PillButton(window, "InfoButton", "", kMuted, {{56.0F, 56.0F}, {-kWindowSize.x * 0.5F + 52.0F, kWindowSize.y * 0.5F - 52.0F}});
  PillLabel(open.GetObject(), "?", {56.0F, 56.0F}).SetColor(stage::Color::White);
  dialog.buttonInformation = &open;
  stage::RectTransform& panel = Art::Panel(window, "Information", Art::kParchment, {{760.0F, 300.0F}, {0.0F, -20.0F}}, 4.0F);
  Paragraph(panel.GetObject(), "Text", 30, {{700.0F, 200.0F}, {0.0F, 30.0F}})
      .GetObject()
      .AddComponent<Varnhold::UI::LocalizeText>("gift_track_info");
  stage::Button& close = PillButton(panel.GetObject(), "Ok", "ok", kButtonGreen, {{200.0F, 70.0F}, {0.0F, -100.0F}});
  dialog.buttonHideInformation = &close;
  // The panel would cover much of both gift rows, so it starts hidden. The dialog receives the
  // panel together with the button for opening it and the one for hiding it.
  panel.GetObject().SetActive(false);
  dialog.information = &panel.GetObject();
}

}  // namespace

void BuildDialogSubscriptionGift(stage::Object& root) {
  Gift::RegisterGiftArt();
  auto& dialog = root.AddComponent<DialogSubscriptionGift>();
  stage::Object& window = OpenDialogWindow(root, dialog, 0.7F, kWindowSize);
  // The title is a fixed text id, so the dialog gets no handle to it.
  Title(window, kWindowSize, "subscription");
  dialog.buttonClose = &CloseButton(window, kWindowSize);
  ScoreBar(window, dialog);
  Row(window, "Normal", kNormalRowY, Gift::kStar, dialog.normalGiftTabs);
  Row(window, "Vip", kVipRowY, Gift::kCrown, dialog.vipGiftTabs);
  // Both lists hold one gift per slot in the order of the tabs, so the same index fits a tab and
  // its gift.
  dialog.normalGiftInfos = EditorGifts(false);
  dialog.vipGiftInfos = EditorGifts(true);
  // Ends at -10 while the time starts at 4, and each is aligned towards that gap, so longer text
  // grows away from it.
  dialog.renewText = &Art::Label(window, "Renew", "", 30, Art::kInk, {{400.0F, 44.0F}, {-210.0F, -kWindowSize.y * 0.5F + 50.0F}});
  dialog.renewText->SetAlignment(stage::TextAnchor::MiddleRight);
  dialog.resetTimeText = &Art::Label(window, "ResetTime", "00:00:00", 34, stage::Color{0.75F, 0.20F, 0.16F, 1.0F},
                                     {{240.0F, 44.0F}, {124.0F, -kWindowSize.y * 0.5F + 50.0F}});
  dialog.resetTimeText->SetAlignment(stage::TextAnchor::MiddleLeft);
  // Built last so that the information panel lies over the gift rows.
  InformationPanel(window, dialog);
}

void BuildDialogSubscriptionDouble(stage::Object& root) {
  constexpr stage::Vector2 kPromptSize{620.0F, 460.0F};
  Gift::RegisterGiftArt();
  auto& dialog = root.AddComponent<Varnhold::Dialog::DialogSubscriptionDouble>();
  stage::Object& window = OpenDialogWindow(root, dialog, 0.6F, kPromptSize);
  // The prompt uses a whole slot as its icon, so the card, the amount and the state overlays come
  // with it, and dialog.icon points to a SubscriptionGiftTab rather than to an image.
  dialog.icon = &Gift::GiftSlot(window, "Gift", {Gift::kSlotSize, {0.0F, 110.0F}});
  dialog.descriptionText = &Paragraph(window, "Description", 32, {{540.0F, 90.0F}, {0.0F, -20.0F}});
  dialog.buttonOK = &PillButton(window, "ButtonOk", "", kButtonGreen, {{220.0F, 84.0F}, {-130.0F, -140.0F}});
  PillLabel(dialog.buttonOK->GetObject(), "\u25B6 x2", {220.0F, 84.0F}).SetColor(stage::Color::White);
  dialog.buttonClaim = &PillButton(window, "ButtonClaim", "claim", kMuted, {{220.0F, 84.0F}, {130.0F, -140.0F}});
  dialog.buttonClose = &CloseButton(window, kPromptSize);
}

}  // namespace Content::Dialogs
