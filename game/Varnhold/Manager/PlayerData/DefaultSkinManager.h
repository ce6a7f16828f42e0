// The skin service over the first data store: the player's tiers are one saved record, rewritten
// whole at every change.
#pragma once

#include <map>

#include "Varnhold/Manager/Storage/DataManager.h"
#include "Varnhold/Manager/PlayerData/ISkinManager.h"
#include "stage/base/Json.h"

namespace Varnhold::Manager {

class StoreManager;

class DefaultSkinManager final : public ISkinManager {
 public:
  // The first data store, which must outlive the service. The start-up sequence also hands over
  // the wallet; no skin has a price, so it is not kept.
  DefaultSkinManager(DataManager& dataManager, StoreManager& storeManager);

  // Loads the record; an unreadable one is kept aside and the service starts from the first run.
  [[nodiscard]] stage::Task<bool> Initialize() override;
  [[nodiscard]] std::vector<std::string> GenerateSkinNames(Engine::Entities::EntityType type,
                                                           Engine::Entities::FactionType faction) const override;
  [[nodiscard]] std::vector<std::string> GenerateSkinDisplayName(Engine::Entities::EntityType type) const override;
  [[nodiscard]] std::string GetSkinName(std::int32_t totalSkill,
                                        const Engine::Strategy::Skill::ISkillManager& skillManager,
                                        Engine::Entities::EntityType type,
                                        Engine::Entities::FactionType faction) override;
  [[nodiscard]] SkinIndex GetSkinIndex(Engine::Entities::EntityType type) const override;
  bool UpdateCurrentIndex(Engine::Entities::EntityType type, std::int32_t index) override;
  void ClearRedDot(Engine::Entities::EntityType type) override;
  [[nodiscard]] std::int32_t GetMaxLevel(Engine::Entities::EntityType type,
                                         const Engine::Strategy::Skill::ISkillManager& skillManager) const override;

 private:
  struct Data {
    std::map<Engine::Entities::EntityType, SkinIndex> MaxSkinIndex;
  };

  // The tier a skill total reaches, before the player's choice.
  [[nodiscard]] std::int32_t TierOf(std::int32_t totalSkill, const Engine::Strategy::Skill::ISkillManager& skillManager,
                                    Engine::Entities::EntityType type, Engine::Entities::FactionType faction) const;
  // Stores a newly reached tier as chosen and announces it.
  void Unlock(Engine::Entities::EntityType type, std::int32_t tier);
  void Load(const stage::Json& saved);
  void Save();

  DataManager& dataManager_;
  stage::Task<bool> initializeTask_;
  Data data_;
};

}  // namespace Varnhold::Manager
