/*
 * Keeps a unit's side and turns side, kind, upgrades or level into a skin name, which the SetSkin
 * overload taking a string hands to the skeleton if the object has one. It also answers area
 * questions from the entity and the world's centre point.
 */
#include "Engine/Components/FactionComponent.h"

#include <stdexcept>

#include "Engine/Components/SkeletonAnimation.h"
#include "Engine/Entities/Entity.h"
#include "Engine/Manager/IEntityManager.h"
#include "Engine/Manager/IOnlineBattle.h"
#include "Varnhold/Manager/PlayerData/ISkinManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/base/Log.h"
#include "stage/core/Object.h"
#include "stage/core/Transform.h"

namespace Engine::Components {

void FactionComponent::SetFaction(Entities::FactionType faction) {
  faction_ = faction;
  // Counted even when the side set is the one it already had.
  ++sideChanges_;
  // Must follow the store, since SetSkin reads faction_; a unit that is not an enemy keeps its
  // present skin.
  SetSkin();
}

void FactionComponent::SetSkin() {
  const Entities::Entity* entity = Entity();
  if (entity == nullptr || faction_ != Entities::FactionType::Enemy) return;
  const Entities::EntityType type = entity->Type();
  if (type == Entities::EntityType::Statue || type == Entities::EntityType::Unknown) return;
  SetSkin(type == Entities::EntityType::Minion ? "Enemy" : "Enemy0");
}

void FactionComponent::SetSkin(const std::string& skin) {
  if (auto* animation = GetObject().GetComponent<SkeletonAnimation>()) animation->SetSkin(skin);
}

void FactionComponent::SetSkinWithSkill(std::int32_t skill) {
  const Entities::Entity* entity = Entity();
  const Manager::IEntityManager* world = EntityManager();
  const Strategy::Skill::ISkillManager* skills = world != nullptr ? world->skillManager() : nullptr;
  if (entity == nullptr || skills == nullptr) return;
  std::string skin;
  try {
    skin = Varnhold::Manager::ServiceLocator::Resolve<Varnhold::Manager::ISkinManager>().GetSkinName(
        skill, *skills, entity->Type(), faction_);
  } catch (const std::invalid_argument& error) {
    // A kind without a skin table keeps the skin it has.
    stage::Log::Warning("[FactionComponent] " + GetObject().Name() + ": " + error.what());
    return;
  }
  auto* animation = GetObject().GetComponent<SkeletonAnimation>();
  // The skeleton data is switched before the skin is set, so the name is applied to the new data.
  if (animation != nullptr && skin.find("viking") != std::string::npos) animation->SetVikingAsset();
  SetSkin(skin);
}

void FactionComponent::SetStatueSkinWithLevel(std::int32_t level) {
  // Integer division pairs the levels: 0 and 1 give 1, 6 and 7 give 4, while 8 or -1 gives 5.
  const int tier = level >= 0 && level <= 7 ? level / 2 + 1 : 5;
  SetSkin("statue" + std::to_string(tier));
}

bool FactionComponent::IsBehindTheBase() const {
  const Entities::Entity* entity = Entity();
  return entity != nullptr && entity->IsBehindBase();
}

bool FactionComponent::IsInBaseArea() const {
  const Manager::IEntityManager* world = EntityManager();
  const stage::Transform* centre = world != nullptr ? world->CenterPoint() : nullptr;
  if (centre == nullptr) return false;
  // The own base area reaches past the centre towards the enemy: to the right of it unless this is
  // the second player of an online battle, who sees the field mirrored.
  const bool ownOnTheLeft = Manager::IOnlineBattle::OwnSideOnTheLeft();
  // With the centre at x 10 the line is at 14, or at 6 when mirrored. An Ally at 13 is then inside
  // its area in the first case, and an Enemy at 14 is inside its own: the line itself belongs to
  // the Enemy side.
  const float line = centre->LocalPosition().x + (ownOnTheLeft ? kBaseAreaReach : -kBaseAreaReach);
  const float x = GetTransform().LocalPosition().x;
  if (faction_ == Entities::FactionType::Ally) return ownOnTheLeft ? x < line : x > line;
  if (faction_ == Entities::FactionType::Enemy) return ownOnTheLeft ? x >= line : x <= line;
  // A unit of any other side is in no base area.
  return false;
}

}  // namespace Engine::Components
