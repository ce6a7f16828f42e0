/*
 * Passes events and ad revenue to the attribution vendor, whose parameters are all text. Both
 * logging methods collect their values through AppendTexts, which turns each one into text with
 * the bridge's own ValueText and skips keys already in the list. Initialize hands over the stored
 * keys and debug flag and starts the vendor. Screen views are ignored.
 */
#include "Omberlyn/Analytics/TrailmarkBridge.h"

#include "Omberlyn/Analytics/AdFormatText.h"
#include "Omberlyn/Runtime/Manager/TextChecks.h"
#include "stage/base/Log.h"
#include "stage/sdk/StandIns.h"

namespace Omberlyn::Internal {
namespace {

using stage::sdk::MediationKind;
using stage::sdk::TextParameters;

MediationKind KindOf(AdNetwork network) {
  switch (network) {
    case AdNetwork::Adnook: return MediationKind::Adnook;
    case AdNetwork::Adwave: return MediationKind::Adwave;
    case AdNetwork::Ironwell: return MediationKind::Ironwell;
    default: return MediationKind::Custom;
  }
}

bool Contains(const TextParameters& parameters, const std::string& key) {
  for (const auto& entry : parameters) {
    if (entry.first == key) return true;
  }
  return false;
}

// Adds the texts of `source` whose keys are not there yet; null values are logged and left out.
void AppendTexts(TextParameters& target, const Parameters& source, const std::string& context) {
  for (const auto& [key, value] : source) {
    // The first entry for a key wins and later ones are skipped without a warning. LogAdRevenue
    // relies on this: it fills in "ad_type" and "ad_unit" first, so an extra parameter named
    // "ad_unit" cannot replace the real one.
    if (Contains(target, key)) continue;
    if (auto text = TrailmarkBridge::ValueText(value)) {
      target.emplace_back(key, std::move(*text));
    } else {
      stage::Log::Warning("[Omberlyn-Analytics] Dropped the null parameter \"" + key + "\" of \"" + context + "\"");
    }
  }
}

}  // namespace

TrailmarkBridge::TrailmarkBridge(std::string devKey, std::string appId, bool isDebug)
    : devKey_(std::move(devKey)), appId_(std::move(appId)), isDebug_(isDebug) {}

std::optional<std::string> TrailmarkBridge::ValueText(const Value& value) {
  if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
  // Bools are settled here as digits, before the shared conversion gets the remaining kinds.
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "1" : "0";
  // The namespace must be spelled out: a plain ValueText would find this member function and call
  // itself without end.
  return Omberlyn::ValueText(value);
}

stage::Task<bool> TrailmarkBridge::Initialize() {
  auto& vendor = stage::sdk::StandIns::Attribution();
  vendor.Init(devKey_, appId_);
  // Both debug flags are set before Start, so the SDK already has them when it starts.
  vendor.SetDebug(isDebug_);
  vendor.RevenueStart();
  vendor.RevenueSetDebug(isDebug_);
  vendor.Start();
  return stage::Task<bool>::FromResult(true);
}

void TrailmarkBridge::LogScreen(const std::optional<std::string>&) {}

void TrailmarkBridge::LogEvent(const std::string& name, const Parameters& parameters) {
  TextParameters texts;
  AppendTexts(texts, parameters, name);
  stage::sdk::StandIns::Attribution().SendEvent(name, texts);
}

void TrailmarkBridge::LogAdRevenue(AdNetwork mediationNetwork, const std::string& monetizationNetwork, double revenue,
                                   const std::string& currencyCode, AdFormat format, const std::string& adUnit,
                                   const Parameters& extraParameters) {
  // An incomplete record is dropped silently, with no error event: a revenue of 0.0 sends nothing,
  // even if the network and ad unit are filled in.
  if (IsBlank(monetizationNetwork) || revenue <= 0.0 || IsBlank(adUnit)) return;
  TextParameters texts = {{"ad_type", std::string(AdFormatText(format))}, {"ad_unit", adUnit}};
  AppendTexts(texts, extraParameters, "ad revenue");
  stage::sdk::StandIns::Attribution().LogAdRevenue({monetizationNetwork, KindOf(mediationNetwork), revenue, currencyCode}, texts);
}

}  // namespace Omberlyn::Internal
