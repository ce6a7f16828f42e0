// The shop: the dialog's own currency bar on the screen's corner, and a window holding one page
// that scrolls sideways: the gem section with the free-gems tile, then the coin section with the
// free-coins tile and the five packs. Each section carries an invisible marker the page is placed
// by.
#include <array>
#include <cstddef>
#include <string>

#include "Content/Dialogs/DialogKit.h"
#include "Content/Dialogs/Menu/MenuDialogTemplates.h"
#include "Content/Menu/MenuArt.h"
#include "Content/Menu/MenuIcons.h"
#include "Varnhold/Dialog/Menu/DialogShop.h"
#include "Varnhold/UI/Menu/CoinShopFree.h"
#include "Varnhold/UI/Menu/GemShopFree.h"
#include "stage/core/Transform.h"
#include "stage/ui/Mask.h"

namespace Content::Dialogs {
namespace {

using Varnhold::UI::CoinShop;
using Varnhold::UI::CoinShopFree;
using Varnhold::UI::GemShopFree;
using Varnhold::UI::StoreItem;

constexpr stage::Vector2 kWindowSize{1180.0F, 540.0F};
constexpr stage::Vector2 kViewSize{1120.0F, 430.0F};
constexpr stage::Vector2 kTileSize{230.0F, 340.0F};
constexpr float kTileStep = 250.0F;
constexpr float kPadding = 20.0F;
// Measured from the page's left edge, the gem section runs from 20 to 290. The coins start at 330
// after a gap of 40 and end at 1830, and the last padding makes the page 1850 wide.
constexpr float kGemsWidth = kTileStep + kPadding;
constexpr float kCoinsLeft = kPadding + kGemsWidth + 40.0F;
// The six steps are written out here, apart from ShopCoins::kTileCount, which drives the loop in
// CoinSection. The two have to change together, or the page and the coin marker no longer match
// the row of tiles.
constexpr float kCoinsWidth = kTileStep * 6.0F;
constexpr float kContentWidth = kCoinsLeft + kCoinsWidth + kPadding;
constexpr stage::Color kCard{1.0F, 0.97F, 0.90F, 1.0F};
constexpr stage::Color kGemViolet{0.62F, 0.36F, 0.92F, 1.0F};

// A place on the page, measured from the page's left edge.
Place AtLeft(float centreX, float y, stage::Vector2 size) { return {size, {centreX, y}, {0.0F, 0.5F}}; }

// A tile's card from `left` on the page, with a gold band along its top.
stage::Object& Card(stage::Object& content, const std::string& name, float left) {
  // AtLeft wants a centre, so half the card's width is added to its left edge: a card with left
  // 340 is centred on 455 and reaches 570.
  stage::RectTransform& card =
      Art::Panel(content, name, kCard, AtLeft(left + kTileSize.x * 0.5F, -10.0F, kTileSize), 4.0F);
  // The card takes itself out of pointer hits, so only what lies on it, such as its button, can
  // claim them. The result of GetComponent is used unchecked, so Art::Panel must leave an Image on
  // the panel it returns.
  card.GetObject().GetComponent<stage::Image>()->SetRaycastTarget(false);
  // Half the card's height less half the band's, 170 - 6 = 164, puts the band flush with the
  // card's top edge.
  Plain(card.GetObject(), "Band", Art::kGold, {{kTileSize.x, 12.0F}, {0.0F, kTileSize.y * 0.5F - 6.0F}});
  return card.GetObject();
}

stage::Text& Amount(stage::Object& card) {
  return Art::Label(card, "Amount", "", 40, Art::kInk, {{210.0F, 56.0F}, {0.0F, -18.0F}});
}

// The videos taken, white on a dark strip so that its red flash reads on the card.
stage::Text& Remain(stage::Object& card) {
  // The strip is created before the label of the same size and place, so that the text is drawn
  // over it.
  Plain(card, "RemainStrip", Art::kInk.WithAlpha(0.75F), {{200.0F, 34.0F}, {0.0F, -68.0F}});
  return Art::Label(card, "Remain", "", 26, stage::Color::White, {{200.0F, 34.0F}, {0.0F, -68.0F}});
}

// The green "watch" button with a play mark and the word for free.
stage::Button& VideoButton(stage::Object& card) {
  const stage::Vector2 size{190.0F, 70.0F};
  // The pill's own label stays empty because two labels share the space: the mark around x -62 and
  // the word around x 20. Both are children of the button, so they move and hide with it.
  stage::Button& button = PillButton(card, "ButtonVideo", "", kButtonGreen, {size, {0.0F, -130.0F}});
  Art::Label(button.GetObject(), "Play", "\u25B6", 30, stage::Color::White, {{40.0F, 50.0F}, {-62.0F, 0.0F}});
  Art::LocalizedLabel(button.GetObject(), "Free", "free", 30, Art::kInk, {{130.0F, 50.0F}, {20.0F, 0.0F}});
  return button;
}

// Expects the component to be on the card already and only fills in its references. Icon, amount
// and button sit at the same places as in CoinPackTile, so the row lines up.
void FreeCoinsTile(stage::Object& card, CoinShopFree& tile) {
  Menu::IconImage(card, "Icon", Menu::kCoinIcon, {{130.0F, 130.0F}, {0.0F, 70.0F}});
  tile.amountText = &Amount(card);
  tile.remainText = &Remain(card);
  tile.adsButton = &VideoButton(card);
}

// The gem and the price hang on the buy button rather than on the card, so they follow the button
// when it moves or is hidden.
void CoinPackTile(stage::Object& card, CoinShop& tile) {
  Menu::IconImage(card, "Icon", Menu::kCoinIcon, {{130.0F, 130.0F}, {0.0F, 70.0F}});
  tile.amountText = &Amount(card);
  const stage::Vector2 size{190.0F, 70.0F};
  tile.buyButton = &PillButton(card, "ButtonBuy", "", kGemViolet, {size, {0.0F, -130.0F}});
  Menu::IconImage(tile.buyButton->GetObject(), "Gem", Menu::kGemIcon, {{46.0F, 46.0F}, {-60.0F, 0.0F}});
  tile.priceText = &Art::Label(tile.buyButton->GetObject(), "Price", "", 32, stage::Color::White,
                               {{120.0F, 50.0F}, {18.0F, 0.0F}});
}

// Slot 0 gets the free tile and the later slots the packs. Each tile goes into coins.Coins at its
// own index, so the array order is the order on the page.
void CoinSection(stage::Object& content, Varnhold::UI::ShopCoins& coins) {
  for (std::size_t index = 0; index < Varnhold::UI::ShopCoins::kTileCount; ++index) {
    // Centres the 230 wide card in its 250 step, with 10 spare on each side: index 0 starts at
    // 340, index 1 at 590, and index 5 at 1590, ending at 1820.
    const float left = kCoinsLeft + kTileStep * static_cast<float>(index) + (kTileStep - kTileSize.x) * 0.5F;
    stage::Object& card = Card(content, "Coins" + std::to_string(index), left);
    if (index == 0) {
      auto& tile = card.AddComponent<CoinShopFree>();
      tile.storeItem = StoreItem::FreeCoinsAds;
      FreeCoinsTile(card, tile);
      coins.Coins[index] = &tile;
    } else {
      auto& tile = card.AddComponent<CoinShop>();
      // The slot number is taken as the enum value, so the numbering of StoreItem decides which
      // pack stands in which slot. Renumbering the enum moves the packs.
      tile.storeItem = static_cast<StoreItem>(index);
      CoinPackTile(card, tile);
      coins.Coins[index] = &tile;
    }
  }
}

void GemSection(stage::Object& content, Varnhold::UI::ShopGems& gems) {
  stage::Object& card = Card(content, "FreeGems", kPadding + (kTileStep - kTileSize.x) * 0.5F);
  auto& tile = card.AddComponent<GemShopFree>();
  // The sale badge: a gold star of two turned squares, its label on top.
  stage::RectTransform& badge = stage::RectTransform::Create("Sale", card);
  // The badge is centred at (95, 150) on a card whose corner is at (115, 170). At 80 wide it hangs
  // 20 units over the top and right edges.
  badge.SetAnchoredPosition({kTileSize.x * 0.5F - 20.0F, kTileSize.y * 0.5F - 20.0F});
  badge.SetSizeDelta({80.0F, 80.0F});
  tile.sale = &badge.GetObject();
  tile.saleImage = &Art::Panel(badge.GetObject(), "Star", kButtonRed, {{64.0F, 64.0F}, {0.0F, 0.0F}});
  // The second square is a child of the first, so a change to saleImage's transform carries the
  // whole star. The label hangs on the badge instead and keeps its own pose.
  stage::RectTransform& turned = Art::Panel(tile.saleImage->GetObject(), "Turned", kButtonRed, {{64.0F, 64.0F}, {0.0F, 0.0F}});
  turned.GetTransform().SetLocalEulerAngles({0.0F, 0.0F, 45.0F});
  tile.saleText = &Art::Label(badge.GetObject(), "Label", "", 22, stage::Color::White, {{80.0F, 40.0F}, {0.0F, 0.0F}});
  Menu::IconImage(card, "Icon", Menu::kGemIcon, {{130.0F, 130.0F}, {0.0F, 70.0F}});
  tile.amountText = &Amount(card);
  tile.remainText = &Remain(card);
  tile.adsButton = &VideoButton(card);
  gems.freeGems = &tile;
}

// Gives a section a rect without any graphic, anchored like the cards to the page's left edge. The
// position is the section's centre, so the coin marker lies at 330 + 750 = 1080.
stage::RectTransform& Marker(stage::Object& content, const char* name, float left, float width) {
  stage::RectTransform& marker = stage::RectTransform::Create(name, content);
  marker.SetAnchors({0.0F, 0.5F}, {0.0F, 0.5F});
  marker.SetSizeDelta({width, kViewSize.y});
  marker.SetAnchoredPosition({left + width * 0.5F, 0.0F});
  return marker;
}

// Callers pass one tile step as the width, which centres the title over the section's first card:
// for the coins 330 + 125 = 455, the same as that card's centre.
void SectionTitle(stage::Object& content, const char* textId, float left, float width) {
  Art::LocalizedLabel(content, std::string(textId) + "Title", textId, 34, Art::kInk,
                      AtLeft(left + width * 0.5F, kViewSize.y * 0.5F - 16.0F, {width, 40.0F}));
}

}  // namespace

// Builds from the outside in, because each step needs its parent: window, view, page, then the
// markers, titles and tiles. The icons are registered before any tile asks for one.
void BuildDialogShop(stage::Object& root) {
  Menu::RegisterMenuIcons();
  auto& dialog = root.AddComponent<Varnhold::Dialog::DialogShop>();
  stage::Object& window = OpenDialogWindow(root, dialog, 0.7F, kWindowSize);
  window.GetComponent<stage::RectTransform>()->SetAnchoredPosition({0.0F, -40.0F});
  Title(window, kWindowSize, "store");
  dialog.buttonClose = &CloseButton(window, kWindowSize);

  stage::RectTransform& view = stage::RectTransform::Create("ScrollView", window);
  // With the pivot on the left edge, an x of minus half the width, -560, centres the view in the
  // window.
  view.SetPivot({0.0F, 0.5F});
  view.SetSizeDelta(kViewSize);
  view.SetAnchoredPosition({-kViewSize.x * 0.5F, -24.0F});
  view.GetObject().AddComponent<stage::Image>().SetColor(Art::kInk.WithAlpha(0.08F));
  // Clips the page to the view: 1850 units of page pass behind an opening of 1120, which leaves
  // 730 to scroll.
  view.GetObject().AddComponent<stage::Mask>();
  auto& scroll = view.GetObject().AddComponent<stage::ScrollRect>();
  scroll.SetHorizontal(true);
  scroll.SetVertical(false);
  scroll.SetMovement(stage::ScrollRect::MovementType::Elastic);
  dialog.scrollRect = &scroll;

  stage::RectTransform& content = stage::RectTransform::Create("Content", view.GetObject());
  // Anchor and pivot both sit at the view's left edge, so the page starts with the gems in sight
  // and grows to the right.
  content.SetAnchors({0.0F, 0.5F}, {0.0F, 0.5F});
  content.SetPivot({0.0F, 0.5F});
  content.SetSizeDelta({kContentWidth, kViewSize.y});
  scroll.SetContent(&content);
  dialog.content = &content;

  stage::Object& page = content.GetObject();
  dialog.gemsTarget = &Marker(page, "GemsTarget", kPadding, kGemsWidth);
  dialog.coinsTarget = &Marker(page, "CoinsTarget", kCoinsLeft, kCoinsWidth);
  SectionTitle(page, "gems", kPadding, kTileStep);
  SectionTitle(page, "coins", kCoinsLeft, kTileStep);
  auto& gems = page.AddComponent<Varnhold::UI::ShopGems>();
  auto& coins = page.AddComponent<Varnhold::UI::ShopCoins>();
  GemSection(page, gems);
  CoinSection(page, coins);
  dialog.gems = &gems;
  dialog.coins = &coins;

  // One bar serves the dialog and both sections, so all three refer to the same object. It hangs
  // on the root, not the window, and so is not moved by the window's offset of -40.
  Varnhold::UI::GemBar& bar = Menu::CurrencyBar(root);
  dialog.gemBar = &bar;
  gems.gemBar = &bar;
  coins.gemBar = &bar;
}

}  // namespace Content::Dialogs
