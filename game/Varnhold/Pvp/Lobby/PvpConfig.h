// The online settings of remote-configuration key "pvp_config_v2": the level gate of the online
// button and the server addresses the lobby chooses from.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Varnhold::Pvp {

struct PvpConfig {
  bool enable = false;
  std::string server_ip;
  std::string server_ips;
  std::int32_t level_unlock = 0;
  std::int32_t server_port = 0;
  std::vector<std::string> test_id_devices;

  // Tolerant of absent members; none, logged, for a text that is not a record.
  [[nodiscard]] static std::optional<PvpConfig> Parse(std::string_view text);
  // The level gate holds the online button shut for a player below `level_unlock`.
  [[nodiscard]] bool LocksOnlineButton(std::int32_t lastLevel) const { return enable && lastLevel < level_unlock; }
};

// The comma-separated address list, entries kept as written (an empty entry stays, and fails to
// connect with the notice the player can retry from).
[[nodiscard]] std::vector<std::string> SplitServerList(std::string_view serverIps);

}  // namespace Varnhold::Pvp
