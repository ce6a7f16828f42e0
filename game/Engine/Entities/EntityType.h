// Unit and object kinds of a battle; saved records key maps by the member names.
#pragma once

#include <cstdint>

#include "stage/base/EnumNames.h"

namespace Engine::Entities {

// The values are written out, so inserting a kind cannot shift the others. A new kind also needs
// its own row in EntityTypeNames, because nothing here ties the table to the enum.
enum class EntityType : std::int32_t {
  Unknown = 0,
  Miner = 1,
  Sword = 2,
  Archer = 3,
  Spear = 4,
  Wizard = 5,
  Giant = 6,
  Mine = 7,
  Statue = 8,
  ArcherTower = 9,
  Minion = 10,
  Boss = 11,
  SpearLegend = 12,
  Healer = 13,
  Catapult = 14,
};

// The table is built on the first call and shared by all later callers, so the returned reference
// can be kept instead of being copied.
[[nodiscard]] inline const stage::EnumNames<EntityType>& EntityTypeNames() {
  static const stage::EnumNames<EntityType> names{
      {EntityType::Unknown, "Unknown"},     {EntityType::Miner, "Miner"},
      {EntityType::Sword, "Sword"},         {EntityType::Archer, "Archer"},
      {EntityType::Spear, "Spear"},         {EntityType::Wizard, "Wizard"},
      {EntityType::Giant, "Giant"},         {EntityType::Mine, "Mine"},
      {EntityType::Statue, "Statue"},       {EntityType::ArcherTower, "ArcherTower"},
      {EntityType::Minion, "Minion"},       {EntityType::Boss, "Boss"},
      {EntityType::SpearLegend, "SpearLegend"}, {EntityType::Healer, "Healer"},
      {EntityType::Catapult, "Catapult"},
  };
  return names;
}

}  // namespace Engine::Entities
