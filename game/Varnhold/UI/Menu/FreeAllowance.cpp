/*
 * Limits how many free videos a player may take per period, with separate limits and counters for
 * coins and gems. Read turns the remote options into limits, while the counts and period starts
 * live in FreeDataManager, so instances of one currency see the same usage. That is why the
 * counting methods are const: they change the shared data, not this object. An instance that did
 * not come from Read has a limit of 0 and is never available.
 */
#include "Varnhold/UI/Menu/FreeAllowance.h"

#include <algorithm>
#include <utility>

#include "Varnhold/Manager/Config/ConfigManager.h"
#include "Varnhold/Manager/PlayerData/FreeDataManager.h"
#include "Varnhold/Manager/PlayerData/ResetPeriod.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/Manager/Storage/SavedRecord.h"
#include "stage/base/DateTime.h"
#include "stage/base/Format.h"
#include "stage/base/Json.h"

namespace Varnhold::UI {

namespace {

using Manager::FreeDataManager;

constexpr const char* kOptionConfig = "option_config_v2";

struct Defaults {
  const char* totalMember;
  const char* hoursMember;
  std::int32_t total;
  std::int32_t hours;
};

// Five videos per 3 hours for coins and five per 12 hours for gems, where the options give no
// positive value.
constexpr Defaults kCoins{"total_free_coins", "reset_free_coins_hour", 5, 3};
constexpr Defaults kGems{"total_free_gems", "reset_free_gems_hour", 5, 12};

// An absent member reads as 0 and so shares the path of zero and negative values: 8 stays 8, while
// 0 or -2 gives the fallback.
std::int32_t Positive(const stage::Json& options, const char* member, std::int32_t fallback) {
  const std::int32_t value = stage::JsonValue<std::int32_t>(options, member, 0);
  return value > 0 ? value : fallback;
}

FreeDataManager& FreeData() { return Manager::ServiceLocator::Resolve<FreeDataManager>(); }

}  // namespace

FreeAllowance FreeAllowance::Read(Manager::ConfigManager& config, Currency currency) {
  auto parsed = stage::ParseJson(config.GetString(kOptionConfig));
  // Text that fails to parse, or is not an object, becomes an empty object, so the lookups below
  // all fall to their defaults.
  const stage::Json options = parsed && parsed.Value().is_object() ? std::move(parsed).Value() : stage::Json::object();
  const Defaults& defaults = currency == Currency::Coins ? kCoins : kGems;
  FreeAllowance allowance;
  allowance.currency_ = currency;
  allowance.totalFreeAds_ = Positive(options, defaults.totalMember, defaults.total);
  allowance.resetHours_ = Positive(options, defaults.hoursMember, defaults.hours);
  if (currency == Currency::Coins) {
    // An empty list is kept (no coins per video); only a missing one takes the built-in amounts.
    allowance.amounts_ = stage::FindMember(options, "free_coins_amounts") != nullptr
                             ? stage::JsonValue(options, "free_coins_amounts", std::vector<std::int32_t>{})
                             : std::vector<std::int32_t>{1000, 2000, 4000, 6000, 10000};
  }
  return allowance;
}

std::int32_t FreeAllowance::Taken() const {
  return currency_ == Currency::Coins ? FreeData().FreeCoinsAds() : FreeData().FreeGemsAds();
}

void FreeAllowance::ResetIfDue() const {
  FreeDataManager& data = FreeData();
  const bool coins = currency_ == Currency::Coins;
  const std::string& start = coins ? data.LastCoinsAdsResetTime() : data.LastGemsAdsResetTime();
  // The start text and its key must name the same currency, as must the setters below; otherwise
  // one currency's clock would restart the other's count.
  if (!Manager::ResetPeriod::IsDue(start, coins ? "LastCoinsAdsResetTime" : "LastGemsAdsResetTime",
                                   stage::TimeSpan::FromHours(resetHours_))) {
    return;
  }
  std::string now = Manager::SavedRecord::DateText(stage::DateTime::Now());
  if (coins) {
    data.SetFreeCoinsAds(0);
    data.SetLastCoinsAdsResetTime(std::move(now));
  } else {
    data.SetFreeGemsAds(0);
    data.SetLastGemsAdsResetTime(std::move(now));
  }
}

std::int32_t FreeAllowance::CountOne() const {
  // Not capped at the allowance, so the result is the true number of videos in this period.
  const std::int32_t count = Taken() + 1;
  if (currency_ == Currency::Coins) {
    FreeData().SetFreeCoinsAds(count);
  } else {
    FreeData().SetFreeGemsAds(count);
  }
  return count;
}

std::string FreeAllowance::CountText() const {
  // If the options lower the allowance to 3 after 5 videos were taken, this shows (3/3) rather
  // than (5/3).
  return stage::Format("({0}/{1})", std::min(Taken(), totalFreeAds_), totalFreeAds_);
}

}  // namespace Varnhold::UI
