// The single place where the game builds its gameplay and economy events: names, parameters in
// their fixed order and kinds. Each event goes to the registered AnalyticsManager at the moment
// of the call; an event that cannot be delivered (no service yet) is logged and dropped, so
// analytics never interrupts the game.
#pragma once

#include <cstdint>
#include <string>

#include "Varnhold/Analytics/AnalyticParameter.h"

namespace Varnhold::Analytics {

class AnalyticsController final {
 public:
  // Created on first use; it keeps no state between calls.
  [[nodiscard]] static AnalyticsController& GetInstance();

  void TrackEventClick(const std::string& category, const std::string& buttonName) const;
  void TrackEventPlay(const std::string& result) const;
  void TrackEventStatisticPlay(const std::string& result, const std::string& className, const std::string& classResult,
                               std::int32_t value) const;
  void TrackAd(const std::string& category, const std::string& adFormat, const std::string& adResult) const;
  void TrackEventNotEnoughGems(const std::string& category, const std::string& why) const;
  void TrackEventNotEnoughCoins(const std::string& category, const std::string& why) const;
  void TrackEventNotEnoughPoint(const std::string& category, const std::string& why) const;
  void TrackEventIAP(const std::string& category, const std::string& id, const std::string& result,
                     const std::string& sinktype, const std::string& sourcetype, const std::string& productId,
                     std::int32_t value, const std::string& reason) const;
  void TrackEventSoftCurrency(const std::string& category, const std::string& id, const std::string& sinktype,
                              const std::string& sourcetype, std::int32_t value, const std::string& reason) const;
  void TrackEventBooster(const std::string& category, const std::string& boosterName, const std::string& result,
                         std::int32_t value) const;
  void TrackEventUpgrade(const std::string& category, const std::string& result, const std::string& upgradeName,
                         const std::string& sinkType, const std::string& sourceType, std::int32_t value) const;
  void TrackEventUnlock(const std::string& category, const std::string& skinName) const;
  void TrackEventSelect(const std::string& category, const std::string& skinName) const;
  void TrackLatency(std::int32_t min, std::int32_t max, std::int32_t average) const;
  void TrackPvpResult(bool isWin, std::int32_t match) const;
  void TrackServerLogin(const std::string& serverip, std::int32_t latency) const;

  // Combined operations: one id ("now" in ms) per call, shared by the events they send.
  void TrackEventGemsRewarded(const std::string& category, const std::string& iapName, std::int32_t value) const;
  void TrackEventCointRewarded(const std::string& category, std::int32_t value) const;
  void TrackEventBoosterRewarded(const std::string& category, const std::string& boosterName, std::int32_t value) const;
  void TrackEventGemsBuyCoins(const std::string& category, const std::string& iapName, std::int32_t gemsValue,
                              std::int32_t coinsValue) const;
  void TrackEventGemsBuyBooster(const std::string& category, const std::string& boosterName, std::int32_t gemsValue,
                                std::int32_t boosterValue, const std::string& reason) const;
  void TrackEventGemsBuyReinforcements(const std::string& category, const std::string& id, std::int32_t gemsValue,
                                       const std::string& reason) const;
  void TrackEventCoinBuyUpgrade(const std::string& category, const std::string& upgradeName, std::int32_t coinValue,
                                std::int32_t upgradeValue) const;

  // A display name in lower case with every blank replaced by "_".
  [[nodiscard]] static std::string ConvertToTrackingName(const std::string& displayName);

 private:
  AnalyticsController() = default;

  static void Send(const std::string& name, const AnalyticParameters& parameters);
  void TrackNotEnough(const std::string& name, const std::string& category, const std::string& why) const;
  void TrackSkin(const std::string& name, const std::string& category, const std::string& skinName) const;
};

}  // namespace Varnhold::Analytics
