/*
 * Builds the booster panel's controls in code for the main menu and for battle, and hands
 * ShopBooster pointers to the ones it works with. PanelCore makes what both share;
 * BuildBoosterPanel then adds the menu's own buttons, while BuildBattleBoosterPanel puts a
 * backdrop behind and a back button on top. Taps travel back through Bind or a handle-guarded
 * lambda to methods of the panel or its tiles, and do nothing once the target is gone. Build order
 * matters: later siblings are meant to cover earlier ones, and TutorialWidget reads a button that
 * MenuEntries stores.
 */
#include "Content/Menu/BoosterPanel.h"

#include <array>
#include <string>
#include <utility>

#include "Content/Dialogs/DialogKit.h"
#include "Content/Menu/Bind.h"
#include "Content/Menu/FreeGemsTile.h"
#include "Content/Menu/MenuArt.h"
#include "Content/Menu/MenuIcons.h"
#include "Varnhold/Manager/PlayerData/LevelStoreManager.h"
#include "Varnhold/UI/Menu/HourlyGiftButton.h"
#include "Varnhold/UI/Menu/SubscriptionGiftButton.h"
#include "Varnhold/UI/Menu/TabSystem.h"
#include "Varnhold/UI/Menu/UpgradeButton.h"
#include "Varnhold/UI/Tutorial/WidgetTutorialUpgrade.h"
#include "Varnhold/UI/Common/LocalizeText.h"
#include "stage/ui/CanvasGroup.h"

