/*
 * Converts the two counters to a JSON object and back; both directions must use the same member
 * names.
 */
#include "Varnhold/Manager/PlayerRecord/AdsMetadata.h"

namespace Varnhold::Manager {

stage::Json AdsMetadata::ToJson() const {
  stage::Json json = stage::Json::object();
  json["watch-count"] = WatchCount;
  json["click-count"] = ClickCount;
  return json;
}

std::optional<AdsMetadata> AdsMetadata::FromJson(const stage::Json& json) {
  // Refused rather than read as zeros, so the caller can tell a wrong record from fresh counters.
  if (!json.is_object()) return std::nullopt;
  AdsMetadata metadata;
  if (const auto* member = stage::FindMember(json, "watch-count")) metadata.WatchCount = stage::JsonAs(*member, 0);
  if (const auto* member = stage::FindMember(json, "click-count")) metadata.ClickCount = stage::JsonAs(*member, 0);
  return metadata;
}

}  // namespace Varnhold::Manager
