// The victory dialog: three stars over the header, the coins, stars and upgrade points won, the
// shining video button that doubles them, and the next button.
#include "Content/Battle/HudIcons.h"
#include "Content/Dialogs/Battle/BattleDialogTemplates.h"
#include "Content/Dialogs/DialogKit.h"
#include "Content/Menu/MenuArt.h"
#include "Varnhold/Dialog/Battle/DialogVictory.h"
#include "stage/ui/ShineEffect.h"

namespace Content::Dialogs {
namespace {

constexpr stage::Vector2 kWindow{760.0F, 580.0F};

}  // namespace

void BuildDialogVictory(stage::Object& root) { DressDialogVictory(root, root.AddComponent<Varnhold::Dialog::DialogVictory>()); }

void DressDialogVictory(stage::Object& root, Varnhold::Dialog::DialogVictory& dialog) {
  Battle::RegisterHudIcons();
  stage::Object& window = OpenDialogWindow(root, dialog, 0.7F, kWindow);
  dialog.dialog = window.GetComponent<stage::RectTransform>();
  Title(window, kWindow, "victory");
  // The three stars under the title, the middle one larger and raised.
  Menu::IconImage(window, "StarLeft", Battle::kStarIcon, {{84.0F, 84.0F}, {-110.0F, 168.0F}});
  Menu::IconImage(window, "StarRight", Battle::kStarIcon, {{84.0F, 84.0F}, {110.0F, 168.0F}});
  Menu::IconImage(window, "StarMiddle", Battle::kStarIcon, {{110.0F, 110.0F}, {0.0F, 182.0F}});

  const stage::Vector2 plate{200.0F, 70.0F};
  dialog.CoinsText = &RewardPlate(window, "Coins", Battle::kGoldIcon, {plate, {-220.0F, 70.0F}});
  dialog.StarsText = &RewardPlate(window, "Stars", Battle::kStarIcon, {plate, {0.0F, 70.0F}});
  dialog.pointText = &RewardPlate(window, "Points", Battle::kPointIcon, {plate, {220.0F, 70.0F}});

  // The video button: a video badge, then the doubled coins and stars.
  const stage::Vector2 video{560.0F, 96.0F};
  stage::Button& ads = PillButton(window, "ButtonAds", "", kVideoGold, {video, {0.0F, -50.0F}});
  stage::Object& adsObject = ads.GetObject();
  Menu::IconImage(adsObject, "Video", Battle::kVideoIcon, {{72.0F, 72.0F}, {-video.x * 0.5F + 52.0F, 0.0F}});
  Art::Label(adsObject, "Double", "x2", 40, Art::kInk, {{80.0F, 80.0F}, {-video.x * 0.5F + 128.0F, 0.0F}});
  dialog.AdsCoinText = &RewardPlate(adsObject, "AdsCoins", Battle::kGoldIcon, {{170.0F, 62.0F}, {20.0F, 0.0F}});
  dialog.AdsStarText = &RewardPlate(adsObject, "AdsStars", Battle::kStarIcon, {{150.0F, 62.0F}, {190.0F, 0.0F}});
  dialog.shiny = &adsObject.AddComponent<stage::ShineEffect>();
  dialog.adsButton = adsObject.GetComponent<stage::RectTransform>();

  stage::Button& next = PillButton(window, "ButtonNext", "", kButtonGreen, {{300.0F, 90.0F}, {0.0F, -192.0F}});
  dialog.next_level = &PillLabel(next.GetObject(), "", {300.0F, 90.0F});
  dialog.nextButton = &next;
}

}  // namespace Content::Dialogs
