/*
 * Builds two effects under one canvas: a ring picture stretched over the whole of it and a ribbon
 * with a text label near its top. BuildBattleEffects creates the flash before the banner and
 * returns pointers to their components, through which the battle can play them. Nothing is played
 * here.
 */
#include "Content/Battle/BattleEffects.h"

#include "Content/Dialogs/DialogKit.h"
#include "Content/LaunchArt.h"
#include "Content/Menu/IconPainter.h"
#include "Content/Menu/IconPalette.h"
#include "stage/ui/Image.h"
#include "stage/ui/RectTransform.h"
#include "stage/ui/Text.h"

namespace Content::Battle {
namespace {

using Menu::Icon;
using Menu::Ring;
using namespace Menu::Palette;  // NOLINT: the shared icon colours

constexpr stage::Vector2 kRibbonSize{620.0F, 120.0F};
constexpr stage::Color kRibbon{0.55F, 0.10F, 0.10F, 0.92F};

// Red deepening towards the edges, clear in the middle; stretched over the screen.
Icon BloodArt() {
  Icon icon;
  constexpr int kRings = 6;
  for (int i = 0; i < kRings; ++i) {
    // t runs from 0 to 1 over the six rings, so the radius grows from 0.56 to 0.86 while the
    // opacity rises from 0.30 to 0.70.
    const float t = static_cast<float>(i) / static_cast<float>(kRings - 1);
    icon.push_back(Ring({0.5F, 0.5F}, 0.56F + 0.3F * t, 0.08F, {0.75F, 0.02F, 0.02F, 0.30F + 0.40F * t}));
  }
  return icon;
}

Varnhold::UI::WaveAttack& BuildWaveBanner(stage::Object& canvas) {
  stage::Object& holder = Dialogs::Group(canvas, "WaveAttack", {kRibbonSize, {0.0F, -200.0F}, {0.5F, 1.0F}});
  auto& wave = holder.AddComponent<Varnhold::UI::WaveAttack>();
  stage::Object& ribbon = Dialogs::Plain(holder, "Ribbon", kOutline, {kRibbonSize + stage::Vector2{8.0F, 8.0F}, {}}).GetObject();
  Dialogs::Plain(ribbon, "Cloth", kRibbon, {kRibbonSize, {}});
  for (const float y : {-1.0F, 1.0F}) {
    // The trims lie 14 units inside the ribbon's edges, at y = -46 and y = 46.
    Dialogs::Plain(ribbon, "Trim", kGold, {{kRibbonSize.x - 28.0F, 5.0F}, {0.0F, y * (kRibbonSize.y * 0.5F - 14.0F)}});
  }
  wave.waveText = &Art::Label(ribbon, "WaveText", "", 64, kGold, {kRibbonSize, {0.0F, 0.0F}});
  wave.banner = &ribbon;
  wave.clipSeconds = kWaveClipSeconds;
  // Only the ribbon is hidden; the holder with the WaveAttack component stays active and can show
  // it again.
  ribbon.SetActive(false);
  return wave;
}

Varnhold::UI::BlinkEffect& BuildBloodFlash(stage::Object& canvas) {
  Menu::RegisterIcon(kBloodFlashPicture, BloodArt(), kIconPx * 2);
  stage::RectTransform& panel = Art::FullPanel(canvas, "BloodFlash", stage::Color::White);
  // FullPanel has to supply an Image, since the pointer is used without a test.
  auto* picture = panel.GetObject().GetComponent<stage::Image>();
  picture->SetSprite(kBloodFlashPicture);
  // Without this the picture, which covers the screen, would take the taps meant for the controls
  // under it.
  picture->SetRaycastTarget(false);
  auto& flash = panel.GetObject().AddComponent<Varnhold::UI::BlinkEffect>();
  flash.blinker = picture;
  // Here the component sits on the hidden object itself, so showing the flash means activating
  // that object.
  panel.GetObject().SetActive(false);
  return flash;
}

}  // namespace

BattleEffects BuildBattleEffects(stage::Object& canvas) {
  BattleEffects effects;
  effects.blinkBlood = &BuildBloodFlash(canvas);
  effects.waveAttack = &BuildWaveBanner(canvas);
  return effects;
}

}  // namespace Content::Battle
