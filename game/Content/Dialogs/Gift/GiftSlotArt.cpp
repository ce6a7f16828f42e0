/*
 * Builds one gift card as a single object that carries the image, the button and the tab, then
 * hangs the pictures and state overlays under it and fills the tab's handles. The parts are sized
 * from the given place, so most of them scale with the card. The picture paths have to be
 * registered beforehand, which the gift templates do through RegisterGiftArt.
 */
#include "Content/Dialogs/Gift/GiftSlotArt.h"

#include "Content/Dialogs/DialogKit.h"
#include "Content/Dialogs/Gift/GiftArt.h"
#include "Content/Menu/MenuArt.h"
#include "Content/Menu/MenuIcons.h"
#include "stage/ui/Button.h"

namespace Content::Dialogs::Gift {

using Varnhold::Dialog::SubscriptionGiftTab;

SubscriptionGiftTab& GiftSlot(stage::Object& parent, std::string name, const Art::Place& place) {
  stage::Image& card = Menu::IconImage(parent, std::move(name), kSlotNormal, place);
  // The slot art is painted in a square, so it must stretch to fill a card of 128 by 148.
  card.SetPreserveAspect(false);
  // The button shares this object, and taps reach it through the card's image.
  card.SetRaycastTarget(true);
  stage::Object& slot = card.GetObject();
  auto& button = slot.AddComponent<stage::Button>();
  auto& tab = slot.AddComponent<SubscriptionGiftTab>();
  tab.background = &card;
  tab.myButton = &button;
  tab.normalBG = kSlotNormal;
  tab.vipBG = kSlotVip;
  tab.icons = GiftTrackIcons();
  const float w = place.size.x;
  const float h = place.size.y;
  // Made before the stand and the icon so that it glows behind them; at 1.05 of the width it
  // reaches about 3 units past each side.
  tab.light = &Menu::IconImage(slot, "Light", kGlow, {{w * 1.05F, w * 1.05F}, {0.0F, h * 0.10F}});
  stage::RectTransform& stand =
      Art::Panel(slot, "Stand", stage::Color{0.45F, 0.30F, 0.18F, 1.0F}, {{w * 0.62F, 12.0F}, {0.0F, -h * 0.12F}}, 2.0F);
  tab.stand = &stand.GetObject();
  tab.icon = &Menu::IconImage(slot, "Icon", Menu::kGiftIcon, {{w * 0.62F, w * 0.62F}, {0.0F, h * 0.12F}});
  tab.amountText = &Art::Label(slot, "Amount", "", 28, Art::kInk, {{w, 34.0F}, {0.0F, -h * 0.32F}});
  stage::Object& notReady = Plain(slot, "NotReady", Art::kInk.WithAlpha(0.55F), {{w * 0.9F, h * 0.9F}, {0.0F, 0.0F}}).GetObject();
  Menu::IconImage(notReady, "Lock", Menu::kLockIcon, {{w * 0.36F, w * 0.36F}, {0.0F, h * 0.08F}});
  tab.notReadyImage = &notReady;
  stage::Object& claimed = Plain(slot, "Claimed", stage::Color::White.WithAlpha(0.55F), {{w * 0.9F, h * 0.9F}, {0.0F, 0.0F}}).GetObject();
  Menu::IconImage(claimed, "Check", kCheck, {{w * 0.5F, w * 0.5F}, {0.0F, 0.0F}});
  // A new slot starts unclaimed, with the not-ready overlay left showing.
  claimed.SetActive(false);
  tab.claimedImage = &claimed;
  return tab;
}

}  // namespace Content::Dialogs::Gift
