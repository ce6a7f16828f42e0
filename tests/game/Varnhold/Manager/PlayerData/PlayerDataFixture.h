// A small world for the player-data services: a preference store (in memory, or a file that can
// be closed and reopened as a restart), both data stores with write counts, the built-in
// configuration and a virtual calendar clock.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "Varnhold/Manager/Config/ConfigDefaults.h"
#include "Varnhold/Manager/Storage/DefaultDataManager.h"
#include "Varnhold/Manager/Storage/LocalDataStorage.h"
#include "Varnhold/Manager/Storage/LocalSecondDataStorage.h"
#include "Varnhold/Manager/Config/NullConfigManager.h"
#include "Varnhold/Manager/Storage/PlayerPrefs.h"
#include "stage/base/Clock.h"
#include "stage/base/DateTime.h"
#include "stage/base/TimeSpan.h"

namespace Varnhold::Manager::Testing {

// A data store that counts the writes of each key, so tests can tell "nothing written".
class CountingDataManager final : public DataManager {
 public:
  explicit CountingDataManager(std::unique_ptr<IDataStorage> storage) : inner_(std::move(storage)) {}

  [[nodiscard]] stage::Task<bool> Initialize() override { return inner_.Initialize(); }
  [[nodiscard]] std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) override {
    return inner_.GetInt(key, defaultValue);
  }
  [[nodiscard]] float GetFloat(const std::string& key, float defaultValue) override {
    return inner_.GetFloat(key, defaultValue);
  }
  [[nodiscard]] std::string GetString(const std::string& key, const std::string& defaultValue) override {
    return inner_.GetString(key, defaultValue);
  }
  void SetInt(const std::string& key, std::int32_t value) override {
    ++writes_[key];
    inner_.SetInt(key, value);
  }
  void SetFloat(const std::string& key, float value) override {
    ++writes_[key];
    inner_.SetFloat(key, value);
  }
  void SetString(const std::string& key, const std::string& value) override {
    ++writes_[key];
    inner_.SetString(key, value);
  }

  [[nodiscard]] int Writes(const std::string& key) const {
    const auto found = writes_.find(key);
    return found == writes_.end() ? 0 : found->second;
  }
  void ClearWrites() { writes_.clear(); }

 private:
  DefaultDataManager inner_;
  std::map<std::string, int> writes_;
};

class PlayerDataTest : public ::testing::Test {
 protected:
  // 2026-01-01 00:00 UTC, in a zone one hour ahead of UTC.
  static constexpr std::int64_t kStartTicks = stage::kUnixEpochTicks + 1'767'225'600LL * stage::kTicksPerSecond;
  static constexpr std::int32_t kOffsetSeconds = 3600;

  PlayerDataTest() : clock_(kStartTicks, kOffsetSeconds) {
    stage::Clocks::Use(&clock_, &clock_);
    PlayerPrefs::Use(stage::PreferenceStore::OpenInMemory());
    ConfigDefaults::Register(config_);
  }
  ~PlayerDataTest() override {
    PlayerPrefs::Use(nullptr);
    stage::Clocks::Use(nullptr, nullptr);
  }

  // Builds the service afresh over the same stores (an app restart) and initialises it.
  template <typename Service, typename... Args>
  Service& StartService(std::unique_ptr<Service>& slot, Args&... args) {
    slot = std::make_unique<Service>(args...);
    EXPECT_TRUE(slot->Initialize().Result());
    return *slot;
  }

  void AdvanceHours(double hours) { clock_.Advance(hours * 3600.0); }
  [[nodiscard]] static std::string NowText() { return stage::DateTime::Now().ToBinaryText(); }

  stage::VirtualClock clock_;
  NullConfigManager config_;
  CountingDataManager first_{std::make_unique<LocalDataStorage>()};
  CountingDataManager second_{std::make_unique<LocalSecondDataStorage>()};
};

}  // namespace Varnhold::Manager::Testing
