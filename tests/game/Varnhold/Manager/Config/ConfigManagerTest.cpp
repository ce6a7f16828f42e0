/*
 * Checks how configuration reads choose between remote texts, built-in defaults and zero values,
 * and what gets logged on the way. A fake library manager answers from a map the tests can change
 * at any moment, and NimbusConfigManager obtains it through a factory when it is initialised.
 * Start runs the needed order: register the defaults, initialise, then let the library finish. The
 * last test covers NullConfigManager, which keeps defaults as texts and throws in many places
 * where the other manager returns zero.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "Omberlyn/Runtime/Manager/Value.h"
#include "Varnhold/Manager/Config/ConfigDefaults.h"
#include "Varnhold/Manager/Storage/DefaultDataManager.h"
#include "Varnhold/Manager/Storage/LocalSecondDataStorage.h"
#include "Varnhold/Manager/Config/NimbusConfigManager.h"
#include "Varnhold/Manager/Config/NullConfigManager.h"
#include "Varnhold/Manager/Storage/PlayerPrefs.h"
#include "stage/base/Log.h"
#include "stage/task/CompletionSource.h"

namespace Varnhold::Manager {
namespace {

using ::testing::ElementsAre;

// The library manager as the game sees it: remote texts where set, the shared defaults otherwise.
class FakeRemoteConfigManager final : public Omberlyn::IRemoteConfigManager {
 public:
  // The remote map is held by reference, so a test can edit it after Start and the next read sees
  // the change. The completion source is a copy that shares its state with the fixture's, which is
  // how the fixture completes the task returned by Initialize.
  FakeRemoteConfigManager(std::shared_ptr<Omberlyn::RemoteConfigDefaults> defaults,
                          std::map<std::string, std::string>& remote, stage::CompletionSource<void> started)
      : defaults_(std::move(defaults)), remote_(remote), started_(std::move(started)) {}

  stage::Task<void> Initialize(float timeOut) override {
    timeOutSeconds = timeOut;
    return started_.GetTask();
  }
  stage::Task<bool> ForceFetch() override { return stage::Task<bool>::FromResult(true); }
  bool GetBool(const std::string&) override { return false; }
  std::int64_t GetLong(const std::string&) override { return 0; }
  // Goes through the text, so a number set remotely or by default is parsed here; text that is not
  // a number makes stod throw.
  double GetDouble(const std::string& key) override { return std::stod(GetString(key)); }
  std::string GetString(const std::string& key) override {
    // Remote wins. A key found in neither map makes at() throw std::out_of_range.
    if (const auto found = remote_.find(key); found != remote_.end()) return found->second;
    return Omberlyn::ValueText(defaults_->at(key));
  }

  float timeOutSeconds = 0.0f;

 private:
  std::shared_ptr<Omberlyn::RemoteConfigDefaults> defaults_;
  std::map<std::string, std::string>& remote_;
  stage::CompletionSource<void> started_;
};

class NimbusConfigManagerTest : public ::testing::Test {
 protected:
  // Preferences live in memory and are detached again afterwards, so nothing carries over between
  // tests. The fixture's members are constructed before this runs.
  void SetUp() override { PlayerPrefs::Use(stage::PreferenceStore::OpenInMemory()); }
  void TearDown() override { PlayerPrefs::Use(nullptr); }

  // Defaults registered and initialised, as after start-up step 4.
  void Start() {
    ConfigDefaults::Register(config_);
    const stage::Task<bool> initialized = config_.Initialize();
    // Completing the library's task has to finish Initialize at once, because nothing here waits
    // or runs a loop before the check.
    started_.TrySetResult();
    ASSERT_TRUE(initialized.IsDone());
    ASSERT_TRUE(initialized.Result());
  }

  DefaultDataManager store_{std::make_unique<LocalSecondDataStorage>()};
  // Declared before config_ and so destroyed after it, as the fake inside config_ keeps a
  // reference to this map.
  std::map<std::string, std::string> remote_;
  stage::CompletionSource<void> started_;
  int builds_ = 0;
  // Borrowed from the unique_ptr handed to config_; null until Initialize has called the factory.
  FakeRemoteConfigManager* library_ = nullptr;
  NimbusConfigManager config_{store_, [this](std::shared_ptr<Omberlyn::RemoteConfigDefaults> defaults) {
                                ++builds_;
                                auto manager = std::make_unique<FakeRemoteConfigManager>(std::move(defaults), remote_, started_);
                                library_ = manager.get();
                                return manager;
                              }};
};

TEST_F(NimbusConfigManagerTest, WithoutRemoteValuesEveryKeyReadsItsDefault) {
  Start();
  EXPECT_EQ(config_.GetIntFromKeyConfig("function_config", "hourly_gift_reset_hours"), 8);
  EXPECT_EQ(config_.GetIntFromKeyConfig("general_config", "gems_for_reinforcements"), 12);
  EXPECT_EQ(config_.GetIntFromKeyConfig("general_config", "begin_coins"), 5000);
  EXPECT_THAT(config_.GetIntArrayFromKeyConfig("general_config", "levelcosts"), ElementsAre(100, 200, 300, 400, 500));
  EXPECT_FLOAT_EQ(config_.GetFloatFromKeyConfig("enemy_control", "stronger_for_attack"), 0.3f);
  EXPECT_EQ(config_.GetFloatFromKeyConfig("function_config", "hourly_gift_delay_minute"), 0.0f);
  EXPECT_EQ(config_.GetStringFromKeyConfig("pvp_config_v2", "server_ips"), "127.0.0.1");
}

TEST_F(NimbusConfigManagerTest, InitializeIsMemoisedAndWaitsForTheLibraryWithTwoSeconds) {
  ConfigDefaults::Register(config_);
  const stage::Task<bool> first = config_.Initialize();
  const stage::Task<bool> second = config_.Initialize();
  // The library has not reported back yet, so neither caller may see a finished task. Completing
  // started_ once then finishes both.
  EXPECT_FALSE(first.IsDone());
  EXPECT_EQ(builds_, 1);
  EXPECT_FLOAT_EQ(library_->timeOutSeconds, 2.0f);
  started_.TrySetResult();
  EXPECT_TRUE(second.IsDone());
  EXPECT_TRUE(first.Result());
}

TEST_F(NimbusConfigManagerTest, AbsentMembersReadAsZeroEmptyOrNone) {
  Start();
  stage::ScopedLogCapture log;
  EXPECT_EQ(config_.GetIntFromKeyConfig("behavior_config_v2", "no_such_switch"), 0);
  EXPECT_EQ(config_.GetFloatFromKeyConfig("behavior_config_v2", "no_such_switch"), 0.0f);
  EXPECT_EQ(config_.GetStringFromKeyConfig("behavior_config_v2", "no_such_switch"), "");
  EXPECT_TRUE(config_.GetIntArrayFromKeyConfig("behavior_config_v2", "no_such_switch").empty());
  // An absent member is a normal case and stays silent, in contrast to one of the wrong type.
  EXPECT_TRUE(log.Sink().Records().empty());
}

TEST_F(NimbusConfigManagerTest, ARemoteTextReplacesTheDefaultWhole) {
  Start();
  remote_["general_config"] = R"({"begin_coins": 9000})";
  EXPECT_EQ(config_.GetIntFromKeyConfig("general_config", "begin_coins"), 9000);
  // Dropped by the remote text: absent, not the default's value.
  EXPECT_EQ(config_.GetIntFromKeyConfig("general_config", "gems_for_reinforcements"), 0);
  EXPECT_EQ(config_.GetString("general_config"), R"({"begin_coins": 9000})");
}

TEST_F(NimbusConfigManagerTest, AMalformedRemoteTextFallsBackToTheDefaultWithOneLogLine) {
  Start();
  const std::string builtIn = config_.GetString("general_config");
  stage::ScopedLogCapture log;
  // The closing brace is missing, so the text does not parse. Three reads follow and give a single
  // log line, since the same bad text is reported once.
  remote_["general_config"] = "{\"begin_coins\": 90";
  EXPECT_EQ(config_.GetString("general_config"), builtIn);
  EXPECT_EQ(config_.GetIntFromKeyConfig("general_config", "begin_coins"), 5000);
  EXPECT_EQ(config_.GetIntFromKeyConfig("general_config", "play_cost"), 100);
  EXPECT_EQ(log.Sink().Count("general_config"), 1u);

  // Valid JSON but not an object, so the default is used again. It is a new bad text and adds a
  // second line.
  remote_["general_config"] = "[]";
  EXPECT_EQ(config_.GetIntFromKeyConfig("general_config", "begin_coins"), 5000);
  EXPECT_EQ(log.Sink().Count("general_config"), 2u);
}

TEST_F(NimbusConfigManagerTest, AMemberOfTheWrongTypeReadsAsAbsentWithOneLogLine) {
  Start();
  // A number in quotes is not converted, and null counts as a wrong type and not as absent, so
  // both read as 0 and are logged.
  remote_["tutorial_level"] = R"({"use_booster_tutorial": "1", "retreat_attack_tutorial": null, "list": 4})";
  stage::ScopedLogCapture log;
  for (int read = 0; read < 2; ++read) {
    EXPECT_EQ(config_.GetIntFromKeyConfig("tutorial_level", "use_booster_tutorial"), 0);
    EXPECT_EQ(config_.GetIntFromKeyConfig("tutorial_level", "retreat_attack_tutorial"), 0);
    EXPECT_TRUE(config_.GetIntArrayFromKeyConfig("tutorial_level", "list").empty());
    EXPECT_EQ(config_.GetStringFromKeyConfig("tutorial_level", "list"), "");
  }
  EXPECT_EQ(log.Sink().Count("use_booster_tutorial"), 1u);
  EXPECT_EQ(log.Sink().Count("retreat_attack_tutorial"), 1u);
  // Two kinds of read, each done twice, still give one line. The quotes in the pattern match the
  // member's name and not other uses of the word.
  EXPECT_EQ(log.Sink().Count("\"list\""), 1u);
}

TEST_F(NimbusConfigManagerTest, NumbersPastAFloatsRangeReadZero) {
  Start();
  // A double can hold 1e300 but a float ends near 3.4e38, so the result must be zero, not
  // infinity. 2.5 is exact in binary, which allows the plain comparison.
  remote_["big"] = "1e300";
  remote_["fits"] = "2.5";
  remote_["general_config"] = R"({"win_rewarded": 1e300, "play_cost": 2.5})";
  EXPECT_EQ(config_.GetFloat("big"), 0.0f);
  EXPECT_EQ(config_.GetFloat("fits"), 2.5f);
  EXPECT_EQ(config_.GetFloatFromKeyConfig("general_config", "win_rewarded"), 0.0f);
  EXPECT_EQ(config_.GetFloatFromKeyConfig("general_config", "play_cost"), 2.5f);
}

TEST_F(NimbusConfigManagerTest, ADuplicateDefaultThrows) {
  config_.SetDefaultString("general_config", "{}");
  EXPECT_THROW(config_.SetDefaultString("general_config", "{}"), std::invalid_argument);
  // Keys are shared by all value types, so a number cannot take a name already used by a text.
  EXPECT_THROW(config_.SetDefaultInt("general_config", 1), std::invalid_argument);
}

TEST_F(NimbusConfigManagerTest, ALateDefaultIsReportedOnceAtTheNextPlainRead) {
  Start();
  stage::ScopedLogCapture log;
  (void)config_.GetString("general_config");
  EXPECT_EQ(log.Sink().Count("[Nimbus Config Manager] Failure. Please fix!"), 0u);

  config_.SetDefaultString("late_key", R"({"a": 1})");
  // The late default is usable straight away, but this first read after it logs the failure. The
  // read after that must not log it again, which leaves the count at 1.
  EXPECT_EQ(config_.GetString("late_key"), R"({"a": 1})");
  (void)config_.GetString("general_config");
  EXPECT_EQ(log.Sink().Count("[Nimbus Config Manager] Failure. Please fix!"), 1u);
}

TEST_F(NimbusConfigManagerTest, TimestampReadsUnixSecondsFromTheDataStore) {
  // 86400 seconds is one day, so the result lies one day of ticks after the Unix epoch. The store
  // is read without initialising the manager.
  store_.SetInt("nimbus_remote_config_timestamp", 86400);
  const stage::DateTime timestamp = config_.Timestamp();
  EXPECT_EQ(timestamp.Kind(), stage::DateTimeKind::Utc);
  EXPECT_EQ(timestamp.Ticks(), stage::kUnixEpochTicks + 86400 * stage::kTicksPerSecond);
}

TEST_F(NimbusConfigManagerTest, TheDebugLevelKeysHaveDefaults) {
  Start();
  // The fake could not answer for either key without a registered default, since its lookup
  // throws.
  EXPECT_EQ(config_.GetString("pve_level_test"), config_.GetString("pve_level_v2"));
  EXPECT_EQ(config_.GetString("debug_level_config"), "");
}

TEST(NullConfigManagerTest, KeepsDefaultsAsTextsAndIsStrict) {
  NullConfigManager config;
  config.SetDefaultInt("count", 7);
  config.SetDefaultFloat("ratio", 0.5f);
  config.SetDefaultBool("on", true);
  config.SetDefaultString("text", R"({"a": 2, "list": [1, 2], "name": "x"})");
  // A repeated default replaces the first one here, while NimbusConfigManager throws.
  config.SetDefaultInt("count", 9);

  EXPECT_EQ(config.GetInt("count"), 9);
  EXPECT_FLOAT_EQ(config.GetFloat("ratio"), 0.5f);
  EXPECT_EQ(config.GetString("on"), "True");
  EXPECT_TRUE(config.GetBool("on"));
  EXPECT_EQ(config.GetString("missing"), "");
  // Only text reads tolerate a missing key or member; the number and array reads throw
  // std::out_of_range.
  EXPECT_THROW((void)config.GetInt("missing"), std::out_of_range);

  EXPECT_EQ(config.GetIntFromKeyConfig("text", "a"), 2);
  EXPECT_THAT(config.GetIntArrayFromKeyConfig("text", "list"), ElementsAre(1, 2));
  EXPECT_EQ(config.GetStringFromKeyConfig("text", "name"), "x");
  EXPECT_EQ(config.GetStringFromKeyConfig("text", "absent"), "");
  EXPECT_THROW((void)config.GetIntFromKeyConfig("text", "absent"), std::out_of_range);
  EXPECT_THROW((void)config.GetFloatFromKeyConfig("text", "absent"), std::out_of_range);
  EXPECT_THROW((void)config.GetIntArrayFromKeyConfig("text", "absent"), std::out_of_range);
  // The text of count is 9, which parses but is not an object, so looking for a member in it is a
  // different error from an absent member.
  EXPECT_THROW((void)config.GetIntFromKeyConfig("count", "a"), std::invalid_argument);
  EXPECT_TRUE(config.Initialize().Result());
}

}  // namespace
}  // namespace Varnhold::Manager
