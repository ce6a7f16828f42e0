#include "Content/LaunchBuilders.h"
#include "Varnhold/Manager/HourlyDataManager.h"
#include "Varnhold/Manager/PrefabManager.h"

namespace Content::Launch {
namespace {

using Engine::Strategy::BoosterType;
using Engine::Strategy::Subscription::RewardType;
using Varnhold::Manager::HourlyRewardInfo;

HourlyRewardInfo Slot(std::string description, RewardType type,
                      std::vector<Varnhold::Manager::RandomAmountInfo> amounts, std::int32_t amountFixed,
                      std::int32_t amountFreeClaim) {
  HourlyRewardInfo slot;
  slot.description = std::move(description);
  slot.type = type;
  slot.randomAmountInfo = std::move(amounts);
  slot.amountFixed = amountFixed;
  slot.amountFreeClaim = amountFreeClaim;
  return slot;
}

}  // namespace

std::vector<HourlyRewardInfo> HourlyRewardChain() {
  HourlyRewardInfo boosters = Slot("", RewardType::Booster, {}, 1, 1);
  boosters.randomBoosterInfo = {
      {BoosterType::MinerHarder, 40.0F}, {BoosterType::SwordRage, 30.0F}, {BoosterType::RainArrow, 30.0F}};
  boosters.typeFreeClaim = BoosterType::MinerHarder;
  return {
      Slot("x300", RewardType::Gold, {{200, 50.0F}, {300, 35.0F}, {500, 15.0F}}, 300, 100),
      Slot("x5", RewardType::Gem, {{3, 50.0F}, {5, 35.0F}, {8, 15.0F}}, 5, 2),
      std::move(boosters),
      Slot("x800", RewardType::Gold, {{500, 50.0F}, {800, 35.0F}, {1200, 15.0F}}, 800, 300),
  };
}

void BuildManagerObject(stage::Scene& scene) {
  stage::Object& managers = scene.CreateObject("Manager");
  auto& prefabs = managers.AddComponent<Varnhold::Manager::PrefabManager>();
  AddDialogTemplates(prefabs.inputDialog);
  managers.AddComponent<Varnhold::Manager::HourlyDataManager>(HourlyRewardChain());
  managers.DontDestroyOnLoad();
}

}  // namespace Content::Launch
