// The load-test harness as a command-line tool: fills a test server (run with --test-mode) with
// fake players and units, and prints the room and player counts every second.
#include <atomic>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Varnhold/Pvp/OnlineSettings.h"
#include "Varnhold/Pvp/StressTest.h"
#include "stage/base/Log.h"

namespace {

constexpr const char* kUsage =
    "Usage: varnhold-stress [options]\n"
    "  --host HOST     test server address (default 127.0.0.1)\n"
    "  --port N        test server port (default 9933)\n"
    "  --players N     fake players to create, 1 to 5000 (default 1)\n"
    "  --seconds S     stop after S seconds (default: run until interrupted)\n";

std::atomic<bool> gStop{false};

// Only sets a flag, since little else is allowed inside a signal handler. The loop in main reads
// it once per pass.
void RequestStop(int) { gStop = true; }

// Succeeds only if the number takes up the whole text: "12" passes, while "12x" and empty text
// fail.
bool ParseInt(const std::string& text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
  stage::net::ClientConfig config{"127.0.0.1", static_cast<std::uint16_t>(Varnhold::Pvp::kProbePort),
                                  std::string(Varnhold::Pvp::kZoneName)};
  std::string players = "1";
  // Negative means no time limit; the option itself accepts only values above zero.
  int seconds = -1;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const bool hasValue = i + 1 < arguments.size();
    int port = 0;
    if (arguments[i] == "--host" && hasValue) {
      config.host = arguments[++i];
    } else if (arguments[i] == "--port" && hasValue && ParseInt(arguments[++i], port) && port > 0 && port < 65536) {
      config.port = static_cast<std::uint16_t>(port);
    } else if (arguments[i] == "--players" && hasValue) {
      // The count stays text, because StartTest takes it in that form; its failure ends the
      // program with code 2.
      players = arguments[++i];
    } else if (arguments[i] == "--seconds" && hasValue && ParseInt(arguments[++i], seconds) && seconds > 0) {
    } else {
      std::fputs(kUsage, arguments[i] == "--help" ? stdout : stderr);
      return arguments[i] == "--help" ? 0 : 2;
    }
  }
  stage::Log::AddSink(std::make_shared<stage::ConsoleLogSink>());
  // Installed before the harness starts, so a stop during its start-up ends the loop below before
  // the first pass.
  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);

  Varnhold::Pvp::StressTest harness(config);
  if (const auto started = harness.StartTest(players); !started) {
    std::fprintf(stderr, "varnhold-stress: %s\n", started.Error().c_str());
    return 2;
  }
  using Clock = std::chrono::steady_clock;
  constexpr auto kFrame = std::chrono::milliseconds(16);
  const auto start = Clock::now();
  auto last = start;
  auto nextReport = start + std::chrono::seconds(1);
  while (!gStop && (seconds < 0 || Clock::now() - start < std::chrono::seconds(seconds))) {
    const auto now = Clock::now();
    // Passes the real time since the previous pass rather than a fixed 16 ms, so the harness keeps
    // pace after a slow pass. The first value is close to zero.
    harness.Update(std::chrono::duration<double>(now - last).count());
    last = now;
    if (now >= nextReport) {
      // Steps from the time the report was due, not from now, so delays do not add up: a report
      // due at 1 s and printed at 1.01 s is still followed by one due at 2 s.
      nextReport += std::chrono::seconds(1);
      std::printf("%s  %s  units: %zu\n", harness.RoomText().c_str(), harness.PlayerText().c_str(),
                  harness.FakeUnitCount());
      // Output to a pipe or file is buffered; without the flush the lines would arrive late and in
      // bulk.
      std::fflush(stdout);
    }
    // Measured from the start of the pass, so the work counts towards the frame: 5 ms of work
    // leaves 11 ms of sleep, and 20 ms leaves none.
    std::this_thread::sleep_until(now + kFrame);
  }
  return 0;
}
