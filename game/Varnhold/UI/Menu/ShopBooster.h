// The pre-battle booster panel, which on the main menu is the whole visible menu: the currency
// bar, the level and its play cost, the booster tiles in two tabs with the selected booster's
// detail and gem price, play and the menu entries. The battle keeps a hidden copy that fades in
// over a paused battle so boosters can be bought there too.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Entities/EntityType.h"
#include "Engine/Strategy/BoosterType.h"
#include "Varnhold/UI/Menu/BoosterTable.h"
#include "Varnhold/UI/Menu/GemBar.h"
#include "Varnhold/UI/Menu/MenuEntryButton.h"
#include "Varnhold/UI/Menu/ShopBoosterButton.h"
#include "Varnhold/UI/Menu/ShopBoosterCallback.h"
#include "Varnhold/UI/Menu/TabSystem.h"
#include "stage/base/Event.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/ui/Canvas.h"
#include "stage/ui/CanvasGroup.h"
#include "stage/ui/Image.h"
#include "stage/ui/Text.h"

namespace Varnhold::UI {

class ShopBooster final : public stage::ComponentOf<ShopBooster> {
 public:
  using BoosterType = Engine::Strategy::BoosterType;

  static constexpr double kFadeSeconds = 0.25;
  static constexpr std::int64_t kCheatWindowMs = 1000;
  static constexpr int kCheatTaps = 10;
  static constexpr std::int32_t kDebugGift = 5000;
  static constexpr int kTabCount = 2;
  static constexpr const char* kCategoryMenu = "display_menu";
  static constexpr const char* kCategoryPlaying = "display_playing";
  static constexpr const char* kSocialUrl = "https://varnhold.example.com/community";

  // Set in the template.
  stage::Handle<stage::CanvasGroup> canvasGroup;
  stage::Handle<GemBar> gemBar;
  stage::Handle<stage::Text> upgradeText;
  stage::Handle<stage::Text> levelText;
  stage::Handle<stage::Text> playCostText;
  stage::Handle<stage::Text> hourlyGiftText;
  stage::Handle<stage::Text> subscriptionText;
  // Tile i shows the booster whose value is i.
  std::vector<stage::Handle<ShopBoosterButton>> boosters;
  stage::Handle<stage::Text> boosterTitle;
  stage::Handle<stage::Image> boosterIcon;
  stage::Handle<stage::Text> boosterDescription;
  stage::Handle<stage::Text> boosterPrice;
  // The two tab pages, and the tab buttons' marks that show which one is open.
  stage::Handle<TabSystem> tabSystem;
  std::array<stage::Handle<stage::Object>, kTabCount> tabSelected;
  stage::Handle<stage::Object> widgetTutorial;
  stage::Handle<stage::Object> prevButton;
  stage::Handle<stage::Object> nextButton;
  stage::Handle<stage::Object> debugTestButtons;
  stage::Handle<stage::Object> tickConfigTest;
  // Indexed as IconIndex orders the boosters.
  std::vector<stage::Handle<stage::Image>> icons;
  stage::Handle<stage::Object> handOnPlay;
  stage::Handle<MenuEntryButton> upgradeButton;
  stage::Handle<MenuEntryButton> subscriptionGiftButton;
  stage::Handle<MenuEntryButton> shopButton;
  stage::Handle<MenuEntryButton> hourlyGiftButton;
  stage::Handle<stage::Object> buyConfirm;
  stage::Handle<stage::Image> confirmIcon;
  stage::Handle<stage::Text> confirmDescription;
  stage::Handle<stage::Text> confirmPrice;

  [[nodiscard]] stage::Canvas* CanvasDialog() const { return canvasDialog_.Get(); }
  [[nodiscard]] GemBar* GetGemBar() const { return gemBar.Get(); }
  [[nodiscard]] BoosterType BoosterChoice() const { return _boosterChoice; }
  [[nodiscard]] const std::string& Category() const { return _category; }
  [[nodiscard]] bool IsClicked() const { return _isClicked; }

  void Initialized(stage::Canvas& canvas, ShopBoosterCallback callbacks, bool fromMainMenu);
  void Init();
  // Drops the language, currency and debug listeners (the menu, when its scene goes).
  void Destroy();
  // Battle copy: shows the panel over the battle; onDidOut runs once it has faded out again.
  void FadeIn(std::function<void()> onDidIn, std::function<void()> onDidOut);
  void FadeOut();

  void GoToTab(BoosterType type);
  [[nodiscard]] int CurrentTab() const { return tabSystem ? tabSystem->SelectedTab() : 0; }
  // `sprite` empty: the booster's own icon.
  void OnBoosterClicked(BoosterType type, const std::string& sprite = {});
  void OnBuyButtonClicked(BoosterType type);
  void ShowBuyConfirm();
  void HideBuyConfirm();
  void OnBuyBoosterClicked();
  void HighlighButton(BoosterType type);
  [[nodiscard]] std::string GetIcon(BoosterType type) const;
  // The tile of a type; none for a type without a tile (Training, Unknown).
  [[nodiscard]] ShopBoosterButton* TileOf(BoosterType type) const;
  // Adds to the stock (all of it, even for a type without a tile) and shows the new count.
  void OnAddBooster(BoosterType type, std::int32_t count);

  void OnPlayButtonClicked();
  // The battle did not come: play may be pressed again.
  void ClearPlayGuard() { _isClicked = false; }
  void OnUpgradeButtonClicked();
  void OnTutorialUpgradeClicked();
  void OnShopButtonClicked();
  void OnHourlyGiftButtonClicked();
  void OnSubscriptionGiftButtonClicked();
  void OnSettingsButtonClicked();
  void OnBackButtonClicked();
  void OnLikeButtonClicked();
  void OnGemsButtonClicked();
  void OnCoinButtonClicked();

  void ShowHandOnPlay();
  [[nodiscard]] Engine::Entities::EntityType GetFreeUpgrade() const;
  void ShowTutorial();
  [[nodiscard]] bool HasAvailableSubscriptionGift() const;
  void UpdateUpgradeReminder();
  void OnLanguageChanged();

  // Debug controls; they act only while the saved debug switch is on.
  void InitDebugLevel();
  void OnCheatClick();
  void OnPrevLevelClicked();
  void OnNextLevelClicked();
  void OnGiveGemsClicked();
  void OnGiveCoinsClicked();
  void EnableTestClicked();
  void ForceFetchConfig();
  void ShowPopupResult(const std::string& message);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void MenuClick(const std::string& buttonName, const std::function<void()>& callback) const;
  void ShowLevel();
  void StepLevel(std::int32_t step);
  // Takes the gems and adds the booster as one saved change; false (nothing changed) on failure.
  [[nodiscard]] bool Purchase(BoosterType type, std::int32_t price);
  void ReportPurchase(BoosterType type, std::int32_t price) const;
  [[nodiscard]] static bool DebugEnabled();

  stage::Handle<stage::Canvas> canvasDialog_;
  ShopBoosterCallback _boosterCallback;
  int _cheatedClick = 0;
  std::int64_t _timeClickedMs = 0;
  BoosterType _boosterChoice = BoosterType::MinerHarder;
  BoosterTable _boosterManager;
  bool _isClicked = false;
  std::function<void()> _onDidOut;
  std::string _category = kCategoryMenu;
  std::vector<int> _idLoopSound;
  stage::Connection languageChanged_;
};

}  // namespace Varnhold::UI
