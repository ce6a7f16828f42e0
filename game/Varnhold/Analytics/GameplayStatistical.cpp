/*
 * Counts the units of one battle by kind and by way of arrival, and turns the counts into events
 * when it ends. Create starts the battle's object, OnSpawn adds to it, and OnGameOver sends and
 * destroys it; Release drops it without sending. All of them go through the single holder in
 * Current, so spawns before Create or after the end are ignored.
 */
#include "Varnhold/Analytics/GameplayStatistical.h"

#include <algorithm>
#include <memory>

#include "Varnhold/Analytics/AnalyticsController.h"
#include "stage/base/Log.h"

namespace Varnhold::Analytics {
namespace {

using Engine::Entities::EntityType;

std::unique_ptr<GameplayStatistical>& Current() {
  static std::unique_ptr<GameplayStatistical> instance;
  return instance;
}

}  // namespace

// The old object is destroyed here, so a reference or Instance pointer kept from an earlier battle
// must not be used any more.
GameplayStatistical& GameplayStatistical::Create() {
  Current() = std::make_unique<GameplayStatistical>();
  return *Current();
}

GameplayStatistical* GameplayStatistical::Instance() { return Current().get(); }

void GameplayStatistical::Release() { Current().reset(); }

void GameplayStatistical::OnSpawn(EntityType entity, const std::string& classResult) {
  if (auto* statistics = Instance()) statistics->Count(entity, classResult);
}

// Two Miners with the same result give one entry with Value 2; a Miner with another result starts
// its own entry at 1. Entries keep the order of first arrival, which is also the order of the
// events.
void GameplayStatistical::Count(EntityType entity, const std::string& classResult) {
  const auto entry = std::find_if(m_Values.begin(), m_Values.end(), [&](const GameplayStatisticalValue& value) {
    return value.Entity == entity && value.Result == classResult;
  });
  if (entry != m_Values.end()) {
    ++entry->Value;
  } else {
    m_Values.push_back({entity, classResult, 1});
  }
}

void GameplayStatistical::OnGameOver(const std::string& /*category*/, const std::string& result) {
  // Taken out first, so a report raised from inside the events cannot send them twice.
  const std::unique_ptr<GameplayStatistical> statistics = std::move(Current());
  if (!statistics) return;
  auto& analytics = AnalyticsController::GetInstance();
  analytics.TrackEventPlay(result);
  for (const auto& value : statistics->m_Values) {
    analytics.TrackEventStatisticPlay(result, Convert(value.Entity), value.Result, value.Value);
  }
}

std::string GameplayStatistical::Convert(EntityType entity) {
  switch (entity) {
    case EntityType::Miner: return "miner";
    case EntityType::Sword: return "sword";
    case EntityType::Archer: return "archer";
    case EntityType::Spear: return "spear";
    case EntityType::Wizard: return "wizard";
    case EntityType::Giant: return "giant";
    case EntityType::ArcherTower: return "archer_tower";
    case EntityType::Minion: return "minion";
    case EntityType::Boss: return "boss";
    case EntityType::SpearLegend: return "spear_legend";
    case EntityType::Healer: return "healer";
    case EntityType::Catapult: return "catapult";
    default: break;
  }
  // Statue, for example, ends up here. OnGameOver still sends such an entry's count, with an empty
  // class name.
  stage::Log::Error("GameplayStatistical: no class name for unit " + std::to_string(static_cast<int>(entity)));
  return "";
}

}  // namespace Varnhold::Analytics
