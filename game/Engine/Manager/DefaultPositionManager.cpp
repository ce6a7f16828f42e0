/*
 * Keeps a side's units in seven ordered groups and sends each unit to its place. Adding or
 * removing a unit changes one group and then lays out the whole formation again, since the columns
 * of later groups depend on how many the earlier ones fill. The layout walks the groups from front
 * to back, in a direction fixed at construction.
 */
#include "Engine/Manager/DefaultPositionManager.h"

#include <algorithm>
#include <map>
#include <optional>

#include "Engine/Components/IChangedToSoldier.h"
#include "Engine/Entities/Entity.h"
#include "Engine/Manager/IOnlineBattle.h"
#include "Engine/Utils/ClassChain.h"
#include "stage/core/Object.h"

namespace Engine::Manager {

namespace {

using Entities::Entity;
using Entities::EntityType;
using Entities::FactionType;

// The group of a kind is its priority / 10 - 1; inside a shared group the lower priority stands first.
const std::map<EntityType, int>& EntityPriority() {
  // Spear has 31, and 31 / 10 - 1 is group 2, which it shares with SpearLegend at 30, who stands
  // ahead. The group is used as an array index without a check, so priorities must stay from 10 to
  // 79 while there are seven groups.
  static const std::map<EntityType, int> priority{
      {EntityType::Minion, 10},      {EntityType::Miner, 11},  {EntityType::Giant, 20},   {EntityType::Boss, 21},
      {EntityType::SpearLegend, 30}, {EntityType::Spear, 31},  {EntityType::Sword, 42},   {EntityType::Wizard, 50},
      {EntityType::Healer, 51},      {EntityType::Archer, 60}, {EntityType::Catapult, 70}};
  return priority;
}

std::optional<int> PriorityOf(EntityType type) {
  const auto found = EntityPriority().find(type);
  if (found == EntityPriority().end()) return std::nullopt;
  return found->second;
}

// Offline the enemy gets -1 and other sides +1. Online, player 1 sees the same, while for player 2
// the signs swap: enemy +1 and ally -1.
float DirectionOf(FactionType side) {
  IOnlineBattle* online = IOnlineBattle::Current();
  if (online == nullptr) return side == FactionType::Enemy ? -1.0F : 1.0F;
  const int playerId = online->playerId();
  if (side == FactionType::Enemy) return playerId == 1 ? -1.0F : 1.0F;
  if (side == FactionType::Ally) return playerId == 2 ? -1.0F : 1.0F;
  return 1.0F;
}

// A miner that lacks the component takes no place either.
bool TakesPlace(const Entity& unit) {
  if (unit.Type() != EntityType::Miner) return true;
  const auto* mining = unit.GetObject().GetComponent<Components::IChangedToSoldier>();
  return mining != nullptr && mining->IsChangedToSoldier();
}

}  // namespace

DefaultPositionManager::DefaultPositionManager(const DefaultPositionManagerDef& def)
    : positionBase_(def.PositionBase), factionType_(def.Side), direction_(DirectionOf(def.Side)) {}

void DefaultPositionManager::AddNewSoldier(Entity& unit) {
  const auto priority = PriorityOf(unit.Type());
  if (!priority) return;
  auto& group = soldiers_[static_cast<std::size_t>(*priority / 10 - 1)];
  // Adding a unit twice would give it two places, so the second call ends here without a new
  // layout.
  if (std::find(group.begin(), group.end(), stage::Handle<Entity>(&unit)) != group.end()) return;
  group.emplace_back(&unit);
  // The stable sort keeps units of one kind in the order they joined. A handle whose unit is gone
  // has no priority and sorts to the front, until RePosition drops it.
  std::stable_sort(group.begin(), group.end(), [](const stage::Handle<Entity>& a, const stage::Handle<Entity>& b) {
    return PriorityOf(a ? a->Type() : EntityType::Unknown) < PriorityOf(b ? b->Type() : EntityType::Unknown);
  });
  RePosition();
}

// The group is found from the unit's current type, so the type must still be the one it was added
// with.
void DefaultPositionManager::RemoveSoldier(Entity& unit) {
  const auto priority = PriorityOf(unit.Type());
  if (!priority) return;
  std::erase(soldiers_[static_cast<std::size_t>(*priority / 10 - 1)], stage::Handle<Entity>(&unit));
  RePosition();
}

void DefaultPositionManager::RePosition() {
  float column = positionBase_.x;
  std::vector<Entity*> placed;
  for (auto& group : soldiers_) {
    // A unit destroyed without leaving the formation has no place to keep.
    std::erase_if(group, [](const stage::Handle<Entity>& unit) { return !unit; });
    placed.clear();
    for (const auto& unit : group) {
      // A working miner stays in its group without a place, so RePosition must run again once it
      // turns soldier.
      if (TakesPlace(*unit)) placed.push_back(unit.Get());
    }
    const int count = static_cast<int>(placed.size());
    // An empty group uses no column, so the next one closes up instead of leaving a gap.
    if (count == 0) continue;
    float lastX = column;
    for (int i = 0; i < count; ++i) {
      const int k = i / kMaxNumInRow;
      const int row = i % kMaxNumInRow;
      const int full = (k + 1) * kMaxNumInRow;
      // The last column may be short, and its own row count centres it. With 6 units, i = 5 gives
      // k = 1, row = 1 and full = 8, so rows = 4 - (8 - 6) = 2 and y lies 0.5 below the base.
      const int rows = full <= count ? kMaxNumInRow : kMaxNumInRow - (full - count);
      Entity& unit = *placed[static_cast<std::size_t>(i)];
      lastX = column - direction_ * kDx * static_cast<float>(k);
      // The shift is left out of lastX, so a special unit does not push the groups behind it.
      const float x = lastX - (unit.IsSpecial() ? kSpecialShift : 0.0F);
      const float y = positionBase_.y + ((static_cast<float>(rows) - 1.0F) * 0.5F - static_cast<float>(row)) * kDy;
      unit.MoveToDefensePosition({x, y, 0.0F});
      // Only the first column of a group can be at the front, and the flag is rewritten on each
      // layout because places move.
      unit.SetIsAtFront(i < kMaxNumInRow && (Utils::IsOfClass(unit, "Sword") || Utils::IsOfClass(unit, "Spear")));
    }
    column = lastX - direction_ * kDx;
  }
}

}  // namespace Engine::Manager
