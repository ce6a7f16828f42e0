/*
 * Builds the menu's shared widgets out of the panels, labels and pills of the launch and dialog
 * kits. IconImage is the base piece: the icon buttons, the pills and the flying templates get
 * their pictures through it, with taps switched off so that the button beneath receives them.
 * CurrencyBar makes two pills, gathers their parts into one GemBar component and binds the buttons
 * to it last, once that component exists.
 */
#include "Content/Menu/MenuArt.h"

#include <utility>

#include "Content/Dialogs/DialogKit.h"
#include "Content/Menu/Bind.h"
#include "Content/Menu/MenuIcons.h"

namespace Content::Menu {
namespace {

constexpr stage::Vector2 kPillSize{200.0F, 58.0F};

// One pill of the bar: icon, count and the "+" that opens the shop.
struct CurrencyPill {
  // Pointers to parts already placed in the scene, carried only from Pill to CurrencyBar.
  stage::RectTransform* icon = nullptr;
  stage::Text* count = nullptr;
  stage::Button* button = nullptr;
  stage::Object* plus = nullptr;
};

CurrencyPill Pill(stage::Object& bar, std::string name, const std::string& sprite, float x) {
  CurrencyPill pill;
  stage::RectTransform& body = Art::Panel(bar, std::move(name), kPlate, {kPillSize, {x, 0.0F}}, 3.0F);
  pill.button = &body.GetObject().AddComponent<stage::Button>();
  pill.button->SetTargetGraphic(body.GetObject().GetComponent<stage::Image>());
  // The centre lies at -100 + 18 = -82 and the icon is 70 wide, so it hangs 17 over the pill's
  // left end and 6 above and below its body.
  pill.icon = IconImage(body.GetObject(), "Icon", sprite, {{70.0F, 70.0F}, {-kPillSize.x * 0.5F + 18.0F, 0.0F}}).Rect();
  pill.count = &Art::Label(body.GetObject(), "Count", "0", 30, Art::kParchment, {{110.0F, 50.0F}, {2.0F, 0.0F}});
  stage::RectTransform& plus = Art::Panel(body.GetObject(), "Plus", Dialogs::kButtonGreen,
                                          {{40.0F, 40.0F}, {kPillSize.x * 0.5F - 28.0F, 0.0F}}, 3.0F);
  // Lets a tap on the "+" fall through to the pill's own button, the only one here.
  plus.GetObject().GetComponent<stage::Image>()->SetRaycastTarget(false);
  Art::Label(plus.GetObject(), "Sign", "+", 34, Art::kInk, {{40.0F, 40.0F}, {0.0F, 2.0F}});
  pill.plus = &plus.GetObject();
  return pill;
}

// A flying copy template: an icon under the bar, kept inactive.
stage::Object& FlyTemplate(stage::Object& bar, std::string name, const std::string& sprite) {
  stage::Image& image = IconImage(bar, std::move(name), sprite, {{44.0F, 44.0F}, {0.0F, 0.0F}});
  image.GetObject().SetActive(false);
  return image.GetObject();
}

}  // namespace

stage::Image& IconImage(stage::Object& parent, std::string name, const std::string& sprite, const Place& place) {
  // White is the neutral tint: the painted colours come through unchanged.
  stage::Image& image =
      *Art::Panel(parent, std::move(name), stage::Color::White, place).GetObject().GetComponent<stage::Image>();
  image.SetSprite(sprite);
  image.SetPreserveAspect(true);
  image.SetRaycastTarget(false);
  return image;
}

stage::RectTransform& Plate(stage::Object& parent, std::string name, const Place& place) {
  stage::RectTransform& plate = Art::Panel(parent, std::move(name), kPlate, place, 4.0F);
  // Inset by 8 from either side and from the top: on a 360 x 64 plate the trim is 344 wide and
  // sits 24 above the middle.
  Dialogs::Plain(plate.GetObject(), "Trim", Art::kGold,
                 {{place.size.x - 16.0F, 3.0F}, {0.0F, place.size.y * 0.5F - 8.0F}});
  return plate;
}

stage::Button& IconButton(stage::Object& parent, std::string name, const std::string& sprite, const Place& place,
                          stage::Text** label, stage::Image** icon) {
  stage::RectTransform& rect = stage::RectTransform::Create(std::move(name), parent);
  // Equal anchors pin the button to a single point, which makes the size delta its real size and
  // not an addition to the parent's.
  rect.SetAnchors(place.anchor, place.anchor);
  rect.SetSizeDelta(place.size);
  rect.SetAnchoredPosition(place.position);
  stage::Button& button = Dialogs::MakePill(rect.GetObject(), kPlateLight, place.size);
  // A label takes the lower part, so the icon shrinks and moves up. At a height of 100 the icon
  // spans -15 to 43 around the middle and the label -45 to -19, leaving 4 between them.
  const float iconSize = label != nullptr ? place.size.y * 0.58F : place.size.y * 0.74F;
  const float iconY = label != nullptr ? place.size.y * 0.14F : 0.0F;
  stage::Image& image = IconImage(rect.GetObject(), "Icon", sprite, {{iconSize, iconSize}, {0.0F, iconY}});
  if (icon != nullptr) *icon = &image;
  if (label != nullptr) {
    *label = &Art::Label(rect.GetObject(), "Label", "", 20, Art::kParchment,
                         {{place.size.x - 8.0F, 26.0F}, {0.0F, -place.size.y * 0.5F + 18.0F}});
  }
  return button;
}

Varnhold::UI::GemBar& CurrencyBar(stage::Object& parent) {
  stage::RectTransform& bar = stage::RectTransform::Create("GemBar", parent);
  bar.SetAnchors({1.0F, 1.0F}, {1.0F, 1.0F});
  bar.SetSizeDelta({2.0F * kPillSize.x + 24.0F, kPillSize.y});
  // The bar is 424 wide and centred 230 left of the corner, so its right edge stays 18 inside the
  // parent.
  bar.SetAnchoredPosition({-(kPillSize.x + 30.0F), -48.0F});
  stage::Object& object = bar.GetObject();
  // Pill centres at -112 and 112 with a half width of 100 leave a gap of 24.
  const CurrencyPill gems = Pill(object, "Gems", kGemIcon, -(kPillSize.x * 0.5F + 12.0F));
  const CurrencyPill coins = Pill(object, "Coins", kCoinIcon, kPillSize.x * 0.5F + 12.0F);
  auto& gemBar = object.AddComponent<Varnhold::UI::GemBar>();
  gemBar.gemsText = gems.count;
  gemBar.coinsText = coins.count;
  gemBar.gemIcon = gems.icon;
  gemBar.coinIcon = coins.icon;
  gemBar.gemButton = gems.button;
  gemBar.coinButton = coins.button;
  gemBar.gemPlus = gems.plus;
  gemBar.coinPlus = coins.plus;
  gemBar.flyGems = &FlyTemplate(object, "FlyGem", kGemIcon);
  gemBar.flyCoins = &FlyTemplate(object, "FlyCoin", kCoinIcon);
  Bind(*gems.button, gemBar, &Varnhold::UI::GemBar::OnGemsButtonClicked);
  Bind(*coins.button, gemBar, &Varnhold::UI::GemBar::OnCoinsButtonClicked);
  return gemBar;
}

}  // namespace Content::Menu
