// The saved player record: "AdsMetadata" and "UserMetadata", loaded once at launch and rewritten
// whole at every change, each a compact JSON object in the first preference namespace.
#pragma once

#include <optional>
#include <string_view>

#include "Varnhold/Manager/PlayerRecord/AdsMetadata.h"
#include "Varnhold/Manager/PlayerRecord/UserMetadata.h"
#include "stage/base/Json.h"

namespace Varnhold::Manager {

class ModuleRecord final {
 public:
  // Loads both records. No ads record gives an empty one in memory, written at its first change.
  void Initialize();

  [[nodiscard]] const AdsMetadata& Ads() const { return m_Ads; }
  void SetAds(AdsMetadata ads);
  // nullopt until loaded or created.
  [[nodiscard]] const std::optional<UserMetadata>& User() const { return m_User; }
  void SetUser(UserMetadata user);

  // The record saved under the key: nullopt when nothing is saved, and (logged) when the text is
  // not valid JSON, so a damaged record is replaced instead of failing every launch.
  [[nodiscard]] static std::optional<stage::Json> ReadJson(std::string_view key);
  static void WriteJson(std::string_view key, const stage::Json& json);

 private:
  AdsMetadata m_Ads;
  std::optional<UserMetadata> m_User;
};

}  // namespace Varnhold::Manager
