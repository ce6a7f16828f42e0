// A second process for whole-game tests that need two games at once: the game's services are
// process-wide, so the second game runs in a child forked from the test. Fork before anything
// starts a thread (the child keeps only the forking one). Both ends talk in lines of text.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace varnhold {

class PeerProcess final {
 public:
  // Forks. The child runs `body` with its end of the pipes and exits: 0 when the body succeeded
  // and no expectation failed there.
  explicit PeerProcess(const std::function<bool(PeerProcess&)>& body) {
    std::array<int, 2> toChild{};
    std::array<int, 2> toParent{};
    if (pipe(toChild.data()) != 0 || pipe(toParent.data()) != 0) {
      ADD_FAILURE() << "no pipe for the second process";
      return;
    }
    std::fflush(nullptr);  // nothing buffered may be printed twice
    pid_ = fork();
    if (pid_ < 0) {
      ADD_FAILURE() << "cannot fork the second process";
      return;
    }
    const bool child = pid_ == 0;
    in_ = child ? toChild[0] : toParent[0];
    out_ = child ? toParent[1] : toChild[1];
    close(child ? toChild[1] : toParent[1]);
    close(child ? toParent[0] : toChild[0]);
    (void)fcntl(in_, F_SETFL, fcntl(in_, F_GETFL) | O_NONBLOCK);
    if (!child) return;
    const bool passed = body(*this) && !::testing::Test::HasFailure();
    std::fflush(nullptr);
    // The child shares the parent's test, its fixture and its files: none of their ends may run.
    _exit(passed ? 0 : 1);
  }
  // The parent waits for the child; a child still running when the test gives up is stopped.
  ~PeerProcess() {
    if (pid_ > 0 && !exited_ && waitpid(pid_, &status_, WNOHANG) == 0) {
      kill(pid_, SIGTERM);
      (void)waitpid(pid_, &status_, 0);
    }
    if (in_ >= 0) close(in_);
    if (out_ >= 0) close(out_);
  }
  PeerProcess(const PeerProcess&) = delete;
  PeerProcess& operator=(const PeerProcess&) = delete;

  void Send(const std::string& line) const {
    const std::string framed = line + "\n";
    if (write(out_, framed.data(), framed.size()) != static_cast<ssize_t>(framed.size())) {
      ADD_FAILURE() << "the other process is gone";
    }
  }
  // The next whole line from the other side, or nothing yet.
  std::optional<std::string> Poll() {
    Read();
    if (const auto end = buffer_.find('\n'); end != std::string::npos) {
      std::string line = buffer_.substr(0, end);
      buffer_.erase(0, end + 1);
      return line;
    }
    return std::nullopt;
  }
  // Waits for the next line; nothing once the other side has gone.
  std::optional<std::string> Line() {
    for (;;) {
      if (auto line = Poll()) return line;
      if (gone_) return std::nullopt;
      std::this_thread::yield();
    }
  }
  // Whether `line` has come by now (what came before it is kept, not waited for).
  bool Heard(const std::string& line) {
    while (const auto next = Poll()) heard_.push_back(*next);
    return std::find(heard_.begin(), heard_.end(), line) != heard_.end();
  }
  // The other side has closed its end: it has ended, or is about to.
  bool Gone() {
    Read();
    return gone_;
  }
  // Parent: waits for the child's end; true when it passed.
  bool ExitedCleanly() {
    if (pid_ <= 0) return false;
    if (!exited_) exited_ = waitpid(pid_, &status_, 0) == pid_;
    return exited_ && WIFEXITED(status_) && WEXITSTATUS(status_) == 0;
  }

 private:
  void Read() {
    std::array<char, 256> chunk{};
    for (;;) {
      const ssize_t got = read(in_, chunk.data(), chunk.size());
      if (got == 0) gone_ = true;
      if (got <= 0) return;
      buffer_.append(chunk.data(), static_cast<std::size_t>(got));
    }
  }

  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
  int status_ = 0;
  bool exited_ = false;
  bool gone_ = false;
  std::string buffer_;
  std::vector<std::string> heard_;
};

}  // namespace varnhold
