// The online settings as the main menu applies them: the server addresses the lobby reads, the
// level gate of the online button, and the count of finished online battles.
#pragma once

#include <cstdint>
#include <string>

#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/core/Object.h"
#include "stage/ui/Button.h"
#include "stage/ui/Text.h"

namespace Varnhold::Pvp {

struct PvpConfig;

class PvpManager final : public stage::ComponentOf<PvpManager> {
 public:
  static constexpr const char* match_count_save_key = "match_count";
  // The game's own server, used until the configuration says otherwise.
  static constexpr const char* kDefaultServer = "127.0.0.1";
  // One port for the probes and the chosen server alike, the server's default.
  static constexpr std::int32_t kDefaultServerPort = 9933;

  // Set in the scene.
  stage::Handle<stage::Button> onlineButton;
  stage::Handle<stage::Object> unlockPanel;
  stage::Handle<stage::Text> unlockText;

  // Reads "pvp_config_v2", keeps its addresses and applies the level gate to the button.
  void LoadPvpConfig();

  // Keeps the record's addresses for the lobby.
  static void ApplyConfig(const PvpConfig& config);
  // "match_count" += 1, saved, then "pvp_result" with the new count.
  static void TrackPvpResult(bool isWin);
  [[nodiscard]] static const std::string& GetServer_IPS();
  [[nodiscard]] static const std::string& GetServer_IP();
  // The configured port when it is one a server can listen on, else the default.
  [[nodiscard]] static std::uint16_t GetServer_Port();
  // Back to the built-in addresses (a new process, for tests).
  static void ResetServers();

 protected:
  void OnStart() override { LoadPvpConfig(); }
};

}  // namespace Varnhold::Pvp
