// The short result banners: a gold ribbon with stars for a victory, a dark red one with a skull
// for a defeat, each over a dimmed battlefield.
#include "Content/Battle/HudIcons.h"
#include "Content/Dialogs/Battle/BattleDialogTemplates.h"
#include "Content/Dialogs/DialogKit.h"
#include "Content/Menu/MenuArt.h"
#include "Varnhold/Dialog/Battle/DialogDefeatedAnim.h"
#include "Varnhold/Dialog/Battle/DialogVictoryAnim.h"
#include "Varnhold/UI/Common/LocalizeText.h"

namespace Content::Dialogs {
namespace {

constexpr stage::Vector2 kBanner{820.0F, 170.0F};

// The banner in the middle of the screen: a framed ribbon with a lighter band and its word.
stage::Object& Banner(stage::Object& root, const stage::Color& color, const char* textId, const stage::Color& ink) {
  stage::Object& banner = Window(root, kBanner);
  Plain(banner, "Ribbon", color, {{kBanner.x - 8.0F, kBanner.y - 8.0F}, {0.0F, 0.0F}});
  Plain(banner, "Band", stage::Color::White.WithAlpha(0.18F), {{kBanner.x - 8.0F, 40.0F}, {0.0F, 40.0F}});
  Art::LocalizedLabel(banner, "Word", textId, 92, ink, {kBanner, {0.0F, 0.0F}});
  return banner;
}

}  // namespace

void BuildDialogVictoryAnim(stage::Object& root) {
  Battle::RegisterHudIcons();
  auto& dialog = root.AddComponent<Varnhold::Dialog::DialogVictoryAnim>();
  dialog.canvasGroup = &DialogRoot(root);
  Backdrop(root, 0.45F);
  stage::Object& banner = Banner(root, Art::kGold, "victory", Art::kInk);
  for (const float x : {-300.0F, 300.0F}) {
    Menu::IconImage(banner, "Star", Battle::kStarIcon, {{110.0F, 110.0F}, {x, kBanner.y * 0.5F + 20.0F}});
  }
  Menu::IconImage(banner, "StarTop", Battle::kStarIcon, {{150.0F, 150.0F}, {0.0F, kBanner.y * 0.5F + 50.0F}});
}

void BuildDialogDefeatedAnim(stage::Object& root) {
  Battle::RegisterHudIcons();
  auto& dialog = root.AddComponent<Varnhold::Dialog::DialogDefeatedAnim>();
  dialog.canvasGroup = &DialogRoot(root);
  Backdrop(root, 0.55F);
  stage::Object& banner = Banner(root, stage::Color{0.55F, 0.12F, 0.12F, 1.0F}, "defeat", stage::Color::White);
  Menu::IconImage(banner, "Skull", Battle::kSkullIcon, {{130.0F, 130.0F}, {0.0F, kBanner.y * 0.5F + 46.0F}});
}

}  // namespace Content::Dialogs
