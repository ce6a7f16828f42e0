// Upgrade levels over the second data store, record "upgrade_manager".
#pragma once

#include "Varnhold/Manager/Storage/DataManager.h"
#include "Varnhold/Manager/PlayerData/UpgradeManager.h"

namespace Varnhold::Manager {

class DefaultUpgradeManager final : public UpgradeManager {
 public:
  // The data store must outlive the service.
  explicit DefaultUpgradeManager(DataManager& dataManager);

  [[nodiscard]] stage::Task<bool> Initialize() override;
  [[nodiscard]] const SkillTable& GetSkills() const override { return skillList_; }
  [[nodiscard]] SkillLevels GetStepSkill(Engine::Entities::EntityType type) const override;
  void UpgradeSkill(Engine::Entities::EntityType type, std::int32_t index) override;
  [[nodiscard]] std::int32_t GetTotalSkill(Engine::Entities::EntityType type) const override;

 private:
  void Save();

  DataManager& dataManager_;
  stage::Task<bool> initializeTask_;
  SkillTable skillList_;
};

}  // namespace Varnhold::Manager
