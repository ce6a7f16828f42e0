/*
 * Passes boosters on to the managers that carry them out, along two paths. Timed boosters live in
 * the Boostable component, and Begin connects their start, end and progress callbacks to the
 * control manager and to ProcessCallback. Provider, health and ambush boosters act at once through
 * the level manager. Outside a world, or without the manager needed, a request does nothing.
 */
#include "Engine/Entities/BoosterControl.h"

#include <optional>
#include <string>

#include "Engine/Components/AmbushAmbientSpeaker.h"
#include "Engine/Components/AmbushSpot.h"
#include "Engine/Components/Boostable.h"
#include "Engine/Components/Updater.h"
#include "Engine/Manager/IEntityManager.h"
#include "Engine/Entities/Soldier.h"
#include "Engine/Manager/ILevelManager.h"
#include "Varnhold/Manager/Battle/IControlManager.h"
#include "stage/base/Log.h"
#include "stage/core/Object.h"

namespace Engine::Entities {

void BoosterControl::OnCreate() {
  boostable_ = GetObject().GetComponent<Components::Boostable>();
  // The callbacks are connected in the begin pass, so a Boostable that Boosters() adds before then
  // is connected like one found here.
  if (auto* updater = GetObject().GetComponent<Components::Updater>()) updater->OnBegin([this] { Begin(); });
}

void BoosterControl::Begin() {
  // A missing spot is only logged, because the timed boosters below work without it.
  if (!m_AmbushSpot) stage::Log::Error("BoosterControl has no AmbushSpot: ambush boosters will make no units");
  if (boostable_ == nullptr) return;
  Strategy::Booster::TimedBoosters& boosters = boostable_->Boosters();
  // The callbacks capture this entity, so the boosters must not call them after it is destroyed.
  boosters.SetBoostCallback([this](Strategy::IDBooster id, EntityType type, std::int32_t amount) {
    Boost(id, type, amount);
  });
  boosters.SetTimeEndCallback([this](Strategy::IDBooster id, EntityType type) { EndBoost(id, type); });
  boosters.setProcessCallback([this](Strategy::BoosterType type, float value) { Process(type, value); });
}

Strategy::Booster::TimedBoosters& BoosterControl::Boosters() {
  if (boostable_ == nullptr) boostable_ = &GetObject().AddComponent<Components::Boostable>();
  return boostable_->Boosters();
}

void BoosterControl::Boost(Strategy::IDBooster idBooster, EntityType entityType, std::int32_t amount) const {
  Manager::IEntityManager* world = EntityManager();
  if (world != nullptr && world->ControlManager() != nullptr) {
    // The control manager takes the unit type before the booster id, the reverse of the order
    // received here.
    world->ControlManager()->EnableBooster(entityType, idBooster, amount);
  }
}

void BoosterControl::EndBoost(Strategy::IDBooster idBooster, EntityType entityType) const {
  Manager::IEntityManager* world = EntityManager();
  if (world != nullptr && world->ControlManager() != nullptr) {
    world->ControlManager()->DisableBooster(entityType, idBooster);
  }
}

void BoosterControl::Process(Strategy::BoosterType type, float value) const {
  // The callback is looked up on each call, so it may be set or replaced after Begin; while it is
  // empty, progress is dropped.
  if (ProcessCallback) ProcessCallback(type, value);
}

void BoosterControl::ApplyProvideBooster(Strategy::BoosterType /*type*/, EntityType kind, std::int32_t /*amount*/,
                                         bool limited) {
  Manager::IEntityManager* world = EntityManager();
  if (world == nullptr || world->LevelManager() == nullptr) return;
  // No position is given here, unlike an ambush, which passes a point of its spot. The limited
  // flag goes through unchanged, whereas ambush units pass false.
  world->LevelManager()->CreateInstantNewSoldier(kind, FactionType::Ally, kUsedBoosterLabel, std::nullopt, limited);
}

void BoosterControl::ApplyHealthBooster(Strategy::BoosterType /*type*/, EntityType /*kind*/, std::int32_t amount) {
  Manager::IEntityManager* world = EntityManager();
  if (world == nullptr || world->LevelManager() == nullptr) return;
  world->LevelManager()->GiveStatueHealth(FactionType::Ally, amount);
}

void BoosterControl::ApplyAmbushBooster(Strategy::BoosterType /*type*/, EntityType kind, std::int32_t amount) {
  Components::AmbushAmbientSpeaker* speaker = Components::AmbushAmbientSpeaker::Create();
  Ambush(kind, FactionType::Ally, amount, true, speaker);
}

void BoosterControl::ApplyEnemyAmbush(EntityType kind, std::int32_t amount) {
  // Enemy ambushes pass no speaker, so their soldiers are not followed.
  Ambush(kind, FactionType::Enemy, amount, false, nullptr);
}

void BoosterControl::Ambush(EntityType kind, FactionType side, std::int32_t amount, bool stopAtFailure,
                            Components::AmbushAmbientSpeaker* speaker) {
  Manager::IEntityManager* world = EntityManager();
  const Components::AmbushSpot* spot = m_AmbushSpot.Get();
  if (world == nullptr || world->LevelManager() == nullptr || spot == nullptr) return;
  // A zero or negative amount makes nothing. With an amount of 5 and a failure only at the third
  // unit, the ally ambush ends with 2 units, while the enemy one goes on to the fourth and fifth
  // and ends with 4.
  for (std::int32_t i = 0; i < amount; ++i) {
    // The point is drawn inside the loop, so each unit asks the spot for its own.
    Entity* unit =
        world->LevelManager()->CreateInstantNewSoldier(kind, side, kUsedBoosterLabel, spot->GetRandomPoint(), false);
    if (unit == nullptr) {
      if (stopAtFailure) break;
      continue;
    }
    // A unit that is not a Soldier still joins the battle; it is just not handed to the speaker.
    auto* soldier = dynamic_cast<Soldier*>(unit);
    if (speaker != nullptr && soldier != nullptr) speaker->AddSoldier(*soldier, true);
  }
}

}  // namespace Engine::Entities
