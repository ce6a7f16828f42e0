// varnhold-cmd: sends JSON commands to the command channel of a game running as the same user.
//   varnhold-cmd [--socket PATH] '{"cmd":"debug_level","data":"1"}' ...
// Without command arguments it reads one command per line from standard input. Each command is
// checked before anything is sent; the exit status is 0 only when every command went out.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "stage/sdk/CommandChannelLine.h"
#include "stage/sdk/CommandChannelSettings.h"

namespace {

// Gathers commands from the arguments or, when there are none, from standard input, checks them
// all, and then writes them one per line over a single Unix stream socket. The checks run before
// the connection is made, so one bad command means nothing is sent. Status 2 stands for bad usage,
// a rejected command or no default socket path, and 1 for a failed connection or write.
constexpr const char* kUsage =
    "usage: varnhold-cmd [--socket PATH] [JSON ...]\n"
    "  Sends each JSON command ({\"cmd\": text, \"data\": text}) to the game's command channel,\n"
    "  by default $XDG_RUNTIME_DIR/varnhold/cmd.sock. Without JSON arguments, reads one command\n"
    "  per line from standard input.\n";

// Loops because write may take only part of the text: if 4 of 10 bytes go out, the next call
// starts at offset 4. An interrupted call is repeated; empty text counts as written.
bool WriteAll(int fd, const std::string& text) {
  for (std::size_t offset = 0; offset < text.size();) {
    const ssize_t written = ::write(fd, text.data() + offset, text.size() - offset);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    offset += static_cast<std::size_t>(written);
  }
  return true;
}

int Connect(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // A path as long as sun_path is refused too, since the copy below needs one more byte for the
  // terminating zero.
  if (path.size() >= sizeof(address.sun_path)) {
    std::cerr << "varnhold-cmd: socket path too long: " << path << "\n";
    return -1;
  }
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
    std::cerr << "varnhold-cmd: cannot connect to " << path << ": " << std::strerror(errno)
              << " (is the game running with --enable-cmd-channel?)\n";
    // The socket may exist even though connect failed.
    if (fd >= 0) ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

int main(int argc, char** argv) {
  std::string socketPath;
  std::vector<std::string> commands;
  for (int index = 1; index < argc; ++index) {
    const std::string_view argument = argv[index];
    if (argument == "--help" || argument == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (argument == "--socket") {
      if (index + 1 >= argc) {
        std::cerr << kUsage;
        return 2;
      }
      socketPath = argv[++index];
      continue;
    }
    commands.emplace_back(argument);
  }
  if (commands.empty()) {
    for (std::string line; std::getline(std::cin, line);) {
      // Blank lines are dropped here, while an empty argument still goes to the check.
      if (line.find_first_not_of(" \t\r") != std::string::npos) commands.push_back(line);
    }
  }
  if (commands.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  for (const auto& command : commands) {
    if (const auto checked = stage::sdk::CheckCommandLine(command); !checked) {
      std::cerr << "varnhold-cmd: not sent, " << checked.Error() << ": " << command.substr(0, 200) << "\n";
      return 2;
    }
  }
  if (socketPath.empty()) {
    const auto path = stage::sdk::CommandChannelSettings::DefaultSocketPath();
    if (!path) {
      std::cerr << "varnhold-cmd: " << path.Error() << "; give --socket PATH\n";
      return 2;
    }
    socketPath = path.Value().string();
  }
  const int fd = Connect(socketPath);
  if (fd < 0) return 1;
  bool sent = true;
  // After the first failure the && skips the remaining writes; the newline marks where each
  // command ends.
  for (const auto& command : commands) sent = sent && WriteAll(fd, command + "\n");
  ::close(fd);
  if (!sent) std::cerr << "varnhold-cmd: the connection closed before every command was sent\n";
  return sent ? 0 : 1;
}
