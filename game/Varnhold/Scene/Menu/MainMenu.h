// The controller of the main menu, the hub between battles: it sets up the booster panel that
// carries the menu's controls, runs the pop-ups chosen by how the player arrived (first start,
// back from a battle, back from the tutorial battle or the upgrade screen), and leads out of the
// menu to the battle, the upgrade screen and the menu's dialogs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Engine/Entities/EntityType.h"
#include "Varnhold/Dialog/Common/DialogWaiting.h"
#include "Varnhold/UI/Menu/ShopBooster.h"
#include "stage/base/Event.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/core/SceneLoadOperation.h"
#include "stage/ui/Canvas.h"
#include "stage/ui/Image.h"
#include "stage/ui/Text.h"

namespace Varnhold::Scene {

class MainMenu final : public stage::ComponentOf<MainMenu> {
 public:
  static constexpr const char* kLevelScene = "LevelScene";
  static constexpr const char* kTutorialScene = "LevelSceneTutorial";
  static constexpr const char* kUpgradeScene = "UpgradeScene";
  static constexpr const char* kStoreUrl = "https://varnhold.example.com/store";
  static constexpr const char* kDefaultLanguage = "en";

  // Set in the scene.
  stage::Handle<stage::Canvas> canvasDialog;
  stage::Handle<UI::ShopBooster> shopBooster;
  stage::Handle<stage::Object> updatePanel;
  stage::Handle<stage::Object> notifyPanel;
  stage::Handle<stage::Text> notifyText;
  // The language button's flag, following the chosen language.
  stage::Handle<stage::Image> langueFlag;

  // Arrival flags, set by whoever opened the scene before it starts.
  [[nodiscard]] bool WillShowTutorialUpgrade() const { return willShowTutorialUpgrade_; }
  void SetWillShowTutorialUpgrade(bool value) { willShowTutorialUpgrade_ = value; }
  [[nodiscard]] bool WillShowPopup() const { return willShowPopup_; }
  void SetWillShowPopup(bool value) { willShowPopup_ = value; }
  [[nodiscard]] bool ReturnFromOther() const { return returnFromOther_; }
  void SetReturnFromOther(bool value) { returnFromOther_ = value; }

  void GoToPlay();
  // Charges the level's cost as it was checked at the tap, once the battle scene is in.
  void GoToLevelScene();
  void GoToUpgrade();

  void ShowHourlyGiftDialog();
  void ShowSubscriptionGiftDialog();
  void ShowShopDialog();
  void OnNotEnoughCoins(std::function<void()> action);
  void OnNotEnoughGems(std::function<void()> action);
  void ShowRating();
  void ShowSubscriptionThenHourly();
  [[nodiscard]] bool CheckToShowRating() const;
  [[nodiscard]] bool CheckToShowHourlyGift() const;
  [[nodiscard]] bool CheckToShowSubscription() const;
  void CheckToShowDialogUnlock();
  void ShowDialogNewTroop(Engine::Entities::EntityType type);
  void OnLangueClicked();
  // The panel relabels itself when the language changes.
  void OnLangueChanged() {}

  // The saved language when it is one the game speaks, else English.
  [[nodiscard]] static std::string SavedLanguage();
  [[nodiscard]] static std::string GetFlagSprite();
  [[nodiscard]] static std::string GetLangueText();
  void EnableDebugLevel(const std::string& value);
  void Init();
  void OnUpdateAvailable(std::int32_t version);
  void OnUpdateDownloaded();
  void StartUpdate();
  void ShowNotify(const std::string&) {}
  void OpenGameStore();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  [[nodiscard]] UI::ShopBoosterCallback PanelCallbacks();
  // Shows the dialog filed under the class name on the dialog canvas; null when there is none.
  Dialog::DialogBase* Open(const std::string& className);
  void OnNotEnough(const std::string& textId, std::function<void()> action);
  void LoadLevelScene();
  // The battle never came in: give the menu back.
  void OnLevelSceneFailed();

  bool willShowTutorialUpgrade_ = false;
  bool willShowPopup_ = false;
  bool returnFromOther_ = false;
  bool _updateAvailable = false;
  std::int32_t checkedCost_ = 0;
  std::shared_ptr<stage::SceneLoadOperation> levelLoad_;
  stage::Handle<Dialog::DialogWaiting> waiting_;
  stage::Connection updateAvailable_;
  stage::Connection updateDownloaded_;
  stage::Connection langueChanged_;
};

}  // namespace Varnhold::Scene
