// Which way to finish a running upgrade early is offered, by the time left: free for a skill's
// first upgrades, gems (one per whole minute) for long waits, video or gems near the end, video
// alone in the last minute.
#pragma once

#include <cstdint>
#include <string>

#include "stage/base/TimeSpan.h"

namespace Varnhold::Manager {

enum class SkipPanel { Free, Gems, AdsOrGems, Ads };

struct SkipOffer {
  SkipPanel panel = SkipPanel::Free;
  std::int32_t gems = 0;  // the price while a gem choice shows, never 0 then
  // The countdown panel shows beside every offer but video-or-gems, which has its own time text.
  [[nodiscard]] bool ShowsCountdown() const { return panel != SkipPanel::AdsOrGems; }
};

[[nodiscard]] SkipOffer ChooseSkipOffer(std::int32_t currentLevel, stage::TimeSpan timeLeft);

// "h:m:s s" with total hours (a wait of a day or more keeps its days), "m:s s" or "s s", unpadded.
[[nodiscard]] std::string FormatTimeLeft(stage::TimeSpan timeLeft);

}  // namespace Varnhold::Manager
