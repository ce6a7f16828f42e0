#include "Content/Battle/BoosterBarTemplate.h"

#include "Content/Dialogs/DialogKit.h"
#include "Content/Menu/Bind.h"
#include "Content/Menu/MenuArt.h"
#include "Content/Menu/MenuIcons.h"
#include "Engine/Strategy/LevelButtons.h"
#include "Varnhold/UI/Battle/BoosterTrainingEffect.h"
#include "stage/ui/HorizontalLayoutGroup.h"
#include "stage/ui/Image.h"
#include "stage/ui/Mask.h"

namespace Content::Battle {
namespace {

using Engine::Strategy::BoosterType;
using Varnhold::UI::BoosterBattleButton;
using Varnhold::UI::BoosterContainer;

constexpr stage::Color kStrip{0.16F, 0.12F, 0.10F, 0.86F};
constexpr stage::Color kSlot{0.46F, 0.33F, 0.20F, 1.0F};
constexpr stage::Color kBarButton{0.80F, 0.48F, 0.12F, 1.0F};
constexpr stage::Color kShopButton{0.22F, 0.56F, 0.30F, 1.0F};
constexpr stage::Color kFill{0.0F, 1.0F, 0.0F, 0.55F};
constexpr stage::Vector2 kButtonSize{56.0F, 56.0F};
constexpr float kBarButtonSize = 84.0F;

BoosterBattleButton& BoosterButton(stage::Object& strip, BoosterType type) {
  stage::RectTransform& rect =
      stage::RectTransform::Create("Booster" + Engine::Strategy::BoosterTypeNames().Name(type), strip);
  rect.SetSizeDelta(kButtonSize);
  stage::Object& tile = rect.GetObject();
  auto& button = tile.AddComponent<BoosterBattleButton>();
  button.boosterType = type;
  button.index = static_cast<int>(type);
  stage::Button& press = Dialogs::MakePill(tile, kSlot, kButtonSize);
  Menu::Bind(press, button, &BoosterBattleButton::OnClicked);
  Menu::IconImage(tile, "Icon", Menu::BoosterIcon(type), {{46.0F, 46.0F}, {0.0F, 0.0F}});

  // The run fill lies over the icon and shrinks from the top as the booster runs out; it starts
  // empty, and only the booster's own state decides whether it may be spent again.
  stage::Image& fill = Dialogs::Plain(tile, "Process", kFill, {kButtonSize, {0.0F, 0.0F}});
  fill.SetType(stage::Image::Type::Filled);
  fill.SetFillMethod(stage::FillMethod::Vertical);
  fill.SetFillAmount(0.0F);
  fill.SetRaycastTarget(false);
  button.process = &fill;

  stage::Object& badge =
      Art::Panel(tile, "ValueBox", Art::kInk, {{26.0F, 22.0F}, {kButtonSize.x * 0.5F - 14.0F, -kButtonSize.y * 0.5F + 12.0F}}, 2.0F)
          .GetObject();
  badge.GetComponent<stage::Image>()->SetRaycastTarget(false);
  button.boosterText = &Art::Label(badge, "Count", "0", 17, Art::kGold, {{26.0F, 22.0F}, {0.0F, 0.0F}});
  return button;
}

// The training booster's mark: a gold glow over its button that blinks while the booster runs.
stage::Object& TrainingEffect(stage::Object& tile) {
  stage::Object& effect = Dialogs::Group(tile, "Effect", {kButtonSize, {0.0F, 0.0F}});
  auto& blink = effect.AddComponent<Varnhold::UI::BoosterTrainingEffect>();
  stage::Image& glow = Dialogs::Plain(effect, "Glow", Art::kGold.WithAlpha(0.5F), {kButtonSize, {0.0F, 0.0F}});
  glow.SetRaycastTarget(false);
  blink.m_Image = &glow;
  effect.SetActive(false);
  return effect;
}

}  // namespace

BoosterBar BuildBoosterBar(stage::Object& parent, const Art::Place& place) {
  // The bar shows the boosters' own pictures, painted with the menu's icons.
  Menu::RegisterMenuIcons();
  stage::RectTransform& root = stage::RectTransform::Create("BoosterBar", parent);
  root.SetAnchors(place.anchor, place.anchor);
  root.SetSizeDelta(place.size);
  root.SetAnchoredPosition(place.position);
  stage::Object& rootObject = root.GetObject();
  auto& bar = rootObject.AddComponent<BoosterContainer>();

  // The strip grows out of the bar button's centre; the mask keeps the buttons inside it while it slides.
  stage::RectTransform& strip = Art::Panel(rootObject, "Container", kStrip, {{0.0F, 0.0F}, {0.0F, 0.0F}}, 3.0F);
  strip.SetPivot({0.0F, 0.5F});
  strip.GetObject().AddComponent<stage::Mask>();
  auto& row = strip.GetObject().AddComponent<stage::HorizontalLayoutGroup>();
  row.SetPadding({kBarButtonSize * 0.5F + 8.0F, 0.0F, 0.0F, 0.0F});
  row.SetSpacing(BoosterContainer::kWidthPerButton - kButtonSize.x);
  row.SetChildAlignment(stage::TextAnchor::MiddleLeft);
  bar.Container = &strip;

  // Laid out in unlock order, so a new booster joins at the end; filed by booster value.
  bar.buttons.resize(static_cast<std::size_t>(BoosterType::Unknown));
  for (const auto& [type, level] : Engine::Strategy::LevelButtons) {
    bar.buttons[static_cast<std::size_t>(type)] = &BoosterButton(strip.GetObject(), type);
  }
  BoosterBattleButton& training = BoosterButton(strip.GetObject(), BoosterType::Training);
  training.m_Effect = &TrainingEffect(training.GetObject());
  bar.buttons[static_cast<std::size_t>(BoosterType::Training)] = &training;

  stage::RectTransform& shop = stage::RectTransform::Create("ShopButton", rootObject);
  shop.SetSizeDelta({BoosterContainer::kShopClosedSize, BoosterContainer::kShopClosedSize});
  stage::Button& shopPress = Dialogs::MakePill(shop.GetObject(), kShopButton, {BoosterContainer::kShopClosedSize, BoosterContainer::kShopClosedSize});
  Menu::Bind(shopPress, bar, &BoosterContainer::OnShopButtonClicked);
  Art::Label(shop.GetObject(), "Plus", "+", 40, stage::Color::White, {{60.0F, 60.0F}, {0.0F, 0.0F}});
  bar.buttonShop = &shop;

  stage::RectTransform& toggle = stage::RectTransform::Create("BarButton", rootObject);
  toggle.SetSizeDelta({kBarButtonSize, kBarButtonSize});
  stage::Button& togglePress = Dialogs::MakePill(toggle.GetObject(), kBarButton, {kBarButtonSize, kBarButtonSize});
  Menu::Bind(togglePress, bar, &BoosterContainer::OnBoosterContainerClicked);
  Menu::IconImage(toggle.GetObject(), "Icon", Menu::BoosterIcon(BoosterType::SwordRage), {{60.0F, 60.0F}, {0.0F, 0.0F}});

  auto& recommend = rootObject.AddComponent<Varnhold::Recommend::RecommendBooster>();
  recommend.boosterContainer = &bar;
  recommend.boosterOriginal.resize(static_cast<std::size_t>(BoosterType::Training));
  for (const auto& [type, level] : Engine::Strategy::LevelButtons) {
    recommend.boosterOriginal[static_cast<std::size_t>(Varnhold::Recommend::RecommendBooster::PositionOf(type))] =
        &bar.buttons[static_cast<std::size_t>(type)]->GetObject();
  }
  stage::RectTransform& hand = stage::RectTransform::Create("Tip", rootObject);
  hand.SetSizeDelta({64.0F, 64.0F});
  Menu::IconImage(hand.GetObject(), "Hand", Menu::kHandIcon, {{64.0F, 64.0F}, {18.0F, -40.0F}});
  hand.GetObject().SetActive(false);
  recommend.widget = &hand.GetObject();
  recommend.boosterClone = &hand;
  return {bar, recommend};
}

}  // namespace Content::Battle
