#include "Content/Battle/BattleControls.h"

#include "Content/Dialogs/DialogKit.h"
#include "Content/Menu/IconPainter.h"
#include "Content/Menu/IconPalette.h"
#include "stage/ui/Image.h"
#include "stage/ui/Toggle.h"

namespace Content::Battle {
namespace {

using Menu::Box;
using Menu::Disc;
using Menu::Icon;
using Menu::Polygon;
using namespace Menu::Palette;  // NOLINT: the shared icon colours

constexpr float kControlSize = 96.0F;
constexpr float kMargin = 20.0F;
constexpr stage::Color kPlate{0.12F, 0.10F, 0.16F, 0.82F};
const stage::Vector2 kTopRight{1.0F, 1.0F};

Icon PauseArt() {
  return {Disc({0.5F, 0.5F}, 0.44F, kOutline), Disc({0.5F, 0.5F}, 0.40F, kGold),
          Box({0.38F, 0.5F}, {0.07F, 0.20F}, 0.02F, kOutline), Box({0.62F, 0.5F}, {0.07F, 0.20F}, 0.02F, kOutline)};
}

// One play arrow at normal speed, two at double speed.
Icon SpeedArt(int arrows) {
  Icon icon{Disc({0.5F, 0.5F}, 0.44F, kOutline), Disc({0.5F, 0.5F}, 0.40F, kGreen)};
  const float width = 0.26F;
  const float start = 0.5F - width * static_cast<float>(arrows) * 0.5F;
  for (int i = 0; i < arrows; ++i) {
    const float x = start + width * static_cast<float>(i);
    icon.push_back(Polygon({{x, 0.30F}, {x + width, 0.5F}, {x, 0.70F}}, kWhite));
  }
  return icon;
}

stage::Image& IconOn(stage::Button& button, const char* sprite) {
  stage::Image& icon = Dialogs::Plain(button.GetObject(), "Icon", stage::Color::White,
                                      {{kControlSize - 12.0F, kControlSize - 12.0F}, {0.0F, 0.0F}});
  icon.SetSprite(sprite);
  icon.SetPreserveAspect(true);
  return icon;
}

}  // namespace

BattleControls BuildBattleControls(stage::Object& canvas) {
  Menu::RegisterIcon(kPauseIcon, PauseArt(), kIconPx);
  Menu::RegisterIcon(kSpeedX1Icon, SpeedArt(1), kIconPx);
  Menu::RegisterIcon(kSpeedX2Icon, SpeedArt(2), kIconPx);
  BattleControls controls;
  const float y = -kMargin - kControlSize * 0.5F;
  const float pauseX = -kMargin - kControlSize * 0.5F;
  controls.pause = &Dialogs::PillButton(canvas, "PauseButton", "", kPlate,
                                        {{kControlSize, kControlSize}, {pauseX, y}, kTopRight});
  IconOn(*controls.pause, kPauseIcon);

  stage::Button& speedButton = Dialogs::PillButton(
      canvas, "SpeedButton", "", kPlate, {{kControlSize, kControlSize}, {pauseX - kControlSize - kMargin, y}, kTopRight});
  stage::Object& speedObject = speedButton.GetObject();
  auto& speed = speedObject.AddComponent<Varnhold::UI::SpeedButton>();
  speed.iconX1 = kSpeedX1Icon;
  speed.iconX2 = kSpeedX2Icon;
  speed.buttonImage = &IconOn(speedButton, kSpeedX2Icon);
  auto& toggle = speedObject.AddComponent<stage::Toggle>();
  toggle.onValueChanged.Connect([handle = stage::Handle<Varnhold::UI::SpeedButton>(&speed)](bool on) {
    if (handle) handle->OnToggle(on);
  }, speed.Life());
  controls.speed = &speed;
  return controls;
}

}  // namespace Content::Battle
