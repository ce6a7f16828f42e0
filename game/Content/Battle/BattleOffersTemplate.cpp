/*
 * Builds two troop offers at the right edge of the canvas, each a component on a group with a
 * button bound to one of its methods. BuildBattleOffers registers the HUD icons before building
 * and returns references into the canvas's objects, so the result must not outlive them. The ad
 * widget is hidden whole, the call only by its inner button.
 */
#include "Content/Battle/BattleOffersTemplate.h"

#include <cstddef>

#include "Content/Battle/BattleControls.h"
#include "Content/Battle/HudIcons.h"
#include "Content/Dialogs/DialogKit.h"
#include "Content/Menu/Bind.h"
#include "Content/Menu/MenuArt.h"
#include "Engine/Components/Health.h"

namespace Content::Battle {
namespace {

using Engine::Entities::EntityType;
using Varnhold::UI::AdSoldiers;
using Varnhold::UI::ReforcementButton;

constexpr stage::Color kCallGold{0.98F, 0.74F, 0.20F, 1.0F};
constexpr stage::Vector2 kAdSize{130.0F, 130.0F};
constexpr stage::Vector2 kCallSize{190.0F, 150.0F};
// Right of the field, between the speed and pause controls above and the orders below.
const Art::Place kOfferPlace{kCallSize, {-20.0F - kCallSize.x * 0.5F, 40.0F}, {1.0F, 0.5F}};

AdSoldiers& BuildAdSoldiers(stage::Object& canvas) {
  // The narrower widget is moved 30 to the right, to x = -85, so its right edge stays 20 from the
  // screen's edge, like the call's at -115 + 95.
  stage::Object& widget = Dialogs::Group(canvas, "AdSoldiers", {kAdSize, {kOfferPlace.position.x + 30.0F, kOfferPlace.position.y}, kOfferPlace.anchor});
  auto& offer = widget.AddComponent<AdSoldiers>();
  Menu::Bind(Dialogs::MakePill(widget, kControlPlate, kAdSize), offer, &AdSoldiers::WatchAdsForSoldiers);
  // Fills the pictures in the order of _entityList; this has to come before the next line, which
  // picks the starting one.
  for (std::size_t index = 0; index < offer.icons.size(); ++index) offer.icons[index] = UnitIcon(AdSoldiers::_entityList[index]);
  offer.icon = &Menu::IconImage(widget, "Icon", offer.icons[AdSoldiers::kStartOffer], {{96.0F, 96.0F}, {-8.0F, 8.0F}});
  offer.amount = &Art::Label(widget, "Amount", "+2", 38, Art::kGold, {{90.0F, 48.0F}, {-16.0F, -kAdSize.y * 0.5F + 26.0F}});
  Menu::IconImage(widget, "Video", kVideoIcon, {{52.0F, 52.0F}, {kAdSize.x * 0.5F - 20.0F, kAdSize.y * 0.5F - 20.0F}});
  widget.SetActive(false);
  return offer;
}

ReforcementButton& BuildReinforcementCall(stage::Object& canvas) {
  stage::Object& holder = Dialogs::Group(canvas, "Reinforcements", kOfferPlace);
  auto& call = holder.AddComponent<ReforcementButton>();
  stage::Button& press = Dialogs::PillButton(holder, "Call", "", kCallGold, {kCallSize, {0.0F, 0.0F}});
  Menu::Bind(press, call, &ReforcementButton::OnReinforcementsClicked);
  stage::Object& button = press.GetObject();
  constexpr EntityType kFigures[] = {EntityType::Spear, EntityType::Sword, EntityType::Archer};
  for (int index = 0; index < 3; ++index) {
    const float size = index == 1 ? 84.0F : 68.0F;
    // The outer figures are 16 smaller and sit 8 lower, at y = 14 instead of 22, so all three
    // bottoms line up at -20. They stand at x = -52, 0 and 52.
    Menu::IconImage(button, "Figure", UnitIcon(kFigures[index]),
                    {{size, size}, {static_cast<float>(index - 1) * 52.0F, 22.0F - (84.0F - size) * 0.5F}});
  }
  Art::LocalizedLabel(button, "Caption", "reinforcements", 20, Art::kInk, {{kCallSize.x - 12.0F, 40.0F}, {0.0F, -kCallSize.y * 0.5F + 26.0F}});
  // The component stays on the active holder and is given the button it can show or hide.
  call.button = &button;
  button.SetActive(false);
  return call;
}

}  // namespace

BattleOffers BuildBattleOffers(stage::Object& canvas) {
  RegisterHudIcons();
  // Braced initialisers run left to right, so the ad widget is created before the call.
  return {BuildAdSoldiers(canvas), BuildReinforcementCall(canvas)};
}

}  // namespace Content::Battle
