// The unit stat records ("entity_creator_v2"): one per unit kind, the mines' and the summoning
// settings. The level view and the upgrade screen read it; the records never change once read.
#pragma once

#include <map>
#include <string_view>

#include "Engine/Strategy/Provider/EntityCreator.h"
#include "Engine/Strategy/Provider/MagicMinion.h"
#include "Engine/Strategy/Provider/MineCreator.h"
#include "stage/base/Result.h"

namespace Engine::Strategy::Provider {

class CreatorConfig final {
 public:
  static constexpr std::string_view kConfigKey = "entity_creator_v2";

  // Fails unless every unit kind's record is there, with a known "type", a "damage" of a minimum
  // and a maximum no smaller, a positive attack period and, for units that walk, a positive speed:
  // a record short of any of these would stall or crash a battle.
  [[nodiscard]] static stage::Result<CreatorConfig> Parse(std::string_view text);
  // The registered configuration's current text, or the built-in default with a log line when
  // the current text fails.
  [[nodiscard]] static CreatorConfig Read();

  // The record of a unit kind; null for Mine and every kind without a record.
  [[nodiscard]] const IEntityCreator* GetEntityCreator(Entities::EntityType type) const;
  [[nodiscard]] const MineCreator& Mine() const { return mine_; }
  [[nodiscard]] const MagicMinion& Minion() const { return magicMinion_; }

 private:
  std::map<Entities::EntityType, EntityCreator> creators_;
  MineCreator mine_;
  MagicMinion magicMinion_;
};

}  // namespace Engine::Strategy::Provider
