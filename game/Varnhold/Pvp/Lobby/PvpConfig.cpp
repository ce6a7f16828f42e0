/*
 * Turns the configuration text into a PvpConfig and cuts an address list into its entries. Only a
 * text that does not parse to a JSON object is refused as a whole; past that check each member is
 * read with its own fallback, so a partial record still yields a config.
 */
#include "Varnhold/Pvp/Lobby/PvpConfig.h"

#include "stage/base/Json.h"
#include "stage/base/Log.h"

namespace Varnhold::Pvp {

std::optional<PvpConfig> PvpConfig::Parse(std::string_view text) {
  const auto parsed = stage::ParseJson(text);
  if (!parsed || !parsed.Value().is_object()) {
    stage::Log::Warning("PvpManager: \"pvp_config_v2\" is not a record; online play keeps its built-in servers");
    return std::nullopt;
  }
  const stage::Json& json = parsed.Value();
  PvpConfig config;
  config.enable = stage::JsonValue(json, "enable", false);
  config.server_ip = stage::JsonValue(json, "server_ip", std::string());
  config.server_ips = stage::JsonValue(json, "server_ips", std::string());
  config.level_unlock = stage::JsonValue(json, "level_unlock", std::int32_t{0});
  config.server_port = stage::JsonValue(json, "server_port", std::int32_t{0});
  config.test_id_devices = stage::JsonValue(json, "test_id_devices", std::vector<std::string>());
  return config;
}

std::vector<std::string> SplitServerList(std::string_view serverIps) {
  std::vector<std::string> entries;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = serverIps.find(',', start);
    // The piece after the last comma is added before returning, so the list never comes back
    // empty: "a,,b" gives "a", "" and "b", and an empty text gives one empty entry.
    entries.emplace_back(serverIps.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) return entries;
    start = comma + 1;
  }
}

}  // namespace Varnhold::Pvp
