// The desktop stand-in for the Android side's command sender: a Unix socket that only the user
// who runs the game can reach (a 0700 directory, mode 0600, and the peer's uid checked), read on
// its own thread, one JSON command per line; plus the "--cmd" lines given at launch.
#pragma once

#include <sys/types.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "stage/sdk/CommandChannelSettings.h"

namespace stage::sdk {

class CommandChannel final {
 public:
  // Called on the main thread with each accepted line.
  using Delivery = std::function<void(const std::string& line)>;

  // With settings.enabled, opens the socket and starts its reader; a failure is logged and
  // leaves the channel closed. Malformed and over-long lines are logged and dropped.
  CommandChannel(CommandChannelSettings settings, Delivery delivery, bool enableLog);
  ~CommandChannel();
  CommandChannel(const CommandChannel&) = delete;
  CommandChannel& operator=(const CommandChannel&) = delete;

  [[nodiscard]] bool Listening() const { return listenFd_ >= 0; }
  [[nodiscard]] const std::filesystem::path& SocketPath() const { return socketPath_; }

  // Main thread. Hands the "--cmd" lines to the delivery, once; later calls do nothing.
  void DeliverStartupCommands();

  // Whether the process at the other end of a connected Unix socket runs as userUid.
  [[nodiscard]] static bool PeerIsUser(int socketFd, uid_t userUid);

 private:
  struct Shared;

  void Open();
  void ReadLoop();

  CommandChannelSettings settings_;
  std::shared_ptr<Shared> shared_;
  std::filesystem::path socketPath_;
  int listenFd_ = -1;
  std::array<int, 2> stopPipe_ = {-1, -1};
  std::thread reader_;
  bool startupDelivered_ = false;
};

}  // namespace stage::sdk
