/*
 * Turns each attribution call into one JSON record. The public methods build the members of a
 * record, and Write puts the operation name in front, copies the line to the engine log when
 * verbose, and passes it to the sink, which stamps and stores it. Init masks the developer key
 * before Write, so the log and the file get the same masked text.
 */
#include "stage/sdk/AttributionVendor.h"

#include "stage/base/Json.h"
#include "stage/base/Log.h"
#include "stage/sdk/KeyMask.h"

namespace stage::sdk {
namespace {

nlohmann::ordered_json ToJson(const TextParameters& parameters) {
  // Starting from object() makes an empty list come out as {} instead of null. A repeated key
  // keeps its first position and takes the last value.
  auto object = nlohmann::ordered_json::object();
  for (const auto& [key, value] : parameters) object[key] = value;
  return object;
}

}  // namespace

std::string_view MediationKindName(MediationKind kind) {
  switch (kind) {
    case MediationKind::Adnook: return "Adnook";
    case MediationKind::Adwave: return "Adwave";
    case MediationKind::Ironwell: return "Ironwell";
    case MediationKind::Custom: return "Custom";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "Custom";
}

AttributionVendor::AttributionVendor(const std::filesystem::path& directory, bool verbose)
    : sink_(directory, "attribution.jsonl"), verbose_(verbose) {}

void AttributionVendor::Init(std::string_view devKey, std::string_view appId) {
  Write("init", {{"devKey", MaskKey(devKey)}, {"appId", appId}});
}

// Only recorded: verbose_ keeps the value given to the constructor.
void AttributionVendor::SetDebug(bool debug) { Write("set_debug", {{"debug", debug}}); }

void AttributionVendor::Start() {
  started_ = true;
  Write("start", nlohmann::ordered_json::object());
}

void AttributionVendor::RevenueStart() { Write("revenue_start", nlohmann::ordered_json::object()); }

void AttributionVendor::RevenueSetDebug(bool debug) { Write("revenue_set_debug", {{"debug", debug}}); }

void AttributionVendor::SendEvent(std::string_view name, const TextParameters& parameters) {
  Write("send_event", {{"name", name}, {"params", ToJson(parameters)}});
}

void AttributionVendor::LogAdRevenue(const AdRevenue& revenue, const TextParameters& parameters) {
  Write("log_ad_revenue", {{"monetizationNetwork", revenue.monetizationNetwork},
                           {"kind", MediationKindName(revenue.kind)},
                           {"revenue", revenue.revenue},
                           {"currency", revenue.currency},
                           {"params", ToJson(parameters)}});
}

void AttributionVendor::Write(std::string_view operation, nlohmann::ordered_json record) {
  nlohmann::ordered_json line = {{"op", operation}};
  // The members follow "op" in their own order, so SetDebug(true) gives
  // {"op":"set_debug","debug":true}. A member called "op" would replace the operation name.
  for (const auto& [key, value] : record.items()) line[key] = value;
  if (verbose_) Log::Info("[Attribution] " + DumpCompact(line));
  sink_.Write(line);
}

}  // namespace stage::sdk
