/*
 * Routes gameplay events to the typed vendor alone and conversions to a combined manager over both
 * vendors. The constructors chain down to one that takes ready managers and loads the saved list
 * of sent conversions, so repeats are recognised from the first call. Each new conversion goes to
 * the vendors, joins that list and is written back to the preferences.
 */
#include "Varnhold/Manager/Analytics/MultiAnalyticsManager.h"

#include <algorithm>
#include <cctype>

#include "Omberlyn/Analytics/FlurryAnalyticsManager.h"
#include "Omberlyn/Analytics/NimbusAnalyticsManager.h"
#include "Omberlyn/Analytics/TrailmarkManager.h"
#include "Omberlyn/Runtime/Manager/MultiAnalyticsManager.h"
#include "Varnhold/Manager/Storage/SaveKeys.h"
#include "stage/base/Json.h"
#include "stage/base/Log.h"

namespace Varnhold::Manager {
namespace {

constexpr float kStartTimeOutSeconds = 2.0F;

// Empty text counts as blank, since all_of is true over no characters. The unsigned char matters:
// isspace is undefined for negative values, which plain char can give for non-ASCII bytes.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

// Vendors are built on this path and the next; the constructor over ready managers builds none.
MultiAnalyticsManager::MultiAnalyticsManager() : MultiAnalyticsManager(AnalyticsKeys::FromEnvironment()) {}

MultiAnalyticsManager::MultiAnalyticsManager(const AnalyticsKeys& keys) : MultiAnalyticsManager(BuildVendors(keys)) {}

MultiAnalyticsManager::MultiAnalyticsManager(Vendors vendors)
    : MultiAnalyticsManager(std::move(vendors.typedManager), std::move(vendors.attributionManager)) {}

MultiAnalyticsManager::Vendors MultiAnalyticsManager::BuildVendors(const AnalyticsKeys& keys) {
  // Building the start-only vendor's manager starts that SDK; nothing calls it afterwards.
  (void)Omberlyn::FlurryAnalyticsManager::Builder().SetAndroidApiKey(keys.flurryApiKey).Build();
  // The statements run in the order the vendors must be built, so keep it when adding one.
  Vendors vendors;
  vendors.typedManager = Omberlyn::NimbusAnalyticsManager::Builder().Build();
  vendors.attributionManager =
      Omberlyn::TrailmarkManager::Builder().SetDevKey(keys.trailmarkDevKey).SetAppId("").SetIsDebug(false).Build();
  return vendors;
}

// The typed manager is moved into its member first and then copied into the list. This relies on
// _nimbusAnalytic being declared before _multiAnalyticsManager, because members initialise in
// declaration order.
MultiAnalyticsManager::MultiAnalyticsManager(std::shared_ptr<Omberlyn::IAnalyticsManager> typedManager,
                                             std::shared_ptr<Omberlyn::IAnalyticsManager> attributionManager)
    : _nimbusAnalytic(std::move(typedManager)),
      _multiAnalyticsManager(std::make_shared<Omberlyn::MultiAnalyticsManager>(
          std::vector<std::shared_ptr<Omberlyn::IAnalyticsManager>>{_nimbusAnalytic, std::move(attributionManager)})) {
  LoadTracked();
}

void MultiAnalyticsManager::LoadTracked() {
  const std::string text = SaveKeys::Direct(KeyTrackedEvent).GetString(KeyTrackedEvent, "");
  // Nothing saved yet, as on a first run: the list stays empty and no warning is logged.
  if (text.empty()) return;
  const auto parsed = stage::ParseJson(text);
  // Anything but an array of texts is treated like a parse error: the list starts empty and the
  // next conversion overwrites the record.
  if (!parsed || !parsed.Value().is_array() ||
      !std::all_of(parsed.Value().begin(), parsed.Value().end(), [](const stage::Json& item) { return item.is_string(); })) {
    stage::Log::Warning("Ignoring the unreadable saved " + std::string(KeyTrackedEvent) + ": " + text);
    return;
  }
  // Reached only when every item is known to be text, so the list is never filled halfway.
  for (const auto& item : parsed.Value()) _tracked.push_back(item.get<std::string>());
}

stage::Task<bool> MultiAnalyticsManager::Initialize() {
  // The task is stored at the first call, so callers arriving while the start is still running
  // share it.
  if (!_initializationTask.Valid()) _initializationTask = Start();
  return _initializationTask;
}

stage::Task<bool> MultiAnalyticsManager::Start() {
  // The result of the start is not looked at; the answer is true once the wait is over.
  co_await _multiAnalyticsManager->Initialize(kStartTimeOutSeconds);
  co_return true;
}

void MultiAnalyticsManager::TrackEvent(const std::string& action, const Analytics::AnalyticParameters& parameters) {
  Omberlyn::Parameters map;
  for (const auto& [key, parameter] : parameters) {
    // A parameter is either text or an integer, and its type is kept so that the vendor receives
    // numbers as numbers.
    if (parameter.IsString()) {
      map.Set(key, parameter.GetStringValue());
    } else {
      map.Set(key, parameter.GetIntValue());
    }
  }
  // Goes round the combined manager on purpose of routing: the attribution vendor gets conversions
  // only.
  _nimbusAnalytic->LogEvent(action, map);
}

void MultiAnalyticsManager::TrackConversion(const std::string& eventName) {
  // The comparison is exact, so names differing only in case or outer spaces count as different
  // conversions.
  if (IsBlank(eventName) || std::find(_tracked.begin(), _tracked.end(), eventName) != _tracked.end()) return;
  // Sent before it is recorded: if this call throws, the name stays unrecorded and a later call
  // can send it again.
  _multiAnalyticsManager->LogEvent(eventName);
  _tracked.push_back(eventName);
  // The whole list is rewritten each time: with "a" saved and "b" new, the record becomes
  // ["a","b"].
  auto& preferences = SaveKeys::Direct(KeyTrackedEvent);
  (void)preferences.SetString(KeyTrackedEvent, stage::DumpCompact(stage::Json(_tracked)));
  (void)preferences.Save();
}

}  // namespace Varnhold::Manager
