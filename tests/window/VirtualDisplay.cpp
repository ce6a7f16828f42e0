/*
 * Starts an Xvfb process and learns its display number through a pipe, all inside the constructor.
 * It finds the program, hands the pipe's write end to the child, then reads until a whole line has
 * arrived. name_ is set only at the very end, so each earlier return leaves it empty with error_
 * filled, which is what Ready() and Error() report.
 */
#include "window/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace varnhold::window {
namespace {

constexpr int kStartTimeoutMs = 15000;

// Xvfb is found on the PATH, as the installed package puts it.
std::string FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string_view rest = path != nullptr ? path : "/usr/bin:/bin";
  while (!rest.empty()) {
    const auto colon = rest.find(':');
    const std::filesystem::path candidate = std::filesystem::path(rest.substr(0, colon)) / program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
  }
  return {};
}

}  // namespace

VirtualDisplay::VirtualDisplay(int widthPx, int heightPx, const std::filesystem::path& outputFile) {
  const std::string program = FindOnPath("Xvfb");
  if (program.empty()) {
    error_ = "Xvfb is not installed (scripts/install-deps installs it)";
    return;
  }
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) {
    error_ = std::string("pipe: ") + std::strerror(errno);
    return;
  }
  ChildProcess::Definition definition;
  definition.program = program;
  // -displayfd picks a free display number and writes it on the descriptor once it listens.
  definition.arguments = {"-displayfd", std::to_string(report[1]), "-screen", "0",
                          std::to_string(widthPx) + "x" + std::to_string(heightPx) + "x24", "-nolisten", "tcp", "-noreset"};
  definition.outputFile = outputFile;
  definition.inheritedDescriptor = report[1];
  server_ = std::make_unique<ChildProcess>(definition);
  // The parent's write end must be closed before reading: a pipe reports end of file only when no
  // writer is left, so otherwise a server that dies early would be noticed only at the timeout.
  close(report[1]);
  if (!server_->Started()) {
    error_ = server_->Error();
    close(report[0]);
    return;
  }
  std::string number;
  pollfd wait{report[0], POLLIN, 0};
  // The number may come in pieces, so reading goes on until the newline; the timeout restarts with
  // each poll.
  while (number.find('\n') == std::string::npos && poll(&wait, 1, kStartTimeoutMs) > 0) {
    char buffer[32];
    const ssize_t got = read(report[0], buffer, sizeof buffer);
    if (got <= 0) break;
    number.append(buffer, static_cast<std::size_t>(got));
  }
  close(report[0]);
  if (number.find('\n') == std::string::npos) {
    error_ = "Xvfb did not report a display within " + std::to_string(kStartTimeoutMs / 1000) + " s (" +
             server_->Describe() + "; its output is in " + outputFile.string() + ")";
    return;
  }
  // A report of 7 and a newline gives the name :7.
  name_ = ":" + number.substr(0, number.find('\n'));
}

}  // namespace varnhold::window
