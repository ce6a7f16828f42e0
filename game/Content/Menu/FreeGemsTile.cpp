#include "Content/Menu/FreeGemsTile.h"

#include <utility>

#include "Content/Dialogs/DialogKit.h"
#include "Content/Menu/MenuArt.h"
#include "Content/Menu/MenuIcons.h"
#include "stage/core/Transform.h"
#include "stage/ui/Image.h"

namespace Content::Menu {
namespace {

constexpr stage::Vector2 kCardSize{220.0F, 190.0F};
constexpr float kBattleMargin = 12.0F;

// The bar only shows what a video gave: a battle opens no shop, so no "+" signs and no handler
// behind its buttons; its plates are opaque, for it passes over the battle's own counters.
void MakeReadOnly(Varnhold::UI::GemBar& bar) {
  for (auto* plus : {&bar.gemPlus, &bar.coinPlus}) {
    if (*plus) (*plus)->SetActive(false);
    *plus = nullptr;
  }
  bar.gemButton = nullptr;
  bar.coinButton = nullptr;
  for (const char* pill : {"Gems", "Coins"}) {
    if (stage::Transform* body = bar.GetTransform().Find(pill)) {
      if (auto* plate = body->GetObject().GetComponent<stage::Image>()) plate->SetColor(kPlate.WithAlpha(1.0F));
    }
  }
}

}  // namespace

stage::RectTransform& PaintFreeGemsCard(stage::Object& card, Varnhold::UI::GemShopFree& tile) {
  stage::Image& gem = IconImage(card, "Gem", kGemIcon, {{72.0F, 72.0F}, {-52.0F, 46.0F}});
  tile.amountText = &Art::Label(card, "Amount", "", 36, Art::kGold, {{110.0F, 56.0F}, {48.0F, 46.0F}});
  Dialogs::Plain(card, "RemainStrip", Art::kInk.WithAlpha(0.75F), {{180.0F, 30.0F}, {0.0F, -6.0F}});
  tile.remainText = &Art::Label(card, "Remain", "", 22, stage::Color::White, {{180.0F, 30.0F}, {0.0F, -6.0F}});
  stage::Button& video =
      Dialogs::PillButton(card, "ButtonVideo", "", Dialogs::kButtonGreen, {{180.0F, 60.0F}, {0.0F, -58.0F}});
  Art::Label(video.GetObject(), "Play", "\u25B6", 26, stage::Color::White, {{36.0F, 44.0F}, {-58.0F, 0.0F}});
  Art::LocalizedLabel(video.GetObject(), "Free", "free", 28, Art::kInk, {{120.0F, 44.0F}, {18.0F, 0.0F}});
  tile.adsButton = &video;
  return *gem.GetObject().GetComponent<stage::RectTransform>();
}

Varnhold::UI::GemShopFreeBooster& BuildFreeGemsTile(stage::Object& screen, Varnhold::UI::ShopBooster& panel) {
  stage::RectTransform& card = Plate(screen, "FreeGems", {kCardSize, {-140.0F, 110.0F}, {1.0F, 0.5F}});
  auto& tile = card.GetObject().AddComponent<Varnhold::UI::GemShopFreeBooster>();
  tile.shopBooster = &panel;
  tile.gemBar = panel.gemBar;
  tile.center = &PaintFreeGemsCard(card.GetObject(), tile);
  return tile;
}

Varnhold::UI::GemShopFreeGamePlay& BuildBattleFreeGemsTile(stage::Object& hud, stage::Canvas& dialogs,
                                                           std::function<void(bool)> pauseBattle) {
  const stage::Vector2 topLeft{0.0F, 1.0F};
  stage::RectTransform& card = Plate(
      hud, "FreeGems",
      {kCardSize, {kBattleMargin + kCardSize.x * 0.5F, -kBattleMargin - kCardSize.y * 0.5F}, topLeft});
  auto& tile = card.GetObject().AddComponent<Varnhold::UI::GemShopFreeGamePlay>();
  (void)PaintFreeGemsCard(card.GetObject(), tile);
  Varnhold::UI::GemBar& bar = CurrencyBar(dialogs.GetObject());
  MakeReadOnly(bar);
  // At rest above the top edge in the middle; it slides down into sight exactly over the row of
  // the battle's own counters, which the lock screen dims meanwhile.
  auto* rect = bar.GetObject().GetComponent<stage::RectTransform>();
  const stage::Vector2 top{0.5F, 1.0F};
  const float height = rect->SizeDelta().y;
  rect->SetAnchors(top, top);
  rect->SetAnchoredPosition(
      {0.0F, Varnhold::UI::GemShopFreeGamePlay::kSlideHeights * height - kBattleMargin - height * 0.5F});
  bar.GetObject().SetActive(false);
  tile.canvasDialog = &dialogs;
  tile.gemBar = &bar;
  tile.pauseBattle = std::move(pauseBattle);
  return tile;
}

}  // namespace Content::Menu
