#include "Content/Menu/FreeGemsTile.h"

#include "Content/Dialogs/DialogKit.h"
#include "Content/LaunchArt.h"
#include "Content/Menu/MenuArt.h"
#include "Content/Menu/MenuIcons.h"
#include "stage/ui/Image.h"

namespace Content::Menu {

Varnhold::UI::GemShopFreeBooster& BuildFreeGemsTile(stage::Object& screen, Varnhold::UI::ShopBooster& panel) {
  const stage::Vector2 size{220.0F, 190.0F};
  stage::RectTransform& card = Plate(screen, "FreeGems", {size, {-140.0F, 110.0F}, {1.0F, 0.5F}});
  stage::Object& object = card.GetObject();
  auto& tile = object.AddComponent<Varnhold::UI::GemShopFreeBooster>();
  tile.shopBooster = &panel;
  tile.gemBar = panel.gemBar;
  stage::Image& gem = IconImage(object, "Gem", kGemIcon, {{72.0F, 72.0F}, {-52.0F, 46.0F}});
  tile.center = gem.GetObject().GetComponent<stage::RectTransform>();
  tile.amountText = &Art::Label(object, "Amount", "", 36, Art::kGold, {{110.0F, 56.0F}, {48.0F, 46.0F}});
  Dialogs::Plain(object, "RemainStrip", Art::kInk.WithAlpha(0.75F), {{180.0F, 30.0F}, {0.0F, -6.0F}});
  tile.remainText = &Art::Label(object, "Remain", "", 22, stage::Color::White, {{180.0F, 30.0F}, {0.0F, -6.0F}});
  stage::Button& video =
      Dialogs::PillButton(object, "ButtonVideo", "", Dialogs::kButtonGreen, {{180.0F, 60.0F}, {0.0F, -58.0F}});
  Art::Label(video.GetObject(), "Play", "\u25B6", 26, stage::Color::White, {{36.0F, 44.0F}, {-58.0F, 0.0F}});
  Art::LocalizedLabel(video.GetObject(), "Free", "free", 28, Art::kInk, {{120.0F, 44.0F}, {18.0F, 0.0F}});
  tile.adsButton = &video;
  return tile;
}

}  // namespace Content::Menu
