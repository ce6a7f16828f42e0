// The hourly gift's chain of slots, which designers tune in the text asset "Content/HourlyGiftChain".
#include "Content/LaunchBuilders.h"
#include "Varnhold/Manager/PlayerData/HourlyDataManager.h"
#include "stage/base/EnumNames.h"
#include "stage/base/Json.h"
#include "stage/base/Log.h"
#include "stage/res/Resources.h"

namespace Content::Launch {
namespace {

using Engine::Strategy::BoosterType;
using Engine::Strategy::BoosterTypeNames;
using Engine::Strategy::Subscription::RewardType;
using Varnhold::Manager::HourlyRewardInfo;

constexpr const char* kChainAsset = "Content/HourlyGiftChain";

// The table is built on the first call and then shared. Only these three names can be given in the
// asset; another reward type needs an entry here first.
const stage::EnumNames<RewardType>& RewardTypeNames() {
  static const stage::EnumNames<RewardType> names{
      {RewardType::Gold, "Gold"}, {RewardType::Gem, "Gem"}, {RewardType::Booster, "Booster"}};
  return names;
}

// Absent or mistyped members keep the slot's defaults, as every designer-set record does.
HourlyRewardInfo ReadSlot(const stage::Json& json) {
  // Every read below passes the slot's own current value as the fallback, so the defaults live in
  // HourlyRewardInfo alone.
  HourlyRewardInfo slot;
  slot.description = stage::JsonValue(json, "description", slot.description);
  slot.icon = stage::JsonValue(json, "icon", slot.icon);
  slot.iconFreeClaim = stage::JsonValue(json, "iconFreeClaim", slot.iconFreeClaim);
  slot.amountFixed = stage::JsonValue(json, "amountFixed", slot.amountFixed);
  slot.amountFreeClaim = stage::JsonValue(json, "amountFreeClaim", slot.amountFreeClaim);
  // A name the table does not know leaves the default type in place, without an error.
  slot.type = RewardTypeNames().ParseOr(stage::JsonValue(json, "type", ""), slot.type);
  slot.typeFreeClaim = BoosterTypeNames().ParseOr(stage::JsonValue(json, "typeFreeClaim", ""), slot.typeFreeClaim);
  // The end check must come before the iterator is used. A member that is absent or not an array
  // adds no entries.
  if (const auto amounts = json.find("randomAmountInfo"); amounts != json.end() && amounts->is_array()) {
    for (const auto& amount : *amounts) {
      // An entry that lacks a member is still added, with 0 in its place.
      slot.randomAmountInfo.push_back({stage::JsonValue(amount, "amount", 0), stage::JsonValue(amount, "percent", 0.0F)});
    }
  }
  if (const auto boosters = json.find("randomBoosterInfo"); boosters != json.end() && boosters->is_array()) {
    for (const auto& booster : *boosters) {
      // An unknown booster name becomes MinerHarder and keeps its percent, so the entry is not
      // dropped from the draw.
      slot.randomBoosterInfo.push_back({BoosterTypeNames().ParseOr(stage::JsonValue(booster, "type", ""),
                                                                   BoosterType::MinerHarder),
                                        stage::JsonValue(booster, "percent", 0.0F)});
    }
  }
  return slot;
}

}  // namespace

std::vector<HourlyRewardInfo> HourlyRewardChain() {
  const auto text = stage::Resources::LoadText(kChainAsset);
  // A missing asset costs the player the gift but does not stop the launch: the error is logged
  // and the chain is empty.
  if (!text) {
    stage::Log::Error("The hourly gift has no slots: " + text.Error());
    return {};
  }
  const auto json = stage::ParseJson(text.Value());
  // The parse result is tested first, since its value may be read only after a successful parse.
  if (!json || !json.Value().is_array()) {
    stage::Log::Error(std::string("The hourly gift has no slots: ") + kChainAsset + " is not a JSON array");
    return {};
  }
  std::vector<HourlyRewardInfo> chain;
  // Each array element yields one slot, so the order in the asset is the order of the chain.
  for (const auto& slot : json.Value()) chain.push_back(ReadSlot(slot));
  return chain;
}

}  // namespace Content::Launch
