/*
 * Takes JSON command lines from a Unix socket and from the launch arguments and hands both to one
 * callback on the main thread. When enabled, the constructor opens the socket and starts a reader
 * thread, which polls the stop pipe, the listening socket and up to eight clients and cuts what
 * arrives into lines. Both sources end in Shared::Accept, which checks a line and posts it to the
 * main scheduler. The descriptors must be set before the reader starts, and the reader must be
 * joined before they are closed.
 */
#include "stage/sdk/CommandChannel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

#include "stage/base/Log.h"
#include "stage/sdk/CommandChannelLine.h"
#include "stage/task/TaskScheduler.h"

namespace stage::sdk {
namespace {

constexpr std::size_t kMaxClients = 8;
constexpr std::size_t kReadChunkBytes = 4096;

std::string ErrnoText(std::string_view what) { return std::string(what) + ": " + std::strerror(errno); }

// The socket's directory: created 0700 when missing, and refused unless it is a real directory of
// this user that nobody else can enter. An existing directory is never loosened or tightened.
Status PrepareDirectory(const std::filesystem::path& directory) {
  std::error_code error;
  if (!std::filesystem::exists(directory, error)) {
    // Only the last directory gets mode 0700 here. An error from creating its parents is not
    // examined because mkdir then fails and reports it.
    std::filesystem::create_directories(directory.parent_path(), error);
    // EEXIST is accepted because another process may create the directory after the check above;
    // the tests below judge it either way.
    if (::mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST) {
      return Status::Fail(ErrnoText("cannot create " + directory.string()));
    }
  }
  struct stat info {};
  // lstat does not follow a symbolic link, so a link to a directory fails the S_ISDIR test.
  if (::lstat(directory.c_str(), &info) != 0) return Status::Fail(ErrnoText("cannot inspect " + directory.string()));
  if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) {
    return Status::Fail(directory.string() + " is not a directory of this user");
  }
  // One group or other bit is enough to refuse: 0750 & 0077 leaves 0050, while 0700 leaves 0.
  if ((info.st_mode & 0077) != 0) return Status::Fail(directory.string() + " is open to other users (needs mode 0700)");
  return Status::Ok();
}

// A socket file left by an earlier run is removed; a live one (another instance) or anything that
// is not this user's socket is left alone.
Status ClearStaleSocket(const std::filesystem::path& path, const sockaddr_un& address) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT ? Status::Ok() : Status::Fail(ErrnoText(path.string()));
  if (!S_ISSOCK(info.st_mode) || info.st_uid != ::geteuid()) {
    return Status::Fail(path.string() + " exists and is not a socket of this user");
  }
  const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // Connecting succeeds only while some process listens on the path; a file whose listener has
  // ended refuses it.
  const bool live = probe >= 0 && ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  if (probe >= 0) ::close(probe);
  if (live) return Status::Fail(path.string() + " is in use by another instance");
  if (::unlink(path.c_str()) != 0) return Status::Fail(ErrnoText("cannot remove " + path.string()));
  return Status::Ok();
}

struct Client {
  // -1 marks a client closed during the current pass, until the sweep removes it.
  int fd = -1;
  std::string buffer;
  bool discarding = false;  // inside an over-long line, until its newline
};

}  // namespace

// Held by shared_ptr because each posted task keeps its own reference: a task that runs after the
// channel is destroyed still finds the delivery.
struct CommandChannel::Shared : std::enable_shared_from_this<CommandChannel::Shared> {
  Delivery delivery;
  bool enableLog = false;

  // Any thread: checks one line and posts it to the main thread.
  void Accept(std::string line, std::string_view origin) {
    // The reader splits at '\n', so a sender using "\r\n" leaves one '\r' at the end.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Blank lines go without a log entry. This also covers the empty rest when a client closes
    // right after a complete line.
    if (line.find_first_not_of(" \t") == std::string::npos) return;
    if (auto checked = CheckCommandLine(line); !checked) {
      Log::Error("[CommandChannel] Dropped a command from " + std::string(origin) + ": " + checked.Error());
      return;
    }
    if (enableLog) Log::Info("[CommandChannel] " + line);
    TaskScheduler::Main().Post([self = shared_from_this(), line = std::move(line)] { self->delivery(line); });
  }
};

CommandChannel::CommandChannel(CommandChannelSettings settings, Delivery delivery, bool enableLog)
    : settings_(std::move(settings)), shared_(std::make_shared<Shared>()) {
  shared_->delivery = std::move(delivery);
  shared_->enableLog = enableLog;
  if (settings_.enabled) Open();
}

CommandChannel::~CommandChannel() {
  // The reader waits in poll without a timeout, so a byte in the stop pipe is what wakes it. The
  // join comes first because the reader uses the descriptors closed below.
  if (reader_.joinable()) {
    const char stop = 1;
    [[maybe_unused]] const auto written = ::write(stopPipe_[1], &stop, 1);
    reader_.join();
  }
  for (const int fd : stopPipe_) {
    if (fd >= 0) ::close(fd);
  }
  // Only a channel that opened the socket removes its file; one that found the path in use must
  // leave the other instance's file in place.
  if (listenFd_ >= 0) {
    ::close(listenFd_);
    ::unlink(socketPath_.c_str());
  }
}

