/*
 * Lays out the battle HUD on a canvas: create buttons from the bottom left, two counters at the
 * top centre and the order buttons at the bottom right. BuildHud registers the icons, builds these
 * groups and returns pointers to their widgets, which live on objects under the canvas.
 * BuildClouds is a separate step that adds the drifting cloud strips and relies on the cloud icon
 * that RegisterHudIcons paints.
 */
#include "Content/Battle/HudLayout.h"

#include <array>
#include <string>

#include "Content/Battle/HudCreateButton.h"
#include "Content/Battle/HudIcons.h"
#include "Content/Dialogs/DialogKit.h"
#include "Content/LaunchArt.h"
#include "Content/Menu/MenuArt.h"
#include "Varnhold/UI/Battle/Cloud.h"
#include "stage/ui/Image.h"

namespace Content::Battle {
namespace {

using Varnhold::UI::CreateButton;

constexpr float kButtonGap = 10.0F;
constexpr float kBarMargin = 12.0F;
constexpr stage::Vector2 kCounterSize{200.0F, 58.0F};
constexpr stage::Color kCounterBack{0.14F, 0.11F, 0.16F, 0.85F};

// A counter plate on the upper bar: an icon in a ring and the number beside it.
template <typename Counter>
Counter& BuildCounter(stage::Object& canvas, const char* name, const char* icon, const Art::Place& place) {
  // Works for a component type that has `iconImage` and `displayText` pointers, as both counters
  // do.
  stage::RectTransform& plate = Art::Panel(canvas, name, kCounterBack, place, 3.0F);
  plate.GetObject().GetComponent<stage::Image>()->SetRaycastTarget(false);
  auto& counter = plate.GetObject().AddComponent<Counter>();
  // On a plate 200 wide the icon spans -95 to -45 about the centre. The number is 136 wide and
  // centred at 26, so it starts at -42 and clears the icon by 3.
  counter.iconImage =
      &Menu::IconImage(plate.GetObject(), "Icon", icon, {{50.0F, 50.0F}, {-kCounterSize.x * 0.5F + 30.0F, 0.0F}});
  counter.displayText = &Art::Label(plate.GetObject(), "Amount", "0", 32, stage::Color::White,
                                    {{kCounterSize.x - 64.0F, kCounterSize.y}, {26.0F, 0.0F}});
  return counter;
}

constexpr float kCommandSize = 100.0F;
// Room for the highlight ring around an order button.
constexpr float kRingMargin = 12.0F;

// The three order buttons from the right edge inwards: attack outermost, retreat innermost.
void BuildCommands(stage::Object& canvas, HudWidgets& widgets) {
  constexpr std::array<const char*, 3> kIcons{kRetreatIcon, kDefenseIcon, kAttackIcon};
  constexpr std::array<const char*, 3> kNames{"Retreat", "Defense", "Attack"};
  const stage::Vector2 bottomRight{1.0F, 0.0F};
  for (std::size_t index = 0; index < kIcons.size(); ++index) {
    // Counts back from the right edge. Attack, at index 2, is centred at -12 - 12 - 50 = -74; the
    // step is 100 + 10 + 24 = 134, which puts defence at -208 and retreat at -342. Including both
    // ring margins in the step keeps neighbouring rings 10 apart.
    const float x = -kBarMargin - kRingMargin - kCommandSize * 0.5F -
                    (kCommandSize + kButtonGap + 2.0F * kRingMargin) * static_cast<float>(2 - index);
    const Art::Place place{{kCommandSize, kCommandSize}, {x, kBarMargin + kRingMargin + kCommandSize * 0.5F}, bottomRight};
    // Created before its button so that it lies behind it; when active, only the rim of 12 shows.
    // It is a sibling and not a child, so it can be toggled without touching the button.
    stage::Image& ring = Dialogs::Plain(canvas, std::string(kNames[index]) + "HighLight", Art::kGold,
                                        {{kCommandSize + 2.0F * kRingMargin, kCommandSize + 2.0F * kRingMargin}, place.position, bottomRight});
    ring.SetSprite(kRingIcon);
    ring.GetObject().SetActive(false);
    // Rings and buttons share one index: 0 retreat, 1 defence, 2 attack.
    widgets.highLights[index] = &ring;
    stage::Button& button = Dialogs::PillButton(canvas, kNames[index], "", kCounterBack, place);
    Menu::IconImage(button.GetObject(), "Icon", kIcons[index], {{kCommandSize - 24.0F, kCommandSize - 24.0F}, {0.0F, 0.0F}});
    widgets.commandButtons[index] = &button;
  }
}

}  // namespace

HudWidgets BuildHud(stage::Object& canvas, std::int32_t slots) {
  // Comes first because the builders below refer to the icons by path.
  RegisterHudIcons();
  HudWidgets widgets;
  const float step = kCreateButtonSize.x + kButtonGap;
  const stage::Vector2 bottomLeft{0.0F, 0.0F};
  // Stops at whichever is smaller, `slots` or kLastSlot, so a larger count adds no extra buttons
  // and a count below kFirstSlot adds none at all.
  for (std::int32_t slot = CreateButton::kFirstSlot; slot <= slots && slot <= CreateButton::kLastSlot; ++slot) {
    // Slots count from 1, hence the minus one: slot 1 is centred at 12 + 56 = 68 and slot 2 at 68
    // + 122 = 190.
    const float x = kBarMargin + kCreateButtonSize.x * 0.5F + step * static_cast<float>(slot - 1);
    widgets.createButtons.push_back(&BuildCreateButton(
        canvas, CreateButton::SlotType(slot), {kCreateButtonSize, {x, kBarMargin + kCreateButtonSize.y * 0.5F}, bottomLeft}));
  }
  const stage::Vector2 top{0.5F, 1.0F};
  const float y = -kBarMargin - kCounterSize.y * 0.5F;
  // The counters sit 8 to either side of the centre line: gold spans -208 to -8 and soldiers 8 to
  // 208.
  widgets.goldBar = &BuildCounter<Varnhold::UI::GoldBar>(canvas, "GoldBar", kGoldIcon,
                                                         {kCounterSize, {-kCounterSize.x * 0.5F - 8.0F, y}, top});
  widgets.soldierCount = &BuildCounter<Varnhold::UI::SoldierCount>(
      canvas, "SoldierCount", kPopulationIcon, {kCounterSize, {kCounterSize.x * 0.5F + 8.0F, y}, top});
  BuildCommands(canvas, widgets);
  return widgets;
}

void BuildClouds(stage::Object& canvas) {
  // Each drifting strip is as wide as the screen, so it leaves on the left wholly before it comes
  // back in from the right.
  struct Strip {
    float top;
    float height;
    float speed;
    // Fractions of the strip's width, used as anchors, so the clouds keep their spacing on any
    // screen width.
    std::array<float, 3> centres;
  };
  constexpr std::array<Strip, 2> kStrips{{
      {96.0F, 130.0F, 0.30F, {0.12F, 0.48F, 0.80F}},
      {150.0F, 96.0F, 0.18F, {0.30F, 0.64F, 0.95F}},
  }};
  for (const Strip& strip : kStrips) {
    stage::RectTransform& rect = stage::RectTransform::Create("Clouds", canvas);
    rect.SetAnchors({0.0F, 1.0F}, {1.0F, 1.0F});
    // With anchors at both side edges, a width delta of 0 means exactly the parent's width.
    rect.SetSizeDelta({0.0F, strip.height});
    rect.SetAnchoredPosition({0.0F, -strip.top});
    for (const float centre : strip.centres) {
      stage::RectTransform& cloud = stage::RectTransform::Create("Cloud", rect.GetObject());
      cloud.SetAnchors({centre, 0.5F}, {centre, 0.5F});
      cloud.SetSizeDelta({strip.height * 2.0F, strip.height});
      stage::Image& image = cloud.GetObject().AddComponent<stage::Image>();
      image.SetSprite(kCloudIcon);
      image.SetColor(stage::Color::White.WithAlpha(0.8F));
      image.SetRaycastTarget(false);
    }
    // The component goes on the strip, so its three clouds move together at one speed.
    rect.GetObject().AddComponent<Varnhold::UI::Cloud>().speed = strip.speed;
  }
}

}  // namespace Content::Battle
