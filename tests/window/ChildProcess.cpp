/*
 * Starts a program with fork and execve in its own process group and follows it to its end with
 * waitpid. The constructor leaves either a pid or an error text, and the other calls branch on
 * that. Reap alone collects the exit status and keeps it, so a finished child is not waited for
 * twice; Running, Stop and Describe work from that kept value.
 */
#include "window/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace varnhold::window {

ChildProcess::ChildProcess(const Definition& definition) {
  // Everything the child needs is built before the fork: after it only async-signal-safe calls.
  std::vector<std::string> words{definition.program};
  words.insert(words.end(), definition.arguments.begin(), definition.arguments.end());
  std::vector<char*> argv;
  // These pointers refer into `words`, which must not change from here until execve.
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view text(*entry);
    bool replaced = false;
    // Comparing with the "=" included keeps longer names apart: an entry for HOME replaces
    // "HOME=/root" but not "HOMEPAGE=x".
    for (const auto& [name, value] : definition.environment) replaced = replaced || text.starts_with(name + "=");
    if (!replaced) environment.emplace_back(text);
  }
  for (const auto& [name, value] : definition.environment) environment.push_back(name + "=" + value);
  std::vector<char*> envp;
  for (auto& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);

  const int output = open(definition.outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (output < 0) {
    error_ = "cannot open " + definition.outputFile.string() + ": " + std::strerror(errno);
    return;
  }
  const pid_t pid = fork();
  if (pid == 0) {
    // The child leads a new group whose id is its pid, which lets Stop signal the group through
    // -pid_.
    setpgid(0, 0);
    // dup2 copies do not inherit close-on-exec, so the file stays open as 1 and 2 while the
    // original descriptor closes at execve.
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    const int devNull = open("/dev/null", O_RDONLY);
    if (devNull >= 0) dup2(devNull, STDIN_FILENO);
    if (definition.inheritedDescriptor >= 0) {
      const int flags = fcntl(definition.inheritedDescriptor, F_GETFD);
      fcntl(definition.inheritedDescriptor, F_SETFD, flags & ~FD_CLOEXEC);
    }
    // execve does not search PATH. If it fails, the child ends with 127, so a missing program
    // shows up as a started process with exit code 127, not as an error text.
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  close(output);
  if (pid < 0) {
    error_ = std::string("cannot fork: ") + std::strerror(errno);
    return;
  }
  pid_ = pid;
}

ChildProcess::~ChildProcess() {
  if (Started()) (void)Stop(std::chrono::seconds(5));
}

void ChildProcess::Reap(bool block) {
  if (!Started() || status_) return;
  int status = 0;
  // Without blocking, waitpid returns 0 while the child runs, and the status stays empty.
  const pid_t done = waitpid(pid_, &status, block ? 0 : WNOHANG);
  if (done == pid_) status_ = status;
}

bool ChildProcess::Running() {
  Reap(false);
  return Started() && !status_;
}

std::optional<int> ChildProcess::Stop(std::chrono::milliseconds timeout) {
  if (Running()) {
    kill(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (Running() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (Running()) {
      // The whole group: a program that hangs on the way out takes its helpers with it.
      kill(-pid_, SIGKILL);
      // Blocking is acceptable here because SIGKILL cannot be caught or ignored.
      Reap(true);
    }
  }
  if (!status_ || !WIFEXITED(*status_)) return std::nullopt;
  return WEXITSTATUS(*status_);
}

std::string ChildProcess::Describe() {
  if (!Started()) return "not started: " + error_;
  if (Running()) return "running";
  if (WIFEXITED(*status_)) return "exit code " + std::to_string(WEXITSTATUS(*status_));
  if (WIFSIGNALED(*status_)) return "signal " + std::to_string(WTERMSIG(*status_));
  return "status " + std::to_string(*status_);
}

}  // namespace varnhold::window
