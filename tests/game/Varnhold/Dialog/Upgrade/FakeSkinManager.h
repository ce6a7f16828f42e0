// A skin service with four skins per kind and tiers set by the test, which keeps the tier choice
// the way the real one does, and a skill manager without skills, for the skins dialog.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Stats.h"
#include "Varnhold/Manager/PlayerData/ISkinManager.h"

namespace Varnhold::Dialog::Testing {

using Engine::Entities::EntityType;
using Engine::Entities::FactionType;

// Tests steer the answers through the public fields and read back what the dialog asked from
// updates and cleared.
class FakeSkinManager final : public Manager::ISkinManager {
 public:
  stage::Task<bool> Initialize() override { return stage::Task<bool>::FromResult(true); }
  // Statues have a fixed list with "statue3" at tier 2, while all other types share unitNames,
  // which a test can replace. The faction makes no difference.
  std::vector<std::string> GenerateSkinNames(EntityType type, FactionType) const override {
    if (type == EntityType::Statue) return {"Level0", "Level1", "statue3", "Level2"};
    return unitNames;
  }
  std::vector<std::string> GenerateSkinDisplayName(EntityType) const override {
    return {"Plain Knight", "Iron Knight", "Gold Knight", "Star Knight"};
  }
  std::string GetSkinName(std::int32_t, const Engine::Strategy::Skill::ISkillManager&, EntityType,
                          FactionType) override {
    return "";
  }
  Manager::SkinIndex GetSkinIndex(EntityType) const override { return index; }
  // The tier is noted before the decision, so refused attempts show up in updates too. With the
  // default index, tiers 0 and 2 are accepted, while 1 is already chosen and 3 lies above the
  // highest.
  bool UpdateCurrentIndex(EntityType, std::int32_t tier) override {
    updates.push_back(tier);
    if (refuse || tier == index.chosen || tier > index.highest) return false;
    index.chosen = tier;
    return true;
  }
  void ClearRedDot(EntityType type) override { cleared.push_back(type); }
  std::int32_t GetMaxLevel(EntityType, const Engine::Strategy::Skill::ISkillManager&) const override {
    return maxLevel;
  }

  std::vector<std::string> unitNames{"Level0", "Level1", "Level2", "Level3"};
  Manager::SkinIndex index{1, 2, true};
  // Well above the four names, so by default the names and not the level limit the number of
  // tiles.
  std::int32_t maxLevel = 20;
  bool refuse = false;
  std::vector<std::int32_t> updates;
  std::vector<EntityType> cleared;
};

// Allies and enemies share one Stats object, so a change made through either accessor shows in
// both. No entity has a skill, the totals are 0, and applying a skill leaves the entity as it was.
class NoSkills final : public Engine::Strategy::Skill::ISkillManager {
 public:
  Engine::Stats& AllyStats() override { return stats; }
  Engine::Stats& EnemyStats() override { return stats; }
  const Engine::Strategy::Skill::SkillList& AllySkillList() const override { return lists; }
  const Engine::Strategy::Skill::EntitySkill* GetEntitySkill(EntityType) const override { return nullptr; }
  void ApplyEnemySkill(Engine::Entities::Entity&) const override {}
  void ApplyAllySkill(Engine::Entities::Entity&) const override {}
  std::int32_t GetTotalSkill(EntityType, FactionType) const override { return 0; }
  Engine::Stats stats;
  Engine::Strategy::Skill::SkillList lists;
};

}  // namespace Varnhold::Dialog::Testing
