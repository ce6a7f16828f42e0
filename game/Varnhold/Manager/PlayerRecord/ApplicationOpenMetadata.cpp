/*
 * Converts the launch record to a JSON object and back, with the same member names both ways.
 */
#include "Varnhold/Manager/PlayerRecord/ApplicationOpenMetadata.h"

namespace Varnhold::Manager {

stage::Json ApplicationOpenMetadata::ToJson() const {
  stage::Json json = stage::Json::object();
  json["timestamp"] = Timestamp;
  json["launch"] = Launch;
  return json;
}

std::optional<ApplicationOpenMetadata> ApplicationOpenMetadata::FromJson(const stage::Json& json) {
  if (!json.is_object()) return std::nullopt;
  ApplicationOpenMetadata metadata;
  // An absent timestamp stays 0, which is below kOldestLaunchClock, so ConversionApplicationOpen
  // recreates the record instead of counting days from 1970.
  if (const auto* member = stage::FindMember(json, "timestamp")) metadata.Timestamp = stage::JsonAs(*member, 0);
  if (const auto* member = stage::FindMember(json, "launch")) {
    metadata.Launch = stage::JsonAs(*member, std::vector<std::int32_t>{});
  }
  return metadata;
}

}  // namespace Varnhold::Manager
