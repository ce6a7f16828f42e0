// One row of the upgrade screen for one unit kind: title, skill buttons with levels, red dots and
// countdowns, the preview that wears the skin earned by the kind's upgrades, the skins button and
// the lock panel shown until the kind is unlocked.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Entities/EntityType.h"
#include "Engine/Strategy/Skill/ISkillManager.h"
#include "Varnhold/Manager/PlayerData/ISkinManager.h"
#include "Varnhold/Manager/PlayerData/LevelStoreManager.h"
#include "Varnhold/Manager/PlayerData/StoreManager.h"
#include "Varnhold/Manager/PlayerData/UpgradeManager.h"
#include "Varnhold/UI/Upgrade/ButtonSkill.h"
#include "Varnhold/UI/Upgrade/ButtonSkin.h"
#include "stage/base/TimeSpan.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/ui/Image.h"
#include "stage/ui/Text.h"
#include "stage/ui/UiParticleEffect.h"

namespace Varnhold::UI {

class EntityUpgrade final : public stage::ComponentOf<EntityUpgrade> {
 public:
  using SkillClicked = std::function<void(Engine::Entities::EntityType, std::int32_t, const std::string&)>;

  // Set in the scene.
  stage::Handle<stage::Text> title;
  stage::Handle<stage::Text> unlockText;
  stage::Handle<stage::Object> unlockPanel;
  stage::Handle<stage::UiParticleEffect> particle;
  Engine::Entities::EntityType entityType = Engine::Entities::EntityType::Unknown;
  // The preview's pictures: the kind's own, and the Sword's for its "viking" skins.
  std::string dataAsset;
  std::string vikingAsset;
  stage::Handle<ButtonSkin> buttonSkin;
  std::vector<stage::Handle<ButtonSkill>> buttons;
  stage::Handle<stage::Image> skeletonGraphic;

  [[nodiscard]] Engine::Entities::EntityType EntityType() const { return entityType; }
  [[nodiscard]] const std::string& SkinName() const { return skinName_; }
  [[nodiscard]] bool IsLock() const { return isLock_; }

  // The services must outlive the row.
  void Init(Manager::LevelStoreManager& levelStoreManager, const Engine::Strategy::Skill::ISkillManager& skillManager,
            Manager::UpgradeManager& upgradeManager, Manager::ISkinManager& skinManager);
  void SetSkin(std::int32_t total);
  // The icon of the button standing for skill `index`; empty when there is none.
  [[nodiscard]] std::string GetIcon(std::int32_t index) const;
  void SetTitle(const std::string& text);
  void SetOnSkillClicked(SkillClicked action) { skillClicked_ = std::move(action); }
  void SetOnButtonSkinClicked(std::function<void(Engine::Entities::EntityType)> action);
  void ShowHideButtonSkin(bool value);
  void OnButtonClicked(std::int32_t index, const std::string& icon);
  // Dots where the player can afford an upgrade below the bound; a running upgrade hides its dot.
  void UpdateAllRedDot(const Manager::StoreManager& storeManager);
  void ClearAllHighlight();
  void SetHighlightOn(std::int32_t index);
  void SetSkill(std::int32_t index, std::int32_t value);
  void PlaySkillUpParticle();
  void UpdateLockInfo(std::int32_t levelUnlock);
  void ShowUpgrading(std::int32_t skillIndex, bool isShow);
  void StartCountDown(std::int32_t skillIndex, stage::TimeSpan timeLeft);

  [[nodiscard]] static float GetStatueSize(const std::string& skinName);
  // The preview's local x for a statue skin.
  [[nodiscard]] static float GetStatuePositionX(const std::string& skinName);

 private:
  // Buttons are found by the skill index they stand for, never by their place in the list.
  [[nodiscard]] ButtonSkill* Button(std::int32_t index) const;

  Manager::LevelStoreManager* levelStoreManager_ = nullptr;
  const Engine::Strategy::Skill::ISkillManager* skillManager_ = nullptr;
  Manager::UpgradeManager* upgradeManager_ = nullptr;
  Manager::ISkinManager* skinManager_ = nullptr;
  SkillClicked skillClicked_;
  std::string skinName_;
  bool isLock_ = false;
};

}  // namespace Varnhold::UI
