/*
 * Picks a booster tip from the player's stock and the state of the battle. Step counts time and
 * calls Check, which ranks the owned boosters, tests them with Suits and hands the first match to
 * ShowRecommend, or hides the tip when none fits. The last shown type is the shared state:
 * ShowRecommend compares against it and HideRecommend resets it. Init has to supply both managers
 * before Step does anything.
 */
#include "Varnhold/Recommend/RecommendBooster.h"

#include <algorithm>

#include "Engine/Entities/FactionType.h"
#include "Engine/Manager/IGoldManager.h"
#include "Engine/Manager/ILevelManager.h"
#include "Engine/Strategy/LevelButtons.h"
#include "Varnhold/Manager/PlayerData/BoosterStoreManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/UI/Battle/BoosterContainer.h"
#include "stage/core/Object.h"

namespace Varnhold::Recommend {

using Engine::Entities::EntityType;
using Manager::ServiceLocator;

void RecommendBooster::Init(Engine::Manager::IGoldManager& goldManager, Engine::Manager::ILevelManager& levelManager,
                            bool enable) {
  _goldManager = &goldManager;
  _levelManager = &levelManager;
  SetEnable(enable);
}

void RecommendBooster::SetEnable(bool enable) {
  if (!_enable) HideRecommend();
  _enable = enable;
}

void RecommendBooster::Step(float deltaSeconds) {
  // The tutorial battle never initialises the tips: they stay off there whatever the setting.
  if (!_enable || !_levelManager || !_goldManager) return;
  const bool tipShown = widget && widget->ActiveSelf();
  // The interval is chosen again on each call, so hiding the tip early puts the wait back to 30 s
  // while the counter keeps what it has. The counter is tested before it grows: with steps of 0.5
  // s it reaches 30 on the 60th call, and Check runs on the 61st.
  const float interval = tipShown ? WaitToReset : WaitToRecommend;
  if (_counterWaitToRecommend < interval) {
    _counterWaitToRecommend += deltaSeconds;
    return;
  }
  _counterWaitToRecommend = 0.0F;
  Check();
}

void RecommendBooster::Check() {
  if (!ServiceLocator::HasService<Manager::BoosterStoreManager>()) return;
  const auto& stock = ServiceLocator::Resolve<Manager::BoosterStoreManager>();
  std::vector<BoosterType> candidates;
  for (BoosterType type : _boosters) {
    if (stock.GetBoosterValue(type) > 0) candidates.push_back(type);
  }
  // Largest stock first; the stable sort leaves ties in _boosters order. With 5 SwordRage, 2
  // Healer and 2 Ambush the order is SwordRage, Ambush, Healer, and the first one that suits wins.
  std::stable_sort(candidates.begin(), candidates.end(), [&stock](BoosterType a, BoosterType b) {
    return stock.GetBoosterValue(a) > stock.GetBoosterValue(b);
  });
  const auto found = std::find_if(candidates.begin(), candidates.end(), [this](BoosterType type) { return Suits(type); });
  if (found == candidates.end()) {
    HideRecommend();
    return;
  }
  ShowRecommend(*found);
}

// Reads both managers unchecked, relying on the test in Step. A type without an unlock level, or
// one above the current level, is refused before the battle is looked at.
bool RecommendBooster::Suits(BoosterType type) const {
  const auto unlock = Engine::Strategy::UnlockLevel(type);
  if (!unlock || _levelManager->CurrentLevel() < *unlock) return false;
  const Engine::Manager::ILevelManager& level = *_levelManager;
  switch (type) {
    case BoosterType::MinerHarder: {
      const auto population = level.GetPopulationCount();
      const auto& golds = _goldManager->Golds();
      return population.AllyCount < population.EnemyCount && level.GetAllyTypeCount(EntityType::Miner) >= 1 &&
             golds[0] < golds[1];
    }
    case BoosterType::Ambush: {
      const auto points = level.GetMatchPoint();
      // A tie counts as suitable here, unlike the strict comparisons of the troop counts.
      return points.AllyPoints <= points.EnemyPoints;
    }
    case BoosterType::SwordRage:
      return level.SwordIsFight();
    case BoosterType::Healer:
      return level.NeedHealer();
    case BoosterType::GoldenSpear:
      return level.GetAllyTypeCount(EntityType::Spear) < level.GetEnemyTypeCount(EntityType::Spear);
    case BoosterType::Griffon:
      return level.GetAllyTypeCount(EntityType::Giant) < level.GetEnemyTypeCount(EntityType::Giant);
    case BoosterType::StatueTurret:
      return level.GetStatuePercentHealth(Engine::Entities::FactionType::Ally) < kWeakStatue;
    case BoosterType::SpearMadness:
      return level.SpearIsFight();
    case BoosterType::RainArrow:
      return level.ArcherTowerIsFight() || level.ArcherIsFight();
    default:
      return false;
  }
}

// Gives the index into boosterOriginal, so the scene's list must keep this order. MinerHarder
// takes the default, 0, as does a type without a case.
int RecommendBooster::PositionOf(BoosterType type) {
  switch (type) {
    case BoosterType::SwordRage: return 6;
    case BoosterType::Healer: return 3;
    case BoosterType::RainArrow: return 8;
    case BoosterType::SpearMadness: return 7;
    case BoosterType::GoldenSpear: return 4;
    case BoosterType::StatueTurret: return 2;
    case BoosterType::Griffon: return 5;
    case BoosterType::Ambush: return 1;
    default: return 0;
  }
}

void RecommendBooster::ShowRecommend(BoosterType type) {
  // Never the same tip twice in a row: finding it again takes it away.
  if (type == _prevRecommend) {
    // Hiding also resets the remembered type, so the same booster can return at a later check:
    // shown, taken away about 3 s later, then eligible again after the 30 s wait.
    HideRecommend();
    return;
  }
  _prevRecommend = type;
  if (!boosterContainer) return;
  boosterContainer->OpenContainer([this, type, life = Life()] {
    // The container may call back after this component is gone, so the life token is tested before
    // a member is touched.
    if (!life.Alive()) return;
    const auto position = static_cast<std::size_t>(PositionOf(type));
    // An index beyond the list or an empty entry leaves the pointer where it was; the tip still
    // appears.
    if (boosterClone && position < boosterOriginal.size() && boosterOriginal[position]) {
      boosterClone->GetTransform().SetPosition(boosterOriginal[position]->GetTransform().Position());
    }
    if (boosterContainer) boosterContainer->SetOnRecommendCallback([this] { HideRecommend(); });
    if (widget) widget->SetActive(true);
  });
}

void RecommendBooster::HideRecommend() {
  _prevRecommend = BoosterType::Unknown;
  if (widget) widget->SetActive(false);
  if (!boosterContainer) return;
  boosterContainer->CloseContainer();
  boosterContainer->SetOnRecommendCallback(nullptr);
}

}  // namespace Varnhold::Recommend