namespace Content::Menu {
namespace {

using Engine::Strategy::BoosterType;
using Varnhold::Manager::LevelStoreManager;
using Varnhold::UI::MenuEntryButton;
using Varnhold::UI::ShopBooster;
using Varnhold::UI::ShopBoosterButton;

constexpr stage::Vector2 kWindowSize{760.0F, 450.0F};
constexpr stage::Vector2 kTileSize{140.0F, 168.0F};
constexpr stage::Color kHighlightGold{1.0F, 0.84F, 0.30F, 1.0F};
constexpr stage::Color kLockShade{0.05F, 0.04F, 0.08F, 0.72F};

// Which tab each booster's tile lies on, and where on it.
struct TileSpot {
  BoosterType type;
  int tab;
  stage::Vector2 position;
};

// Positions are offsets from the middle of a page, which is as large as the window. Tiles are 140
// wide, so the columns at -290, -145 and 0 span -360 to 70, clear of the detail panel, whose left
// edge is at 222 - 145 = 77. PanelCore sizes its tile list by this table and indexes it by booster
// value, so every type needs exactly one entry and each value must be below the table's length.
constexpr std::array<TileSpot, 9> kTileSpots{{
    {BoosterType::MinerHarder, 0, {-290.0F, 80.0F}},
    {BoosterType::SwordRage, 0, {-145.0F, 80.0F}},
    {BoosterType::RainArrow, 0, {0.0F, 80.0F}},
    {BoosterType::SpearMadness, 0, {-290.0F, -106.0F}},
    {BoosterType::StatueTurret, 0, {-145.0F, -106.0F}},
    {BoosterType::Griffon, 0, {0.0F, -106.0F}},
    {BoosterType::Healer, 1, {-290.0F, 80.0F}},
    {BoosterType::Ambush, 1, {-145.0F, 80.0F}},
    {BoosterType::GoldenSpear, 1, {0.0F, 80.0F}},
}};

// The icon table's order, as the panel reads it.
constexpr std::array<BoosterType, 9> kIconOrder{
    BoosterType::MinerHarder, BoosterType::Ambush,       BoosterType::StatueTurret,
    BoosterType::Healer,      BoosterType::GoldenSpear,  BoosterType::Griffon,
    BoosterType::SwordRage,   BoosterType::SpearMadness, BoosterType::RainArrow};

// Both anchors are the same point, so the size is fixed whatever the parent's size, and the
// position is counted from that point of the parent.
stage::RectTransform& Box(stage::Object& parent, std::string name, const Place& place) {
  stage::RectTransform& rect = stage::RectTransform::Create(std::move(name), parent);
  rect.SetAnchors(place.anchor, place.anchor);
  rect.SetSizeDelta(place.size);
  rect.SetAnchoredPosition(place.position);
  return rect;
}

stage::Text& Localized(stage::Text& text, std::string textId) {
  text.GetObject().AddComponent<Varnhold::UI::LocalizeText>(std::move(textId));
  return text;
}

// A gem icon and a price, side by side.
stage::Text& PriceRow(stage::Object& parent, float y, int fontSize, const stage::Color& color) {
  IconImage(parent, "Gem", kGemIcon, {{34.0F, 34.0F}, {-30.0F, y}});
  stage::Text& price = Art::Label(parent, "Price", "0", fontSize, color, {{90.0F, 36.0F}, {32.0F, y}});
  // Left alignment keeps the number against the gem however many digits it has: the label starts
  // at 32 - 45 = -13, where the 34-wide gem at -30 ends.
  price.SetAlignment(stage::TextAnchor::MiddleLeft);
  return price;
}

// Layers a tile from back to front: highlight, body, lock. The highlight and the lock start hidden
// and are switched through the pointers stored here; the counts and the cost read 0 until they are
// filled in.
ShopBoosterButton& Tile(stage::Object& page, const TileSpot& spot) {
  stage::RectTransform& root =
      Box(page, "Booster" + Engine::Strategy::BoosterTypeNames().Name(spot.type), {kTileSize, spot.position});
  stage::Object& tile = root.GetObject();
  auto& button = tile.AddComponent<ShopBoosterButton>();
  button.boosterType = spot.type;
  // Twelve units larger than the tile, so with the body on top only a rim of 6 shows on each side.
  stage::RectTransform& glow =
      Art::Panel(tile, "Highlight", kHighlightGold, {{kTileSize.x + 12.0F, kTileSize.y + 12.0F}, {0.0F, 0.0F}});
  glow.GetObject().GetComponent<stage::Image>()->SetRaycastTarget(false);
  glow.GetObject().SetActive(false);
  button.highlight = &glow.GetObject();
  stage::RectTransform& body = Art::Panel(tile, "Body", kPlateLight, {kTileSize, {0.0F, 0.0F}}, 3.0F);
  button.button = &body.GetObject().AddComponent<stage::Button>();
  button.ball = &IconImage(body.GetObject(), "Ball", kBallIcon, {{116.0F, 116.0F}, {0.0F, 22.0F}});
  button.ball->SetColor(Art::kGold);
  button.icon = &IconImage(body.GetObject(), "Icon", BoosterIcon(spot.type), {{104.0F, 104.0F}, {0.0F, 22.0F}});
  stage::RectTransform& count =
      Art::Panel(body.GetObject(), "Count", Art::kInk, {{46.0F, 32.0F}, {44.0F, 64.0F}}, 2.0F);
  count.GetObject().GetComponent<stage::Image>()->SetRaycastTarget(false);
  button.valueText = &Art::Label(count.GetObject(), "Value", "0", 22, Art::kParchment, {{46.0F, 32.0F}, {0.0F, 0.0F}});
  stage::RectTransform& buy = Box(body.GetObject(), "Buy", {{124.0F, 44.0F}, {0.0F, -56.0F}});
  button.buyButton = &Dialogs::MakePill(buy.GetObject(), Dialogs::kButtonGreen, {124.0F, 44.0F});
  button.costText = &PriceRow(buy.GetObject(), 0.0F, 24, Art::kInk);
  // The shade covers the body but takes no taps itself, so a tap on a locked tile can still reach
  // OnClicked.
  stage::RectTransform& lock = Art::Panel(tile, "Lock", kLockShade, {kTileSize, {0.0F, 0.0F}});
  lock.GetObject().GetComponent<stage::Image>()->SetRaycastTarget(false);
  IconImage(lock.GetObject(), "LockIcon", kLockIcon, {{64.0F, 64.0F}, {0.0F, 16.0F}});
  // Same size and place as the count badge, which lies under the shade, so a number stays readable
  // on a locked tile.
  button.lockValueText =
      &Art::Label(lock.GetObject(), "Value", "0", 22, Art::kParchment, {{46.0F, 32.0F}, {44.0F, 64.0F}});
  lock.GetObject().SetActive(false);
  button.lockObject = &lock.GetObject();
  Bind(*button.button, button, &ShopBoosterButton::OnClicked);
  Bind(*button.buyButton, button, &ShopBoosterButton::OnBuyClicked);
  return button;
}

// Carries the pages and selection marks from TabPages to PanelCore. Both arrays are indexed by tab
// number, and the pointers do not own their objects.
struct Tabs {
  std::array<stage::Object*, ShopBooster::kTabCount> pages{};
  std::array<stage::Object*, ShopBooster::kTabCount> selected{};
};

// Builds a pill and a full-window page per tab; the pages share the window's centre, so tile
// positions mean the same on each. Raising kTabCount needs a name and a first booster here,
// because missing names would be null pointers.
Tabs TabPages(stage::Object& window, ShopBooster& panel) {
  Tabs tabs;
  const std::array<const char*, ShopBooster::kTabCount> names{"I", "II"};
  const std::array<BoosterType, ShopBooster::kTabCount> firstOfTab{BoosterType::MinerHarder, BoosterType::Healer};
  for (int tab = 0; tab < ShopBooster::kTabCount; ++tab) {
    const float x = -290.0F + 130.0F * static_cast<float>(tab);
    stage::RectTransform& rect = Box(window, std::string("Tab") + names[tab], {{118.0F, 44.0F}, {x, 196.0F}});
    stage::Button& button = Dialogs::MakePill(rect.GetObject(), kPlateLight, {118.0F, 44.0F});
    stage::Image& mark = Dialogs::Plain(rect.GetObject(), "Selected", Art::kGold, {{118.0F, 44.0F}, {0.0F, 0.0F}});
    tabs.selected[tab] = &mark.GetObject();
    Art::Label(rect.GetObject(), "Label", names[tab], 26, Art::kParchment, {{118.0F, 44.0F}, {0.0F, 0.0F}});
    // Copied into the lambda by value, as the loop variable is gone by the time anyone taps. Each
    // booster here must lie on its own tab in kTileSpots, or the tap would open one page and
    // select a tile on another.
    const BoosterType first = firstOfTab[tab];
    // Bind takes only methods without arguments, hence the lambda. It changes the page first and
    // then selects that page's first booster, so the selection follows the tab.
    button.onClick.Connect(
        [handle = stage::Handle<ShopBooster>(&panel), first] {
          if (!handle) return;
          handle->GoToTab(first);
          handle->OnBoosterClicked(first);
        },
        panel.Life());
    stage::RectTransform& page = Box(window, std::string("Page") + names[tab], {kWindowSize, {0.0F, 0.0F}});
    tabs.pages[tab] = &page.GetObject();
  }
  return tabs;
}

void Detail(stage::Object& window, ShopBooster& panel) {
  stage::RectTransform& detail =
      Art::Panel(window, "Detail", Art::kInk.WithAlpha(0.55F), {{290.0F, 414.0F}, {222.0F, -6.0F}}, 3.0F);
  stage::Object& object = detail.GetObject();
  panel.boosterIcon =
      &IconImage(object, "Icon", BoosterIcon(BoosterType::MinerHarder), {{124.0F, 124.0F}, {0.0F, 122.0F}});
  panel.boosterTitle = &Art::Label(object, "Title", "", 30, Art::kGold, {{280.0F, 44.0F}, {0.0F, 36.0F}});
  panel.boosterDescription = &Dialogs::Paragraph(object, "Description", 22, {{272.0F, 120.0F}, {0.0F, -52.0F}});
  panel.boosterDescription->SetColor(Art::kParchment);
  stage::RectTransform& buy = Box(object, "BuyBooster", {{220.0F, 64.0F}, {0.0F, -164.0F}});
  stage::Button& button = Dialogs::MakePill(buy.GetObject(), Dialogs::kButtonGreen, {220.0F, 64.0F});
  panel.boosterPrice = &PriceRow(buy.GetObject(), 0.0F, 32, Art::kInk);
  // Asks for the choice at tap time, so one button serves whichever booster is selected then.
  button.onClick.Connect(
      [handle = stage::Handle<ShopBooster>(&panel)] {
        if (handle) handle->OnBuyButtonClicked(handle->BoosterChoice());
      },
      panel.Life());
}

// The shade is the size of the window and, unlike the lock shades, keeps its raycast target on, so
// taps beside the dialog do not fall through to the tiles. The dialog is its child, so switching
// the shade through panel.buyConfirm shows or hides both.
void BuyConfirm(stage::Object& window, ShopBooster& panel) {
  stage::RectTransform& shade = Art::Panel(window, "BuyConfirm", kLockShade, {kWindowSize, {0.0F, 0.0F}});
  stage::Object& confirm = Dialogs::Window(shade.GetObject(), {480.0F, 330.0F});
  panel.confirmIcon =
      &IconImage(confirm, "Icon", BoosterIcon(BoosterType::MinerHarder), {{110.0F, 110.0F}, {0.0F, 88.0F}});
  panel.confirmDescription = &Dialogs::Paragraph(confirm, "Description", 22, {{420.0F, 90.0F}, {0.0F, -16.0F}});
  stage::RectTransform& buy = Box(confirm, "Buy", {{220.0F, 64.0F}, {0.0F, -110.0F}});
  Bind(Dialogs::MakePill(buy.GetObject(), Dialogs::kButtonGreen, {220.0F, 64.0F}), panel,
       &ShopBooster::OnBuyBoosterClicked);
  panel.confirmPrice = &PriceRow(buy.GetObject(), 0.0F, 32, Art::kInk);
  stage::Button& close =
      Dialogs::PillButton(confirm, "Close", "", Dialogs::kButtonRed, {{54.0F, 54.0F}, {222.0F, 148.0F}});
  Art::Label(close.GetObject(), "X", "X", 30, Art::kInk, {{54.0F, 54.0F}, {0.0F, 0.0F}});
  Bind(close, panel, &ShopBooster::HideBuyConfirm);
  shade.GetObject().SetActive(false);
  panel.buyConfirm = &shade.GetObject();
}

// `icon` is handed the entry's icon (the gift entries bounce it).
MenuEntryButton& Entry(stage::Object& screen, std::string name, const std::string& sprite, std::string textId,
                       std::int32_t unlockLevel, float y, stage::Text** label, stage::Image** icon = nullptr) {
  // Anchored to the middle of the screen's left edge: centre 84 less half of 132 leaves a margin
  // of 18. `label` must not be null, since it is read on the next line; `icon` may be.
  stage::Button& button =
      IconButton(screen, std::move(name), sprite, {{132.0F, 112.0F}, {84.0F, y}, {0.0F, 0.5F}}, label, icon);
  Localized(**label, std::move(textId));
  stage::Object& object = button.GetObject();
  auto& entry = object.AddComponent<MenuEntryButton>();
  entry.unlockLevel = unlockLevel;
  entry.button = &button;
  // Left active here, unlike a tile's lock, so an entry looks locked until entry.lockObject is
  // switched off. The shades and the text take no taps, so those can still reach the button below.
  stage::RectTransform& lock = Art::Panel(object, "Lock", kLockShade, {{132.0F, 112.0F}, {0.0F, 0.0F}});
  lock.GetObject().GetComponent<stage::Image>()->SetRaycastTarget(false);
  IconImage(lock.GetObject(), "LockIcon", kLockIcon, {{44.0F, 44.0F}, {0.0F, 22.0F}});
  // Two short lines in the longer languages.
  const Place lockLabel{{124.0F, 44.0F}, {0.0F, -30.0F}};
  Art::Panel(lock.GetObject(), "LabelShade", Art::kInk, lockLabel).GetObject().GetComponent<stage::Image>()->SetRaycastTarget(false);
  stage::Text& locked = Dialogs::Paragraph(lock.GetObject(), "Locked", 15, lockLabel);
  locked.SetColor(Art::kParchment);
  locked.SetRaycastTarget(false);
  entry.lockedText = &locked;
  entry.lockObject = &lock.GetObject();
  // Made after the lock so that it stays on top, and set to stick out 5 units past the top right
  // corner (56 + 15 = 71 against 66).
  stage::Image& dot = IconImage(object, "Reminder", kBallIcon, {{30.0F, 30.0F}, {56.0F, 46.0F}});
  dot.SetColor(Dialogs::kButtonRed);
  dot.GetObject().SetActive(false);
  entry.reminder = &dot.GetObject();
  return entry;
}

void MenuEntries(stage::Object& screen, ShopBooster& panel) {
  // Reused for each entry, so a label or icon that the panel needs must be stored before the next
  // Entry call overwrites it. The shop's label is not kept, and `box` stays null until the
  // subscription entry fills it.
  stage::Text* label = nullptr;
  stage::Image* box = nullptr;
  panel.upgradeButton =
      &Entry(screen, "UpgradeButton", kUpgradeIcon, "upgrade", LevelStoreManager::UpgradeUnlock, 186.0F, &label);
  panel.upgradeText = label;
  panel.upgradeButton->GetObject().AddComponent<Varnhold::UI::UpgradeButton>().entry = panel.upgradeButton;
  Bind(*panel.upgradeButton->button, panel, &ShopBooster::OnUpgradeButtonClicked);
  panel.shopButton = &Entry(screen, "ShopButton", kShopIcon, "shop", LevelStoreManager::ShopUnlock, 62.0F, &label);
  Bind(*panel.shopButton->button, panel, &ShopBooster::OnShopButtonClicked);
  panel.subscriptionGiftButton = &Entry(screen, "SubscriptionGiftButton", kGiftIcon, "subscription",
                                        LevelStoreManager::SubscriptionUnlock, -62.0F, &label, &box);
  panel.subscriptionText = label;
  auto& giftTrack = panel.subscriptionGiftButton->GetObject().AddComponent<Varnhold::UI::SubscriptionGiftButton>();
  giftTrack.entry = panel.subscriptionGiftButton;
  giftTrack.boxImage = &box->GetObject();
  Bind(*panel.subscriptionGiftButton->button, panel, &ShopBooster::OnSubscriptionGiftButtonClicked);
  panel.hourlyGiftButton = &Entry(screen, "HourlyGiftButton", kHourlyIcon, "hourly_gift",
                                  LevelStoreManager::HourlyUnlock, -186.0F, &label, &box);
  panel.hourlyGiftText = label;
  auto& hourly = panel.hourlyGiftButton->GetObject().AddComponent<Varnhold::UI::HourlyGiftButton>();
  hourly.entry = panel.hourlyGiftButton;
  hourly.boxImage = &box->GetObject();
  Bind(*panel.hourlyGiftButton->button, panel, &ShopBooster::OnHourlyGiftButtonClicked);
}

// Hangs from the top middle of the screen. The step buttons are stored as whole objects, so the
// panel can switch each one on or off; both leave here active.
void LevelPlate(stage::Object& screen, ShopBooster& panel) {
  stage::RectTransform& plate = Plate(screen, "LevelPlate", {{260.0F, 70.0F}, {0.0F, -48.0F}, {0.5F, 1.0F}});
  panel.levelText = &Art::Label(plate.GetObject(), "Level", "", 38, Art::kGold, {{240.0F, 60.0F}, {0.0F, -2.0F}});
  // The hidden tap area of the level stepper covers the plate.
  Bind(plate.GetObject().AddComponent<stage::Button>(), panel, &ShopBooster::OnCheatClick);
  stage::Button& prev =
      Dialogs::PillButton(screen, "PrevLevel", "", kPlateLight, {{56.0F, 40.0F}, {-100.0F, -106.0F}, {0.5F, 1.0F}});
  Art::Label(prev.GetObject(), "Sign", "<", 28, Art::kParchment, {{56.0F, 40.0F}, {0.0F, 0.0F}});
  Bind(prev, panel, &ShopBooster::OnPrevLevelClicked);
  panel.prevButton = &prev.GetObject();
  stage::Button& next =
      Dialogs::PillButton(screen, "NextLevel", "", kPlateLight, {{56.0F, 40.0F}, {100.0F, -106.0F}, {0.5F, 1.0F}});
  Art::Label(next.GetObject(), "Sign", ">", 28, Art::kParchment, {{56.0F, 40.0F}, {0.0F, 0.0F}});
  Bind(next, panel, &ShopBooster::OnNextLevelClicked);
  panel.nextButton = &next.GetObject();
}

void CornerButtons(stage::Object& screen, ShopBooster& panel) {
  Bind(IconButton(screen, "SettingsButton", kSettingsIcon, {{72.0F, 72.0F}, {56.0F, -48.0F}, {0.0F, 1.0F}}, nullptr),
       panel, &ShopBooster::OnSettingsButtonClicked);
  Bind(IconButton(screen, "LikeButton", kLikeIcon, {{72.0F, 72.0F}, {140.0F, -48.0F}, {0.0F, 1.0F}}, nullptr), panel,
       &ShopBooster::OnLikeButtonClicked);
}

// Anchored to the bottom right corner: the button covers 26 to 122 upwards and the cost plate 131
// to 185, so the price sits just above it.
void PlayButton(stage::Object& screen, ShopBooster& panel) {
  stage::RectTransform& cost = Plate(screen, "PlayCost", {{180.0F, 54.0F}, {-140.0F, 158.0F}, {1.0F, 0.0F}});
  IconImage(cost.GetObject(), "Coin", kCoinIcon, {{40.0F, 40.0F}, {-50.0F, -2.0F}});
  panel.playCostText =
      &Art::Label(cost.GetObject(), "Cost", "0", 30, Art::kParchment, {{100.0F, 44.0F}, {20.0F, -2.0F}});
  stage::Button& play = Dialogs::PillButton(screen, "PlayButton", "play", Dialogs::kButtonGreen,
                                            {{240.0F, 96.0F}, {-140.0F, 74.0F}, {1.0F, 0.0F}});
  Bind(play, panel, &ShopBooster::OnPlayButtonClicked);
  stage::Image& hand = IconImage(screen, "HandOnPlay", kHandIcon, {{90.0F, 90.0F}, {-262.0F, 34.0F}, {1.0F, 0.0F}});
  hand.GetTransform().SetLocalEulerAngles({0.0F, 0.0F, 40.0F});
  hand.GetObject().SetActive(false);
  panel.handOnPlay = &hand.GetObject();
}

// The upgrade lesson's pointer on the menu: a framed copy of the upgrade entry over the real one,
// with a hand, leading to the upgrade screen.
void TutorialWidget(stage::Object& screen, ShopBooster& panel) {
  // Size, anchor and position must equal those of the upgrade entry in MenuEntries, or the copy
  // would not cover the real button.
  const stage::Vector2 entrySize{132.0F, 112.0F};
  stage::RectTransform& widget = Box(screen, "WidgetTutorial", {entrySize, {84.0F, 186.0F}, {0.0F, 0.5F}});
  auto& pointer = widget.GetObject().AddComponent<Varnhold::UI::WidgetTutorialUpgrade>();
  stage::RectTransform& frame = Art::Panel(widget.GetObject(), "ButtonUpgrade", kHighlightGold,
                                           {{entrySize.x + 12.0F, entrySize.y + 12.0F}, {0.0F, 0.0F}});
  stage::Text* label = nullptr;
  stage::Button& copy = IconButton(frame.GetObject(), "Copy", kUpgradeIcon, {entrySize, {0.0F, 0.0F}}, &label);
  Localized(*label, "upgrade");
  Bind(copy, panel, &ShopBooster::OnTutorialUpgradeClicked);
  stage::Image& hand = IconImage(frame.GetObject(), "Hand", kHandIcon, {{84.0F, 84.0F}, {70.0F, -62.0F}});
  hand.GetTransform().SetLocalEulerAngles({0.0F, 0.0F, 40.0F});
  pointer.buttonUpgrade = &frame.GetObject();
  // Needs the pointer that MenuEntries stores, so this must run after it; before that there would
  // be no entry to take the object from.
  pointer.buttonUpgradeOrigin = &panel.upgradeButton->GetObject();
  widget.GetObject().SetActive(false);
  panel.widgetTutorial = &widget.GetObject();
}

void DebugControls(stage::Object& screen, ShopBooster& panel) {
  stage::RectTransform& tools = Box(screen, "DebugTestButtons", {{520.0F, 56.0F}, {-40.0F, 34.0F}, {0.5F, 0.0F}});
  // Makes one labelled button in the row and returns it so that a caller can add to it, as the
  // config test does with its tick. Steps of 170 with a width of 160 leave gaps of 10.
  const auto tool = [&](const char* name, const char* text, float x, void (ShopBooster::*operation)()) {
    stage::Button& button = Dialogs::PillButton(tools.GetObject(), name, "", kPlateLight, {{160.0F, 48.0F}, {x, 0.0F}});
    Art::Label(button.GetObject(), "Label", text, 20, Art::kParchment, {{160.0F, 48.0F}, {0.0F, 0.0F}});
    Bind(button, panel, operation);
    return &button;
  };
  tool("GiveGems", "+5000 gems", -170.0F, &ShopBooster::OnGiveGemsClicked);
  tool("GiveCoins", "+5000 coins", 0.0F, &ShopBooster::OnGiveCoinsClicked);
  stage::Button* test = tool("ConfigTest", "config test", 170.0F, &ShopBooster::EnableTestClicked);
  stage::Image& tick =
      Dialogs::Plain(test->GetObject(), "Tick", Dialogs::kButtonGreen, {{16.0F, 16.0F}, {66.0F, 0.0F}});
  panel.tickConfigTest = &tick.GetObject();
  panel.debugTestButtons = &tools.GetObject();
  stage::Button& fetch =
      Dialogs::PillButton(tools.GetObject(), "ForceFetch", "", kPlateLight, {{160.0F, 48.0F}, {-170.0F, 60.0F}});
  Art::Label(fetch.GetObject(), "Label", "fetch config", 20, Art::kParchment, {{160.0F, 48.0F}, {0.0F, 0.0F}});
  Bind(fetch, panel, &ShopBooster::ForceFetchConfig);
}

// What both copies of the panel share: the currency bar and the booster window with its tabs,
// tiles, detail, icon table and purchase confirmation.
ShopBooster& PanelCore(stage::Object& screen) {
  auto& panel = screen.AddComponent<ShopBooster>();
  // On the screen object itself, so its alpha applies to everything built under the screen,
  // backdrop included.
  panel.canvasGroup = &screen.AddComponent<stage::CanvasGroup>();
  panel.gemBar = &CurrencyBar(screen);
  stage::RectTransform& window = Plate(screen, "BoosterWindow", {kWindowSize, {-20.0F, -6.0F}});
  const Tabs tabs = TabPages(window.GetObject(), panel);
  auto& tabSystem = window.GetObject().AddComponent<Varnhold::UI::TabSystem>();
  for (int tab = 0; tab < ShopBooster::kTabCount; ++tab) {
    tabSystem.m_Tabs.emplace_back(tabs.pages[tab]);
    panel.tabSelected[tab] = tabs.selected[tab];
  }
  panel.tabSystem = &tabSystem;
  // Tiles are filed by booster value rather than by table position, so the list is sized first and
  // can be filled in any order.
  panel.boosters.resize(kTileSpots.size());
  for (const TileSpot& spot : kTileSpots) {
    panel.boosters[static_cast<std::size_t>(spot.type)] = &Tile(*tabs.pages[spot.tab], spot);
  }
  Detail(window.GetObject(), panel);
  // Unlike the tiles, these follow kIconOrder: Ambush is at index 1 whatever its value. The images
  // are hidden and only hold pictures for the panel to look up, so their 1 by 1 size does not
  // matter.
  for (const BoosterType type : kIconOrder) {
    stage::Image& icon = IconImage(window.GetObject(), "IconOf" + Engine::Strategy::BoosterTypeNames().Name(type),
                                   BoosterIcon(type), {{1.0F, 1.0F}, {0.0F, 0.0F}});
    icon.GetObject().SetActive(false);
    panel.icons.emplace_back(&icon);
  }
  // Built last in the window so that it covers the tabs, tiles and detail.
  BuyConfirm(window.GetObject(), panel);
  return panel;
}

}  // namespace

ShopBooster& BuildBoosterPanel(stage::Object& screen) {
  ShopBooster& panel = PanelCore(screen);
  LevelPlate(screen, panel);
  CornerButtons(screen, panel);
  MenuEntries(screen, panel);
  PlayButton(screen, panel);
  BuildFreeGemsTile(screen, panel);
  TutorialWidget(screen, panel);
  DebugControls(screen, panel);
  return panel;
}

// Only PanelCore's fields are filled here: play cost, level text, menu entries and debug controls
// keep the values the component starts with, so panel code that runs in battle must not count on
// them.
ShopBooster& BuildBattleBoosterPanel(stage::Object& screen) {
  // Dims the paused battle and takes its taps while the panel is up.
  Art::FullPanel(screen, "Backdrop", stage::Color::Black.WithAlpha(0.6F));
  ShopBooster& panel = PanelCore(screen);
  panel.canvasGroup->SetAlpha(0.0F);
  stage::Button& back = Dialogs::PillButton(screen, "BackButton", "", Dialogs::kButtonRed,
                                            {{72.0F, 72.0F}, {56.0F, -48.0F}, {0.0F, 1.0F}});
  Art::Label(back.GetObject(), "X", "X", 36, Art::kInk, {{72.0F, 72.0F}, {0.0F, 0.0F}});
  Bind(back, panel, &ShopBooster::OnBackButtonClicked);
  return panel;
}

}  // namespace Content::Menu
