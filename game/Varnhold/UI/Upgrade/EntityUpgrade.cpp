/*
 * Runs one unit kind's row on the upgrade screen. Init has to come first: it stores the services,
 * fills in the skill levels and routes button taps through OnButtonClicked to the screen's
 * callback. The sum of those levels picks the skin the preview wears. Later calls address a skill
 * by its index, which Button turns into the matching button, and do nothing when there is none.
 */
#include "Varnhold/UI/Upgrade/EntityUpgrade.h"

#include "Varnhold/Manager/Audio/Audio.h"
#include "Varnhold/Manager/Audio/AudioManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/Manager/Upgrade/UpgradeRules.h"
#include "stage/base/Format.h"
#include "stage/core/Object.h"
#include "stage/core/Transform.h"

namespace Varnhold::UI {
namespace {

using Engine::Entities::EntityType;
using Manager::UpgradeRules;

void PlaySound(Manager::Audio audio) {
  if (Manager::ServiceLocator::HasService<Manager::AudioManager>()) {
    Manager::ServiceLocator::Resolve<Manager::AudioManager>().PlaySound(audio, nullptr);
  }
}

}  // namespace

void EntityUpgrade::Init(Manager::LevelStoreManager& levelStoreManager,
                         const Engine::Strategy::Skill::ISkillManager& skillManager,
                         Manager::UpgradeManager& upgradeManager, Manager::ISkinManager& skinManager) {
  levelStoreManager_ = &levelStoreManager;
  skillManager_ = &skillManager;
  upgradeManager_ = &upgradeManager;
  skinManager_ = &skinManager;
  // The tap handlers capture this handle rather than a bare pointer, so they can check that the
  // row still exists.
  const stage::Handle<EntityUpgrade> self(this);
  std::int32_t total = 0;
  for (const auto& button : buttons) {
    if (!button) continue;
    const std::int32_t level = UpgradeRules::Level(upgradeManager, entityType, button->index);
    button->SetSkill(level);
    total += level;
    button->SetOnClick([self](std::int32_t index, const std::string& icon) {
      if (self) self->OnButtonClicked(index, icon);
    });
  }
  // The skin depends on the sum over the row's buttons: levels 2, 3 and 1 ask for the skin at
  // total 6.
  SetSkin(total);
}

void EntityUpgrade::SetSkin(std::int32_t total) {
  if (skinManager_ == nullptr || skillManager_ == nullptr) return;
  const std::string name =
      skinManager_->GetSkinName(total, *skillManager_, entityType, Engine::Entities::FactionType::Ally);
  // The name is empty before the first skin is set, so opening the row is silent; after that only
  // a real change of skin plays the sound.
  if (!skinName_.empty() && skinName_ != name) PlaySound(Manager::Audio::ChangeSkin);
  skinName_ = name;
  if (skeletonGraphic) {
    // Both conditions matter: another kind whose skin name contains "viking" keeps its own
    // picture, and so does a Sword row with no viking picture set.
    const bool viking = entityType == EntityType::Sword && name.find("viking") != std::string::npos;
    skeletonGraphic->SetSprite(viking && !vikingAsset.empty() ? vikingAsset : dataAsset);
    if (entityType == EntityType::Statue) {
      stage::Transform& preview = skeletonGraphic->GetTransform();
      const float scale = GetStatueSize(name);
      preview.SetLocalScale({scale, scale, 1.0F});
      // Only x depends on the skin; y and z keep their present values.
      const stage::Vector3 position = preview.LocalPosition();
      preview.SetLocalPosition({GetStatuePositionX(name), position.y, position.z});
    }
  }
  if (buttonSkin) buttonSkin->ShowRedDot(skinManager_->GetSkinIndex(entityType).redDot);
}

float EntityUpgrade::GetStatueSize(const std::string& skinName) {
  if (skinName == "statue4") return 0.26F;
  if (skinName == "statue5") return 0.34F;
  return 0.3F;
}

float EntityUpgrade::GetStatuePositionX(const std::string& skinName) { return skinName == "statue4" ? 20.0F : 34.0F; }

std::string EntityUpgrade::GetIcon(std::int32_t index) const {
  const ButtonSkill* button = Button(index);
  return button != nullptr && button->Icon() != nullptr ? button->Icon()->Sprite() : std::string();
}

void EntityUpgrade::SetTitle(const std::string& text) {
  if (title) title->SetText(text);
}

void EntityUpgrade::SetOnButtonSkinClicked(std::function<void(Engine::Entities::EntityType)> action) {
  if (!buttonSkin) return;
  // The kind is copied when the action is set, so entityType must already hold its final value by
  // then.
  buttonSkin->SetOnClick([action = std::move(action), kind = entityType] {
    if (action) action(kind);
  });
}

void EntityUpgrade::ShowHideButtonSkin(bool value) {
  if (buttonSkin) buttonSkin->GetObject().SetActive(value);
}

void EntityUpgrade::OnButtonClicked(std::int32_t index, const std::string& icon) {
  PlaySound(Manager::Audio::Tap);
  if (skillClicked_) skillClicked_(entityType, index, icon);
}

void EntityUpgrade::UpdateAllRedDot(const Manager::StoreManager& storeManager) {
  if (levelStoreManager_ == nullptr || skillManager_ == nullptr || upgradeManager_ == nullptr) return;
  const bool hasPoints = levelStoreManager_->UpgradePoints() > 0;
  for (const auto& button : buttons) {
    if (!button) continue;
    const std::int32_t index = button->index;
    // All three conditions must hold: with 0 upgrade points no dot shows, however many coins there
    // are. The button itself still refuses the dot while its upgrade runs.
    button->ShowRedDot(hasPoints &&
                       storeManager.Coins() >= UpgradeRules::GetUpgradeCost(*skillManager_, *upgradeManager_,
                                                                            entityType, index) &&
                       UpgradeRules::CanUpgrade(*skillManager_, *upgradeManager_, entityType, index));
  }
}

void EntityUpgrade::ClearAllHighlight() {
  for (const auto& button : buttons) {
    if (button) button->SetHighlight(false);
  }
}

void EntityUpgrade::SetHighlightOn(std::int32_t index) {
  if (ButtonSkill* button = Button(index)) button->SetHighlight(true);
}

void EntityUpgrade::SetSkill(std::int32_t index, std::int32_t value) {
  // Plays even when no button has this index. The preview is not touched here; a new level changes
  // the skin only through SetSkin with the new total.
  PlaySkillUpParticle();
  if (ButtonSkill* button = Button(index)) button->SetSkill(value);
}

void EntityUpgrade::PlaySkillUpParticle() {
  if (!particle) return;
  // Stopped first so that an upgrade during a running burst starts the effect afresh.
  particle->Emitter().Stop(true);
  particle->Emitter().Play();
}

void EntityUpgrade::UpdateLockInfo(std::int32_t levelUnlock) {
  isLock_ = true;
  if (unlockPanel) unlockPanel->SetActive(true);
  if (unlockText) unlockText->SetText(stage::Format("Unlock in level {0}", levelUnlock));
}

void EntityUpgrade::ShowUpgrading(std::int32_t skillIndex, bool isShow) {
  if (ButtonSkill* button = Button(skillIndex)) button->ShowUpgradingIcon(isShow);
}

void EntityUpgrade::StartCountDown(std::int32_t skillIndex, stage::TimeSpan timeLeft) {
  if (ButtonSkill* button = Button(skillIndex)) button->StartCountDown(timeLeft);
}

// Returns the first button with this index, so a duplicate further down the list is never reached.
// Empty slots are skipped, and callers must expect null.
ButtonSkill* EntityUpgrade::Button(std::int32_t index) const {
  for (const auto& button : buttons) {
    if (button && button->index == index) return button.Get();
  }
  return nullptr;
}

}  // namespace Varnhold::UI
