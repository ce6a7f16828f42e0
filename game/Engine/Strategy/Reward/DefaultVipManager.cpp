/*
 * Parses the text once, in the constructor, into a map with one row per track. GetVipReward then
 * only looks rows up and hands out pointers into that map, which nothing changes after
 * construction, so they hold as long as the manager does.
 */
#include "Engine/Strategy/Reward/DefaultVipManager.h"

#include <optional>
#include <string>

#include "stage/base/Json.h"
#include "stage/base/Log.h"

namespace Engine::Strategy::Subscription {

namespace {

std::optional<SubscriptionType> ParseType(const std::string& text) {
  if (text == "normal") return SubscriptionType::Normal;
  if (text == "vip") return SubscriptionType::Vip;
  return std::nullopt;
}

}  // namespace

DefaultVipManager::DefaultVipManager(std::string_view vipConfigText) {
  auto parsed = stage::ParseJson(vipConfigText);
  if (!parsed || !parsed.Value().is_object()) {
    stage::Log::Error("The gift-track configuration \"vip_config\" is not a JSON object; the track has no gifts");
    return;
  }
  for (const stage::Json& row : stage::JsonValue(parsed.Value(), "subscriptions", stage::Json::array())) {
    const std::string typeText = stage::JsonValue(row, "type", "");
    const auto type = ParseType(typeText);
    if (!type) {
      stage::Log::Error("Skipping the gift-track row of unknown type \"" + typeText + "\"");
      continue;
    }
    VipReward reward;
    reward.Type = *type;
    // Gifts are appended in text order, which is the slot order the row promises. An element
    // without an amount counts as 0.
    for (const stage::Json& element : stage::JsonValue(row, "elements", stage::Json::array())) {
      reward.Elements.push_back(
          {stage::JsonValue(element, "reward", ""), stage::JsonValue<std::int32_t>(element, "amount", 0)});
    }
    // A repeated type replaces the whole row and merges nothing: "vip" rows of three and then two
    // gifts leave two.
    vipRewards_.insert_or_assign(*type, std::move(reward));
  }
}

const VipReward* DefaultVipManager::GetVipReward(SubscriptionType type) const {
  const auto found = vipRewards_.find(type);
  return found == vipRewards_.end() ? nullptr : &found->second;
}

}  // namespace Engine::Strategy::Subscription
