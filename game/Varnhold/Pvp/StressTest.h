// The load-test harness: fills a test server with anonymous fake players, one every 0.2 s, that
// find or create two-user game rooms, ask for 40 units each when matched, and stream random unit
// state. Driven by Update from a headless tool; the game never leads here.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Varnhold/Pvp/FakeEntityPvpManager.h"
#include "Varnhold/Pvp/OnlineSettings.h"
#include "stage/base/Result.h"
#include "stage/net/Client.h"

namespace Varnhold::Pvp {

class StressTest final {
 public:
  static constexpr std::string_view EXTENSION_ID = kExtensionId;
  static constexpr std::string_view EXTENSION_CLASS = kExtensionClass;
  // Each fake player is one connection of this process.
  static constexpr int kMaxPlayerCount = 5000;
  static constexpr double kCreateIntervalSeconds = 0.2;
  static constexpr double kChangeIntervalSeconds = 1.0;
  static constexpr int kUnitsPerPlayer = 40;

  explicit StressTest(stage::net::ClientConfig config);
  ~StressTest();
  StressTest(const StressTest&) = delete;
  StressTest& operator=(const StressTest&) = delete;

  // Reads the player count; a text that is not a whole number from 1 to the maximum is refused.
  [[nodiscard]] stage::Status StartTest(std::string_view playerCountText);
  // One frame: the creator and data-changer routines, every client's events, every sender.
  void Update(double dtSeconds);

  [[nodiscard]] const std::string& RoomText() const { return roomText_; }
  [[nodiscard]] const std::string& PlayerText() const { return playerText_; }
  [[nodiscard]] std::vector<stage::net::Client*> GameClients() const;
  [[nodiscard]] std::size_t FakeUnitCount() const;

 private:
  struct FakePlayer;

  void CreateFakePlayer();
  void Listen(FakePlayer& player);
  void QuickMatch(stage::net::Client& client);
  void RefreshLabels();

  stage::net::ClientConfig config_;
  std::vector<std::unique_ptr<FakePlayer>> players_;
  int playerTestCount_ = 1;
  bool running_ = false;
  double sinceCreateSeconds_ = 0.0;
  double sinceChangeSeconds_ = 0.0;
  std::string roomText_;
  std::string playerText_;
};

}  // namespace Varnhold::Pvp
