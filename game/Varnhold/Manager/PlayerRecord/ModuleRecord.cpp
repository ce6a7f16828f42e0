/*
 * Keeps the two metadata records in memory and mirrors them to preference storage. Initialize
 * fills the members through ReadJson; the setters update memory first and then save through
 * WriteJson, while the getters serve the members and do not go back to storage.
 */
#include "Varnhold/Manager/PlayerRecord/ModuleRecord.h"

#include <string>

#include "Varnhold/Manager/Storage/SaveKeys.h"
#include "stage/base/Log.h"

namespace Varnhold::Manager {

void ModuleRecord::Initialize() {
  if (const auto json = ReadJson(AdsMetadata::kKey)) {
    if (auto ads = AdsMetadata::FromJson(*json)) m_Ads = *ads;
  }
  if (const auto json = ReadJson(UserMetadata::kKey)) m_User = UserMetadata::FromJson(*json);
}

void ModuleRecord::SetAds(AdsMetadata ads) {
  m_Ads = ads;
  WriteJson(AdsMetadata::kKey, m_Ads.ToJson());
}

void ModuleRecord::SetUser(UserMetadata user) {
  m_User = user;
  // Built once, so that the logged text and the saved text come from the same object.
  const stage::Json json = user.ToJson();
  stage::Log::Info(std::string(UserMetadata::kKey) + ": " + stage::DumpCompact(json));
  WriteJson(UserMetadata::kKey, json);
}

std::optional<stage::Json> ModuleRecord::ReadJson(std::string_view key) {
  const std::string text = SaveKeys::Direct(key).GetString(key, "");
  stage::Log::Info(std::string(key) + ": " + text);
  if (text.empty()) return std::nullopt;
  auto parsed = stage::ParseJson(text);
  // Valid JSON that is not an object, such as [1] or 5, is treated like text that fails to parse.
  if (!parsed || !parsed.Value().is_object()) {
    stage::Log::Warning("Replacing the unreadable saved " + std::string(key) + " with a new record");
    return std::nullopt;
  }
  return std::move(parsed).Value();
}

void ModuleRecord::WriteJson(std::string_view key, const stage::Json& json) {
  (void)SaveKeys::Direct(key).SetString(key, stage::DumpCompact(json));
}

}  // namespace Varnhold::Manager
