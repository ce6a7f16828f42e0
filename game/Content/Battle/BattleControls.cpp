/*
 * Draws the control pictures from shapes in a unit square and lays out a block of two by two
 * buttons in the canvas's top-right corner. BuildBattleControls registers the pictures, then makes
 * the buttons; ToggleControl links a stage::Toggle to a component's OnToggle for those that
 * switch. The returned struct only points at what the canvas holds. AddAutoOutlines needs its
 * autoCreator, so the controls have to be built first.
 */
#include "Content/Battle/BattleControls.h"

#include <string>
#include <utility>

#include "Content/Dialogs/DialogKit.h"
#include "Content/Menu/IconPainter.h"
#include "Content/Menu/IconPalette.h"
#include "Content/Menu/MenuArt.h"
#include "stage/ui/Image.h"
#include "stage/ui/Outline.h"
#include "stage/ui/Toggle.h"

namespace Content::Battle {
namespace {

using namespace Menu::Shapes;  // NOLINT: the icon shapes
using namespace Menu::Palette;  // NOLINT: the shared icon colours

constexpr float kControlSize = 96.0F;
constexpr float kMargin = 20.0F;
const stage::Vector2 kTopRight{1.0F, 1.0F};
constexpr stage::Color kAutoOutline{1.0F, 0.82F, 0.30F, 0.95F};

Icon PauseArt() {
  // Later shapes cover earlier ones: the 0.40 disc over the 0.44 one leaves a rim 0.04 wide, so
  // the order of the list matters.
  return {Disc({0.5F, 0.5F}, 0.44F, kOutline), Disc({0.5F, 0.5F}, 0.40F, kGold),
          Box({0.38F, 0.5F}, {0.07F, 0.20F}, 0.02F, kOutline), Box({0.62F, 0.5F}, {0.07F, 0.20F}, 0.02F, kOutline)};
}

// One play arrow at normal speed, two at double speed.
Icon SpeedArt(int arrows) {
  Icon icon{Disc({0.5F, 0.5F}, 0.44F, kOutline), Disc({0.5F, 0.5F}, 0.40F, kGreen)};
  const float width = 0.26F;
  // Centres the row of arrows: one arrow spans 0.37 to 0.63, two span 0.24 to 0.76.
  const float start = 0.5F - width * static_cast<float>(arrows) * 0.5F;
  for (int i = 0; i < arrows; ++i) {
    const float x = start + width * static_cast<float>(i);
    icon.push_back(Polygon({{x, 0.30F}, {x + width, 0.5F}, {x, 0.70F}}, kWhite));
  }
  return icon;
}

// An open eye for the normal view; closed for the zoomed-out one.
Icon EyeArt(bool open) {
  Icon icon{Disc({0.5F, 0.5F}, 0.44F, kOutline), Disc({0.5F, 0.5F}, 0.40F, kBlue)};
  if (open) {
    icon.push_back(Polygon({{0.18F, 0.5F}, {0.34F, 0.36F}, {0.5F, 0.32F}, {0.66F, 0.36F}, {0.82F, 0.5F},
                            {0.66F, 0.64F}, {0.5F, 0.68F}, {0.34F, 0.64F}},
                           kWhite));
    icon.push_back(Disc({0.5F, 0.5F}, 0.13F, kOutline));
    icon.push_back(Disc({0.46F, 0.46F}, 0.04F, kWhite));
  } else {
    icon.push_back(Capsule({0.2F, 0.5F}, {0.8F, 0.5F}, 0.07F, kWhite));
    // The lashes spread away from the middle: the one at 0.32 ends at 0.266, the one at 0.5 hangs
    // straight, and the one at 0.68 ends at 0.734.
    for (const float x : {0.32F, 0.5F, 0.68F}) icon.push_back(Capsule({x, 0.54F}, {x + (x - 0.5F) * 0.3F, 0.68F}, 0.05F, kWhite));
  }
  return icon;
}

// Two arrows chasing each other round a ring: the army buys itself.
Icon AutoArt() {
  return {Disc({0.5F, 0.5F}, 0.44F, kOutline), Disc({0.5F, 0.5F}, 0.40F, kPurple),
          Ring({0.5F, 0.5F}, 0.22F, 0.07F, kWhite),
          Polygon({{0.62F, 0.22F}, {0.80F, 0.30F}, {0.64F, 0.42F}}, kWhite),
          Polygon({{0.38F, 0.78F}, {0.20F, 0.70F}, {0.36F, 0.58F}}, kWhite),
          Disc({0.5F, 0.5F}, 0.07F, kGold)};
}

// The picture is 12 units smaller than the button, 84 against 96, which leaves 6 units of plate
// showing on each side.
stage::Image& IconOn(stage::Button& button, const char* sprite) {
  return Menu::IconImage(button.GetObject(), "Icon", sprite,
                         {{kControlSize - 12.0F, kControlSize - 12.0F}, {0.0F, 0.0F}});
}

// The control in `column` from the screen's right edge and `row` from its top: two columns, so
// the counters in the middle of the top stay clear on the narrowest screen.
stage::Button& ControlButton(stage::Object& canvas, std::string name, int column, int row) {
  const float step = kControlSize + kMargin;
  // Offsets are negative because the anchor is the top-right corner. Column 0 puts the centre at
  // -20 - 48 = -68, and column 1 one step of 116 further left, at -184; rows go down the same way.
  const float x = -kMargin - kControlSize * 0.5F - static_cast<float>(column) * step;
  const float y = -kMargin - kControlSize * 0.5F - static_cast<float>(row) * step;
  return Dialogs::PillButton(canvas, std::move(name), "", kControlPlate, {{kControlSize, kControlSize}, {x, y}, kTopRight});
}

// A control whose toggle value drives `T::OnToggle`, its picture first showing `sprite`.
template <typename T>
T& ToggleControl(stage::Object& canvas, std::string name, int column, int row, const char* sprite) {
  stage::Button& button = ControlButton(canvas, std::move(name), column, row);
  stage::Object& object = button.GetObject();
  // The component is added before the toggle because the toggle's callback needs a handle to it.
  T& component = object.AddComponent<T>();
  object.AddComponent<stage::Toggle>().onValueChanged.Connect([handle = stage::Handle<T>(&component)](bool on) {
    // The handle is tested at the time of the change, so a value change after the component is
    // gone does nothing.
    if (handle) handle->OnToggle(on);
  }, component.Life());
  component.buttonImage = &IconOn(button, sprite);
  return component;
}

}  // namespace

BattleControls BuildBattleControls(stage::Object& canvas) {
  Menu::RegisterIcon(kPauseIcon, PauseArt(), kIconPx);
  Menu::RegisterIcon(kSpeedX1Icon, SpeedArt(1), kIconPx);
  Menu::RegisterIcon(kSpeedX2Icon, SpeedArt(2), kIconPx);
  Menu::RegisterIcon(kEyeOpenIcon, EyeArt(true), kIconPx);
  Menu::RegisterIcon(kEyeCloseIcon, EyeArt(false), kIconPx);
  Menu::RegisterIcon(kAutoIcon, AutoArt(), kIconPx);
  BattleControls controls;
  // Pause gets no toggle and no click handler here; the returned pointer is the way for the caller
  // to attach one.
  controls.pause = &ControlButton(canvas, "PauseButton", 0, 0);
  IconOn(*controls.pause, kPauseIcon);

  // The button first shows the double arrow, while the component receives the paths of both
  // pictures.
  auto& speed = ToggleControl<Varnhold::UI::SpeedButton>(canvas, "SpeedButton", 1, 0, kSpeedX2Icon);
  speed.iconX1 = kSpeedX1Icon;
  speed.iconX2 = kSpeedX2Icon;
  controls.speed = &speed;

  auto& view = ToggleControl<Varnhold::UI::ViewButton>(canvas, "ViewButton", 0, 1, kEyeOpenIcon);
  view.eyeOpen = kEyeOpenIcon;
  view.eyeClose = kEyeCloseIcon;
  controls.view = &view;

  auto& autoToggle = ToggleControl<Varnhold::UI::AutoButon>(canvas, "AutoButton", 1, 1, kAutoIcon);
  // The automatic buyer shares the toggle's object and is given to the toggle's component, so both
  // refer to the same AutoCreator that the caller receives.
  controls.autoCreator = &autoToggle.GetObject().AddComponent<Varnhold::UI::AutoCreator>();
  autoToggle.autoCreate = controls.autoCreator;
  controls.autoButton = &autoToggle;
  return controls;
}

void AddAutoOutlines(const BattleControls& controls, const std::vector<Varnhold::UI::CreateButton*>& createButtons) {
  // The list must hold no null pointers, and a second call would give each button another outline
  // and the buyer another entry.
  for (Varnhold::UI::CreateButton* button : createButtons) {
    auto& outline = button->GetObject().AddComponent<stage::Outline>();
    outline.SetColor(kAutoOutline);
    outline.SetEffectDistance(6.0F);
    // Outlines start switched off, so the buttons look plain until the buyer lights them.
    outline.SetEnabled(false);
    controls.autoCreator->outlineImage.emplace_back(&outline);
  }
}

}  // namespace Content::Battle
