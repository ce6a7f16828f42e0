// What the start-up sequence writes to the log: one "<step> took <n> ms" line per counted step.
#pragma once

#include <string>
#include <vector>

#include "stage/base/Log.h"

namespace Varnhold::Manager::Testing {

// The twenty counted steps, in the order they run.
inline const std::vector<std::string> kStartupStepNames = {
    "InitializeDataManager",         "InitializeSecondDataManager",    "InitializeNimbusManager",
    "InitializeConfigManager",       "InitializeSceneLoader",          "InitializeStoreManager",
    "InitializeBonusManager",        "InitializeFunctionLogger",       "InitializeMessagingManager",
    "InitializeAnalyticsManager",    "InitializeAdsManager",           "InitializeNotificationManager",
    "InitializeAudioManager",        "InitializeLevelStoreManager",    "InitializeUpgradeManager",
    "InitializeBoosterStoreManager", "InitializeGameDifficultManager", "InitializeVipManager",
    "InitializeFreeManager",         "InitializeSkinManager",
};

// The steps the log shows as done, in order.
inline std::vector<std::string> StartupStepsLogged(const stage::CaptureLogSink& sink) {
  std::vector<std::string> steps;
  for (const auto& record : sink.Records()) {
    const auto end = record.text.find(" took ");
    if (record.text.rfind("Initialize", 0) == 0 && end != std::string::npos) steps.push_back(record.text.substr(0, end));
  }
  return steps;
}

}  // namespace Varnhold::Manager::Testing
