// The game server executable: options, logging, the server, and a clean stop on SIGINT/SIGTERM.
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "server/GameServer.h"
#include "server/ServerOptions.h"
#include "stage/base/Log.h"

int main(int argc, char** argv) {
  // Skips the program name in argv[0]; with no options the vector is empty.
  const auto options = server::ParseServerOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!options) {
    std::fprintf(stderr, "varnhold-server: %s\n%s", options.Error().c_str(), server::ServerUsage());
    // Code 2 marks a bad command line, while a server that cannot start ends with 1.
    return 2;
  }
  if (options.Value().showHelp) {
    std::fputs(server::ServerUsage(), stdout);
    return 0;
  }
  stage::Log::AddSink(std::make_shared<stage::ConsoleLogSink>());
  stage::Log::SetMinimumLevel(options.Value().verbose ? stage::LogLevel::Debug : stage::LogLevel::Info);

  // Block the stop signals before any thread starts, so that only sigwait below receives them.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  server::GameServer gameServer(options.Value().config);
  if (const auto started = gameServer.Start(); !started) {
    stage::Log::Error("varnhold-server: " + started.Error());
    return 1;
  }
  std::string ports;
  for (const std::uint16_t port : gameServer.Ports()) {
    // The separator goes in front of each port but the first, so ports 7001 and 7002 read "7001,
    // 7002".
    ports += (ports.empty() ? "" : ", ") + std::to_string(port);
  }
  stage::Log::Info(std::string("varnhold-server listening on port ") + ports +
                   (options.Value().config.testMode ? " (test mode)" : ""));
  int received = 0;
  // Sleeps until a stop signal arrives. One sent while the server was still starting stays pending
  // because it is blocked, so it is taken here at once and still leads to the orderly stop below.
  sigwait(&signals, &received);
  stage::Log::Info("varnhold-server stopping");
  gameServer.Stop();
  return 0;
}
