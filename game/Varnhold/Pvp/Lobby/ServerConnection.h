// The one game-server connection that outlives scene changes: the lobby makes it, the battle
// scene uses it, and it is closed when the application quits. It lives on a kept object named
// "ServerConnection", made when a connection is first stored; reading makes nothing, so that a
// scene torn down after the holder does not build a new one.
#pragma once

#include <memory>
#include <optional>

#include "stage/core/Component.h"
#include "stage/net/Client.h"

namespace Varnhold::Pvp {

class ServerConnection final : public stage::ComponentOf<ServerConnection> {
 public:
  static constexpr const char* kObjectName = "ServerConnection";

  // None until the lobby's first successful connection.
  [[nodiscard]] static stage::net::Client* Connection();
  static void SetConnection(std::unique_ptr<stage::net::Client> client);
  [[nodiscard]] static const std::optional<stage::net::ClientConfig>& Configure();
  static void SetConfigure(std::optional<stage::net::ClientConfig> config);
  [[nodiscard]] static bool IsInitialized() { return Connection() != nullptr; }
  // The first user of the last joined room who is not the own user.
  [[nodiscard]] static std::optional<stage::net::User> GetOpponentUser();

  ServerConnection() = default;
  ServerConnection(const ServerConnection&) = delete;
  ServerConnection& operator=(const ServerConnection&) = delete;

 protected:
  void OnApplicationQuit() override;

 private:
  [[nodiscard]] static ServerConnection& Holder();
  [[nodiscard]] static ServerConnection* Existing();

  std::unique_ptr<stage::net::Client> client_;
  std::optional<stage::net::ClientConfig> config_;
};

}  // namespace Varnhold::Pvp