void CommandChannel::Open() {
  if (settings_.socketPath.empty()) {
    auto path = CommandChannelSettings::DefaultSocketPath();
    if (!path) {
      Log::Error("[CommandChannel] Not listening: " + path.Error());
      return;
    }
    settings_.socketPath = std::move(path).Value();
  }
  socketPath_ = settings_.socketPath;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string pathText = socketPath_.string();
  // There must be room for the terminating zero: with Linux's 108-byte sun_path, 107 characters
  // fit and 108 are refused.
  if (pathText.size() >= sizeof(address.sun_path)) {
    Log::Error("[CommandChannel] Not listening: the socket path " + pathText + " is too long");
    return;
  }
  std::memcpy(address.sun_path, pathText.c_str(), pathText.size() + 1);
  const auto fail = [this](const std::string& reason) {
    Log::Error("[CommandChannel] Not listening on " + socketPath_.string() + ": " + reason);
  };
  if (auto directory = PrepareDirectory(socketPath_.parent_path()); !directory) return fail(directory.Error());
  if (auto stale = ClearStaleSocket(socketPath_, address); !stale) return fail(stale.Error());

  // Non-blocking, so accept4 cannot hang the reader if a client disappears between poll and
  // accept.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return fail(ErrnoText("socket"));
  // The directory is 0700, so nobody else can reach the file between bind and chmod.
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 || ::chmod(pathText.c_str(), 0600) != 0 ||
      ::listen(fd, 4) != 0 || ::pipe2(stopPipe_.data(), O_CLOEXEC) != 0) {
    // Built before close and unlink, which may overwrite errno.
    const std::string reason = ErrnoText("bind/listen");
    ::close(fd);
    ::unlink(pathText.c_str());
    return fail(reason);
  }
  // Set after every step has succeeded, so Listening() is false on a failure, and before the
  // thread starts, because the reader polls this descriptor.
  listenFd_ = fd;
  Log::Info("[CommandChannel] Listening on " + pathText);
  reader_ = std::thread([this] { ReadLoop(); });
}

void CommandChannel::ReadLoop() {
  std::vector<Client> clients;
  const uid_t user = ::geteuid();
  const auto origin = socketPath_.string();
  // Splits what arrived into lines; a line that outgrows the limit is dropped up to its newline.
  const auto consume = [this, &origin](Client& client) {
    std::size_t newline;
    // One read may complete several lines or none; an unfinished tail stays in the buffer for the
    // next read.
    while ((newline = client.buffer.find('\n')) != std::string::npos) {
      std::string line = client.buffer.substr(0, newline);
      client.buffer.erase(0, newline + 1);
      // This newline ends an over-long line: the rest of it is skipped and the next line is read
      // normally.
      if (std::exchange(client.discarding, false)) continue;
      shared_->Accept(std::move(line), origin);
    }
    // Limits only the unfinished tail. With 65536 bytes waiting, a 4096-byte chunk that ends in a
    // newline completes a line of 69631 bytes, which CheckCommandLine then refuses.
    if (!client.discarding && client.buffer.size() > kMaxCommandLineBytes) {
      Log::Error("[CommandChannel] Dropped a command from " + origin + ": a line over the limit of " +
                 std::to_string(kMaxCommandLineBytes) + " bytes");
      client.discarding = true;
    }
    if (client.discarding) client.buffer.clear();
  };

  while (true) {
    // Rebuilt on each pass: slot 0 is the stop pipe, slot 1 the listener, and slot n from 2 up
    // belongs to clients[n - 2].
    std::vector<pollfd> polled = {{stopPipe_[0], POLLIN, 0}, {listenFd_, POLLIN, 0}};
    for (const auto& client : clients) polled.push_back({client.fd, POLLIN, 0});
    if (::poll(polled.data(), polled.size(), -1) < 0) {
      if (errno == EINTR) continue;
      Log::Error("[CommandChannel] " + ErrnoText("poll") + "; the channel stops");
      break;
    }
    if ((polled[0].revents & POLLIN) != 0) break;
    for (std::size_t index = 2; index < polled.size(); ++index) {
      if (polled[index].revents == 0) continue;
      Client& client = clients[index - 2];
      char chunk[kReadChunkBytes];
      // One chunk per client and pass, so a busy sender cannot hold up the others; unread data
      // makes the next poll return at once.
      const ssize_t got = ::read(client.fd, chunk, sizeof(chunk));
      if (got > 0) {
        client.buffer.append(chunk, static_cast<std::size_t>(got));
        consume(client);
        continue;
      }
      if (got < 0 && (errno == EAGAIN || errno == EINTR)) continue;
      // The sender closed: a last line without its newline still counts.
      if (!client.discarding) shared_->Accept(std::move(client.buffer), origin);
      ::close(client.fd);
      client.fd = -1;
    }
    // Erasing inside the loop would shift clients against polled. Sweeping before the accept lets
    // a newcomer take a place freed in this pass.
    std::erase_if(clients, [](const Client& client) { return client.fd < 0; });
    if ((polled[1].revents & POLLIN) != 0) {
      const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
      if (fd < 0) continue;
      if (!PeerIsUser(fd, user)) {
        Log::Warning("[CommandChannel] Refused a connection from another user");
        ::close(fd);
      } else if (clients.size() >= kMaxClients) {
        Log::Warning("[CommandChannel] Refused a connection: too many open connections");
        ::close(fd);
      } else {
        clients.push_back(Client{fd, {}, false});
      }
    }
  }
  for (const auto& client : clients) ::close(client.fd);
}

void CommandChannel::DeliverStartupCommands() {
  // The flag changes before the first line is posted. The lines pass the same check as socket
  // input and need no open socket, so they also work with the channel disabled.
  if (std::exchange(startupDelivered_, true)) return;
  for (const auto& line : settings_.startupCommands) shared_->Accept(line, "--cmd");
}

bool CommandChannel::PeerIsUser(int socketFd, uid_t userUid) {
  ucred credentials{};
  socklen_t size = sizeof(credentials);
  // The kernel reports the peer's ids as they were when the connection was made; a failed or short
  // answer counts as another user.
  if (::getsockopt(socketFd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 || size != sizeof(credentials)) return false;
  return credentials.uid == userUid;
}

}  // namespace stage::sdk
