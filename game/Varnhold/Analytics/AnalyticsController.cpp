/*
 * Builds the game's analytics events and passes them to the analytics manager. The basic Track
 * methods list an event's parameters in the order vendors see them and hand them to Send. The
 * combined methods near the end describe one purchase or reward by calling the basic ones with
 * fixed result, sink and source texts. The controller stores nothing: the level, the empire and
 * the time are read from elsewhere during the call, so an event shows the state at sending.
 */
#include "Varnhold/Analytics/AnalyticsController.h"

#include <source_location>

#include "Varnhold/Analytics/Time.h"
#include "Varnhold/Manager/Analytics/AnalyticsManager.h"
#include "Varnhold/Manager/Analytics/FunctionLogger.h"
#include "Varnhold/Manager/PlayerData/LevelStoreManager.h"
#include "Varnhold/Manager/PlayerData/Record.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/base/Log.h"
#include "stage/base/TextCase.h"

namespace Varnhold::Analytics {
namespace {

using Manager::ServiceLocator;

// These helpers pick the parameter's kind. AnalyticParameter's constructors are explicit, so a
// bare text or number in the brace lists below would not compile.
AnalyticParameter S(std::string text) { return AnalyticParameter(std::move(text)); }
AnalyticParameter I(std::int32_t value) { return AnalyticParameter(value); }

// The level the events report: the last level reached, 0 during the tutorial (and before the
// level store has started).
std::int32_t GetLvName() {
  if (!ServiceLocator::HasService<Manager::LevelStoreManager>()) return 0;
  return ServiceLocator::Resolve<Manager::LevelStoreManager>().GetLastLevel();
}

// Each call reads the clock again, so events that must share an id need one result kept in a
// variable, as TrackEventGemsBuyCoins does.
std::string NowId() { return std::to_string(Time::Milliseconds()); }

// Works from left to right and resumes after the inserted text, so a replacement that contains the
// searched text is not replaced again. The searched text must not be empty: it would be found at
// every position and the loop would not end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace

AnalyticsController& AnalyticsController::GetInstance() {
  static AnalyticsController mInstance;
  return mInstance;
}

// Every event of this class leaves through here. The lambda captures the name and the parameters
// by reference, so it may run only while this call lasts.
void AnalyticsController::Send(const std::string& name, const AnalyticParameters& parameters) {
  Manager::AnalyticsManager::Deliver(name, [&](Manager::AnalyticsManager& manager) { manager.TrackEvent(name, parameters); });
}

void AnalyticsController::TrackEventClick(const std::string& category, const std::string& buttonName) const {
  // Taken inside the body, so the logged place is this line, whichever button was clicked.
  const auto here = std::source_location::current();
  if (ServiceLocator::HasService<Manager::FunctionLogger>()) {
    ServiceLocator::Resolve<Manager::FunctionLogger>().Log("", "TrackEventClick", here.file_name(),
                                                           static_cast<int>(here.line()));
  }
  Send("track_click", {{"category", S(category)}, {"button_name", S(buttonName)}});
}

// The level is read when the event is sent; reporting after the level store has moved on gives the
// new level, not the one played.
void AnalyticsController::TrackEventPlay(const std::string& result) const {
  Send("track_play", {{"level", I(GetLvName())}, {"result", S(result)}});
}

void AnalyticsController::TrackEventStatisticPlay(const std::string& result, const std::string& className,
                                                  const std::string& classResult, std::int32_t value) const {
  Send("track_statistic_play", {{"level", I(GetLvName())},
                                {"result", S(result)},
                                {"class_name", S(className)},
                                {"class_result", S(classResult)},
                                {"value", I(value)}});
}

void AnalyticsController::TrackAd(const std::string& category, const std::string& adFormat,
                                  const std::string& adResult) const {
  Send("track_ad", {{"category", S(category)}, {"ad_format", S(adFormat)}, {"ad_result", S(adResult)}});
}

// Shared by the three shortage events, which differ only in their name. The reason goes out under
// the key "label".
void AnalyticsController::TrackNotEnough(const std::string& name, const std::string& category,
                                         const std::string& why) const {
  Send(name, {{"category", S(category)}, {"level", I(GetLvName())}, {"label", S(why)}});
}

void AnalyticsController::TrackEventNotEnoughGems(const std::string& category, const std::string& why) const {
  TrackNotEnough("track_not_enough_gem", category, why);
}

void AnalyticsController::TrackEventNotEnoughCoins(const std::string& category, const std::string& why) const {
  TrackNotEnough("track_not_enough_coin", category, why);
}

void AnalyticsController::TrackEventNotEnoughPoint(const std::string& category, const std::string& why) const {
  TrackNotEnough("track_not_enough_point", category, why);
}

// The id goes out before the category, although the arguments come the other way round, and no
// level is sent, unlike in the soft currency event. The text arguments share one type, so a
// swapped pair still compiles.
void AnalyticsController::TrackEventIAP(const std::string& category, const std::string& id, const std::string& result,
                                        const std::string& sinktype, const std::string& sourcetype,
                                        const std::string& productId, std::int32_t value,
                                        const std::string& reason) const {
  Send("track_iap", {{"id", S(id)},
                     {"category", S(category)},
                     {"result", S(result)},
                     {"sink_type", S(sinktype)},
                     {"source_type", S(sourcetype)},
                     {"product_id", S(productId)},
                     {"value", I(value)},
                     {"reason", S(reason)}});
}

void AnalyticsController::TrackEventSoftCurrency(const std::string& category, const std::string& id,
                                                 const std::string& sinktype, const std::string& sourcetype,
                                                 std::int32_t value, const std::string& reason) const {
  Send("track_soft_currency", {{"category", S(category)},
                               {"level", I(GetLvName())},
                               {"id", S(id)},
                               {"sink_type", S(sinktype)},
                               {"source_type", S(sourcetype)},
                               {"value", I(value)},
                               {"reason", S(reason)}});
}

void AnalyticsController::TrackEventBooster(const std::string& category, const std::string& boosterName,
                                            const std::string& result, std::int32_t value) const {
  Send("track_booster", {{"category", S(category)},
                         {"level", I(GetLvName())},
                         {"booster_name", S(boosterName)},
                         {"result", S(result)},
                         {"value", I(value)}});
}

// The result uses the key "upgrade_result" here, not "result" as in the booster event. The empire
// is the one selected at the time of the call.
void AnalyticsController::TrackEventUpgrade(const std::string& category, const std::string& result,
                                            const std::string& upgradeName, const std::string& sinkType,
                                            const std::string& sourceType, std::int32_t value) const {
  Send("track_upgrade", {{"category", S(category)},
                         {"upgrade_result", S(result)},
                         {"upgrade_name", S(upgradeName)},
                         {"empire_name", S(Manager::Record::SelectedEmpire())},
                         {"level", I(GetLvName())},
                         {"sink_type", S(sinkType)},
                         {"source_type", S(sourceType)},
                         {"value", I(value)}});
}

// Gives the unlock and select events the same two parameters; a parameter added here reaches both.
void AnalyticsController::TrackSkin(const std::string& name, const std::string& category,
                                    const std::string& skinName) const {
  Send(name, {{"category", S(category)}, {"skin_name", S(skinName)}});
}

void AnalyticsController::TrackEventUnlock(const std::string& category, const std::string& skinName) const {
  TrackSkin("track_unlock", category, skinName);
}

void AnalyticsController::TrackEventSelect(const std::string& category, const std::string& skinName) const {
  TrackSkin("track_select", category, skinName);
}

void AnalyticsController::TrackLatency(std::int32_t min, std::int32_t max, std::int32_t average) const {
  Send("track_latency", {{"min_latency", I(min)}, {"max_latency", I(max)}, {"average_latency", I(average)}});
}

void AnalyticsController::TrackPvpResult(bool isWin, std::int32_t match) const {
  Send("pvp_result", {{"result", S(isWin ? "pvp_win" : "pvp_lose")}, {"match", I(match)}});
}

void AnalyticsController::TrackServerLogin(const std::string& serverip, std::int32_t latency) const {
  Send("track_server", {{"server_ip", S(serverip)}, {"latency", I(latency)}});
}

// Gems from a rewarded ad are reported as an IAP event, with the ad as sink, gems as source and a
// fresh id.
void AnalyticsController::TrackEventGemsRewarded(const std::string& category, const std::string& iapName,
                                                 std::int32_t value) const {
  TrackEventIAP(category, NowId(), "iap_rewarded", "sink_rewarded_ad", "source_gem", iapName, value,
                "hard_currency_by_ads");
}

void AnalyticsController::TrackEventCointRewarded(const std::string& category, std::int32_t value) const {
  TrackEventSoftCurrency(category, NowId(), "sink_rewarded_ad", "source_coin", value, "soft_currency_by_ads");
}

// No id is made, because the booster event has no parameter for one.
void AnalyticsController::TrackEventBoosterRewarded(const std::string& category, const std::string& boosterName,
                                                    std::int32_t value) const {
  TrackEventBooster(category, boosterName, "booster_rewarded", value);
}

void AnalyticsController::TrackEventGemsBuyCoins(const std::string& category, const std::string& iapName,
                                                 std::int32_t gemsValue, std::int32_t coinsValue) const {
  // An iapName of "coins_small" gives the reason "buy_soft_currency_small"; the product id keeps
  // the original text.
  const std::string reason = "buy_" + ReplaceAll(iapName, "coins", "soft_currency");
  // Made once, so both halves of the exchange can be joined on the same id.
  const std::string id = NowId();
  TrackEventIAP(category, id, "iap_buy_done", "sink_gem", "", iapName, gemsValue, reason);
  TrackEventSoftCurrency(category, id, "sink_gem", "source_coin", coinsValue, reason);
}

void AnalyticsController::TrackEventGemsBuyBooster(const std::string& category, const std::string& boosterName,
                                                   std::int32_t gemsValue, std::int32_t boosterValue,
                                                   const std::string& reason) const {
  // The id reaches only the IAP event; the booster event has no such parameter and shares just the
  // category and the booster's name with it.
  TrackEventIAP(category, NowId(), "iap_buy_done", "sink_gem", "source_booster", boosterName, gemsValue, reason);
  TrackEventBooster(category, boosterName, "booster_buy_done", boosterValue);
}

// The caller supplies the id here, and the product name is a fixed text. Only the gem side is
// reported.
void AnalyticsController::TrackEventGemsBuyReinforcements(const std::string& category, const std::string& id,
                                                          std::int32_t gemsValue, const std::string& reason) const {
  TrackEventIAP(category, id, "iap_buy_done", "sink_gem", "", "Reinforcements", gemsValue, reason);
}

void AnalyticsController::TrackEventCoinBuyUpgrade(const std::string& category, const std::string& upgradeName,
                                                   std::int32_t coinValue, std::int32_t upgradeValue) const {
  // The coin value goes into the first event and the upgrade value into the second; only the first
  // carries the id.
  TrackEventSoftCurrency(category, NowId(), "sink_coin", "source_upgrade", coinValue, "upgrade_by_soft_currency");
  TrackEventUpgrade(category, "upgrade_buy_done", upgradeName, "sink_coin", "source_upgrade", upgradeValue);
}

// "Golden Spear" becomes "golden_spear". Each blank gives its own underscore, so two in a row give
// two, and other white space stays.
std::string AnalyticsController::ConvertToTrackingName(const std::string& displayName) {
  return ReplaceAll(stage::ToLowerAscii(displayName), " ", "_");
}

}  // namespace Varnhold::Analytics
