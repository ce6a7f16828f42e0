// The controller of the upgrade screen, where coins and upgrade points buy skill upgrades of the
// statue and the six unit kinds: one row per kind, the selected skill's detail panel and upgrade
// button, the timed-upgrade area, the currency bar, play and back.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Entities/EntityType.h"
#include "Engine/Strategy/Provider/CreatorConfig.h"
#include "Engine/Strategy/Skill/DefaultSkillManager.h"
#include "Varnhold/Scene/Menu/UpgradeSceneArrival.h"
#include "Varnhold/UI/Menu/GemBar.h"
#include "Varnhold/UI/Tutorial/WidgetTurorialUpgradePoints.h"
#include "Varnhold/UI/Tutorial/WidgetTutorialFreeUpgrade.h"
#include "Varnhold/UI/Tutorial/WidgetTutorialFreeUpgradeStep1.h"
#include "Varnhold/UI/Upgrade/EntityUpgrade.h"
#include "stage/base/TimeSpan.h"
#include "stage/core/Handle.h"
#include "stage/core/SceneLoadOperation.h"
#include "stage/ui/Button.h"
#include "stage/ui/Canvas.h"
#include "stage/ui/CanvasGroup.h"
#include "stage/ui/Image.h"
#include "stage/ui/Text.h"

namespace Varnhold::Scene {

class UpgradeControl;

class UpgradeScene final : public stage::ComponentOf<UpgradeScene, UpgradeSceneArrival> {
 public:
  static constexpr const char* kMainMenuScene = "MainMenu";
  static constexpr const char* kLevelScene = "LevelScene";
  static constexpr const char* kTutorialScene = "LevelSceneTutorial";

  // Set in the scene.
  stage::Handle<stage::CanvasGroup> canvasGroup;
  stage::Handle<stage::Canvas> canvasDialog;
  stage::Handle<UI::GemBar> gemBar;
  stage::Handle<stage::Text> levelText;
  stage::Handle<stage::Text> playCostText;
  stage::Handle<stage::Text> skillTitle;
  stage::Handle<stage::Text> skillDescription;
  stage::Handle<stage::Text> skillDescriptionBonus;
  stage::Handle<stage::Text> skillLevelText;
  stage::Handle<stage::Text> skillPriceText;
  stage::Handle<stage::Text> skillPointText;
  stage::Handle<stage::Image> skillIcon;
  stage::Handle<stage::Object> skillPrice;
  stage::Handle<stage::Object> skillMax;
  stage::Handle<stage::Object> skillFree;
  stage::Handle<stage::Button> upgradeButton;
  std::vector<stage::Handle<UI::EntityUpgrade>> entities;
  stage::Handle<stage::Object> entityLayout;
  stage::Handle<UpgradeControl> upgradeControl;
  stage::Handle<stage::Text> upgradePointsText;
  stage::Handle<stage::Object> handOnPlay;
  // The upgrade lesson's three steps, inactive until the lesson starts.
  stage::Handle<UI::WidgetTurorialUpgradePoints> widgetTutorialUpgradePoints;
  stage::Handle<UI::WidgetTutorialFreeUpgradeStep1> widgetTutorialStep1;
  stage::Handle<UI::WidgetTutorialFreeUpgrade> widgetTutorial;

  [[nodiscard]] stage::Canvas* Canvas() const { return canvasDialog.Get(); }
  [[nodiscard]] UI::GemBar* GemBar() const { return gemBar.Get(); }
  [[nodiscard]] Engine::Entities::EntityType EntityChoice() const { return entityChoice_; }
  [[nodiscard]] std::int32_t SkillChoice() const { return skillChoice_; }
  [[nodiscard]] bool WillShowPopup() const { return willShowPopup_; }
  void SetWillShowPopup(bool value) { willShowPopup_ = value; }

  [[nodiscard]] static std::int32_t GetUpgradeCost(const Engine::Strategy::Skill::ISkillManager& skillManager,
                                                   const Manager::UpgradeManager& upgradeManager,
                                                   Engine::Entities::EntityType kind, std::int32_t index);
  [[nodiscard]] std::int32_t GetUpgradeCost() const;
  void OnSkillClicked(Engine::Entities::EntityType kind, std::int32_t index, const std::string& icon);
  [[nodiscard]] std::string GetDescription(const Engine::Strategy::Skill::EntitySkill& entitySkill,
                                           std::int32_t index) const;
  [[nodiscard]] std::string GetBonus(const Engine::Strategy::Skill::EntitySkill& entitySkill, std::int32_t index) const;
  // The kind's training time after the skill's upgrades; 0 for a kind without a stat record.
  [[nodiscard]] float GetTrainingTime(Engine::Entities::EntityType kind, std::int32_t index) const;
  [[nodiscard]] std::int32_t GetCurrentLevel(Engine::Entities::EntityType kind, std::int32_t index) const;
  void UpdateButtonUpgrade(bool value);
  void OnUpgradeButtonClicked();
  // The lesson's copy of the upgrade button.
  void OnTutorialUpgradeClicked();
  void OnUpgradeCompleted(Engine::Entities::EntityType kind, std::int32_t index);
  void ShowUpgradingSkill(Engine::Entities::EntityType kind, std::int32_t index, stage::TimeSpan timeLeft, bool isShow);
  void OnPlayButtonClicked();
  void GoToPlay();
  void GoToLevelScene();
  void OnBackButtonClicked();
  void OnGemsButtonClicked();
  void OnCoinButtonClicked();
  void OnNotEnoughCoins(std::function<void()> action);
  void OnNotEnoughUpgradePoint();
  void OnNotEnoughGems();
  void OnButtonSkinClicked(Engine::Entities::EntityType kind);
  // The empire browser; the rows follow the empire chosen there.
  void OnEmpireButtonClicked();
  void UpdateEntity(Engine::Entities::EntityType kind);
  [[nodiscard]] UI::EntityUpgrade* GetEntity(Engine::Entities::EntityType kind) const;
  void InitEntities();
  void UpdateAllRedDot();
  // The row title key; empty for a kind without a row.
  [[nodiscard]] static std::string GetEntityNameKey(Engine::Entities::EntityType kind);

  // The upgrade lesson: the points, then the statue's first skill, then the upgrade button.
  void ShowTutorialUpgrade() override;
  void ShowHandOnPlay() override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void Init();
  void UpdateUI();
  void RefreshPoints();
  void ShowMessage(const std::string& textId, std::function<void()> action);

  std::unique_ptr<Engine::Strategy::Skill::DefaultSkillManager> _skillManager;
  std::optional<Engine::Strategy::Provider::CreatorConfig> _creatorConfig;
  Engine::Entities::EntityType entityChoice_ = Engine::Entities::EntityType::Statue;
  std::int32_t skillChoice_ = 0;
  bool willShowPopup_ = false;
  bool _isClicked = false;
  bool backClicked_ = false;
  std::shared_ptr<stage::SceneLoadOperation> backLoad_;
};

}  // namespace Varnhold::Scene
