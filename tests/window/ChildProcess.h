// A program the window tests start and stop: its own process group, its output in a file, ended
// on destruction if it still runs, so that no test leaves a display server or a game behind.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace varnhold::window {

class ChildProcess final {
 public:
  struct Definition {
    std::string program;
    std::vector<std::string> arguments;
    // Added to (or replacing in) the test's own environment.
    std::vector<std::pair<std::string, std::string>> environment;
    // Standard output and error go here.
    std::filesystem::path outputFile;
    // Kept open in the child under the same number (for a program that reports on a descriptor).
    int inheritedDescriptor = -1;
  };

  // Gives an empty process if the program could not be started; `Error()` says why.
  explicit ChildProcess(const Definition& definition);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  [[nodiscard]] bool Started() const { return pid_ > 0; }
  [[nodiscard]] const std::string& Error() const { return error_; }
  [[nodiscard]] pid_t Pid() const { return pid_; }
  // False once it has ended (its status is then kept).
  [[nodiscard]] bool Running();
  // Asks it to end (SIGTERM) and waits up to `timeout`; kills it after that. The exit code, or
  // nothing if it was killed or ended by a signal.
  std::optional<int> Stop(std::chrono::milliseconds timeout);
  // How it ended, in words ("exit code 0", "signal 6"), or "running".
  [[nodiscard]] std::string Describe();

 private:
  void Reap(bool block);

  pid_t pid_ = -1;
  std::optional<int> status_;
  std::string error_;
};

}  // namespace varnhold::window
