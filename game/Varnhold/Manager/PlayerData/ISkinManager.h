// The skin service: turns an upgrade total into the skin a unit or statue wears, and remembers for
// each of the player's unit kinds the highest tier reached and the tier the player chose.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Entities/EntityType.h"
#include "Engine/Entities/FactionType.h"
#include "Engine/Strategy/Skill/ISkillManager.h"
#include "Varnhold/Manager/Startup/IService.h"

namespace Varnhold::Manager {

// The stored triple of one of the player's unit kinds.
struct SkinIndex {
  std::int32_t chosen = 0;
  std::int32_t highest = 0;
  // A newly reached tier the player has not yet seen.
  bool redDot = false;

  friend bool operator==(const SkinIndex&, const SkinIndex&) = default;
};

class ISkinManager : public IService {
 public:
  static constexpr std::string_view kServiceName = "ISkinManager";

  // Every skin name of the kind and side, in tier order. Throws std::invalid_argument for a kind
  // without a skin table (only Miner to Giant and Statue have one).
  [[nodiscard]] virtual std::vector<std::string> GenerateSkinNames(Engine::Entities::EntityType type,
                                                                   Engine::Entities::FactionType faction) const = 0;
  // The display names, index for index with the player's skin names. Throws std::invalid_argument
  // for a kind without a skin table.
  [[nodiscard]] virtual std::vector<std::string> GenerateSkinDisplayName(Engine::Entities::EntityType type) const = 0;
  // The skin to wear now for a skill total. On the player's side (Ally) a newly reached tier is
  // stored, chosen and announced; any other side is never stored.
  [[nodiscard]] virtual std::string GetSkinName(std::int32_t totalSkill,
                                                const Engine::Strategy::Skill::ISkillManager& skillManager,
                                                Engine::Entities::EntityType type,
                                                Engine::Entities::FactionType faction) = 0;
  // The stored triple, or all zeros for a kind without an entry.
  [[nodiscard]] virtual SkinIndex GetSkinIndex(Engine::Entities::EntityType type) const = 0;
  // The player wears a reached tier; false (nothing written) when the kind has no entry, the tier
  // is already chosen, or the tier has not been reached.
  virtual bool UpdateCurrentIndex(Engine::Entities::EntityType type, std::int32_t index) = 0;
  // The player has seen the kind's skins.
  virtual void ClearRedDot(Engine::Entities::EntityType type) = 0;
  // The number of upgrades that lead to the kind's last tier.
  [[nodiscard]] virtual std::int32_t GetMaxLevel(Engine::Entities::EntityType type,
                                                 const Engine::Strategy::Skill::ISkillManager& skillManager) const = 0;
};

}  // namespace Varnhold::Manager
