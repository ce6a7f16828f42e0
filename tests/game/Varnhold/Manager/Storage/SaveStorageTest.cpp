/*
 * Checks where and in what form the game's saves are kept. Two data managers write to separate
 * namespaces of one preference store, and some keys bypass them through SaveKeys::Direct. Above
 * that, SavedRecord turns JSON records, enum-keyed maps and dates into the stored text and back,
 * and must tolerate missing or damaged input. The managers stay the same while PlayerPrefs::Use
 * swaps the store beneath them, which is how the tests start empty or imitate a restart.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <iterator>
#include <string>
#include <string_view>

#include "Varnhold/Manager/Storage/DefaultDataManager.h"
#include "Varnhold/Manager/Storage/LocalDataStorage.h"
#include "Varnhold/Manager/Storage/LocalSecondDataStorage.h"
#include "Varnhold/Manager/Storage/PlayerPrefs.h"
#include "Varnhold/Manager/Storage/SaveKeys.h"
#include "Varnhold/Manager/Storage/SavedRecord.h"
#include "stage/base/Clock.h"
#include "stage/base/Log.h"
#include "stage/base/TempDirectory.h"

namespace Varnhold::Manager {
namespace {

using stage::PreferenceNamespace;

// An in-memory store per test keeps keys from carrying over and leaves no files behind.
class SaveStorageTest : public ::testing::Test {
 protected:
  void SetUp() override { PlayerPrefs::Use(stage::PreferenceStore::OpenInMemory()); }
  void TearDown() override { PlayerPrefs::Use(nullptr); }

  // Built before SetUp installs the store, which works because the storages reach for the current
  // store when used, not when constructed.
  DefaultDataManager first_{std::make_unique<LocalDataStorage>()};
  DefaultDataManager second_{std::make_unique<LocalSecondDataStorage>()};
};

TEST_F(SaveStorageTest, TheTwoStoresAreDisjoint) {
  // The saved 0 differs from the default 1, so a read of 1 through first_ proves that the key is
  // absent there and not that it holds the same value.
  second_.SetInt("music_enabled", 0);
  EXPECT_EQ(first_.GetInt("music_enabled", 1), 1);
  EXPECT_EQ(second_.GetInt("music_enabled", 1), 0);

  first_.SetString("shared", "one");
  second_.SetString("shared", "two");
  EXPECT_EQ(first_.GetString("shared", ""), "one");
  EXPECT_EQ(second_.GetString("shared", ""), "two");

  first_.SetFloat("volume", 0.5f);
  EXPECT_FLOAT_EQ(first_.GetFloat("volume", 1.0f), 0.5f);
  EXPECT_FLOAT_EQ(second_.GetFloat("volume", 1.0f), 1.0f);
}

// Where every saved key lives, written out here rather than read from the table under test.
struct Expected {
  std::string_view key;
  PreferenceNamespace space;
  SaveAccess access;
};
constexpr PreferenceNamespace kFirst = PreferenceNamespace::Primary;
constexpr PreferenceNamespace kSecond = PreferenceNamespace::Secondary;
// Changing a key's namespace or access route makes values that players have already saved
// unreachable, so an edit to this list means a change of save format.
constexpr Expected kSavedKeys[] = {
    {"store_manager", kSecond, SaveAccess::DataStore},
    {"level_manager", kSecond, SaveAccess::DataStore},
    {"upgrade_manager", kSecond, SaveAccess::DataStore},
    {"booster_manager", kSecond, SaveAccess::DataStore},
    {"hourly_manager", kSecond, SaveAccess::DataStore},
    {"music_enabled", kSecond, SaveAccess::DataStore},
    {"sound_enabled", kSecond, SaveAccess::DataStore},
    {"nimbus_remote_config_timestamp", kSecond, SaveAccess::DataStore},
    {"langue", kSecond, SaveAccess::Direct},
    {"vip_manager", kFirst, SaveAccess::DataStore},
    {"free_manager", kFirst, SaveAccess::DataStore},
    {"skin_data_manager", kFirst, SaveAccess::DataStore},
    {"bonus_manager", kFirst, SaveAccess::DataStore},
    {"difficult_save", kFirst, SaveAccess::Direct},
    {"upgrade_info", kFirst, SaveAccess::Direct},
    {"SelectedEmpire", kFirst, SaveAccess::Direct},
    {"Tutorial2BoosterMineHarderRetrack", kFirst, SaveAccess::Direct},
    {"AdsMetadata", kFirst, SaveAccess::Direct},
    {"UserMetadata", kFirst, SaveAccess::Direct},
    {"ApplicationOpenMetadata", kFirst, SaveAccess::Direct},
    {"MultiAnalyticsManager_tracked", kFirst, SaveAccess::Direct},
    {"userName", kFirst, SaveAccess::Direct},
    {"match_count", kFirst, SaveAccess::Direct},
};

TEST_F(SaveStorageTest, EverySavedKeyLandsInItsNamespaceOnly) {
  for (const Expected& entry : kSavedKeys) {
    const std::string key(entry.key);
    const std::string value = "saved " + key;
    // Writes by the route the game uses for this key, then reads the namespaces directly, so a
    // mistake in the route cannot hide behind a matching mistake in the read.
    if (entry.access == SaveAccess::Direct) {
      (void)SaveKeys::Direct(entry.key).SetString(key, value);
    } else {
      // Start-up hands the second data store to the services of the second namespace.
      DataManager& store = entry.space == kSecond ? static_cast<DataManager&>(second_) : first_;
      store.SetString(key, value);
    }
    const PreferenceNamespace other = entry.space == kFirst ? kSecond : kFirst;
    EXPECT_EQ(PlayerPrefs::Store().Preferences(entry.space).GetString(key), value) << key;
    // Looking in the other namespace as well catches a write that lands in both.
    EXPECT_FALSE(PlayerPrefs::Store().Preferences(other).HasKey(key)) << key;
  }
}

TEST_F(SaveStorageTest, TheKeyTableHoldsTheSavedKeysWhereTheGameKeepsThem) {
  for (const Expected& entry : kSavedKeys) {
    const SaveKey* found = SaveKeys::Find(entry.key);
    ASSERT_NE(found, nullptr) << entry.key;
    EXPECT_EQ(found->space, entry.space) << entry.key;
    EXPECT_EQ(found->access, entry.access) << entry.key;
  }
  // With each listed key found above, equal sizes mean that the table holds no further key. A new
  // saved key must be added in both places.
  EXPECT_EQ(SaveKeys::All().size(), std::size(kSavedKeys));
  // Two different refusals: "store_manager" is known but belongs to the data stores, while
  // "unknown_key" is not in the table at all. Direct throws for both instead of picking a
  // namespace.
  EXPECT_THROW((void)SaveKeys::Direct("store_manager"), std::logic_error);
  EXPECT_THROW((void)SaveKeys::Direct("unknown_key"), std::logic_error);
}

TEST_F(SaveStorageTest, ValuesSurviveARestart) {
  stage::test::TempDirectory directory;
  auto opened = stage::PreferenceStore::OpenInDirectory(directory.Path());
  ASSERT_TRUE(opened);
  PlayerPrefs::Use(std::move(opened).Value());
  // One value goes through a data manager and one directly, so both routes are checked for
  // reaching the disk. No save call follows; the values must be written by the time the store is
  // let go.
  second_.SetString("level_manager", "{\"LastLevel\":7}");
  (void)SaveKeys::Direct("langue").SetString("langue", "de");

  // Lets go of the first store before the directory is opened again, so the values read below come
  // from the files and not from memory.
  PlayerPrefs::Use(nullptr);
  auto reopened = stage::PreferenceStore::OpenInDirectory(directory.Path());
  ASSERT_TRUE(reopened);
  PlayerPrefs::Use(std::move(reopened).Value());
  EXPECT_EQ(second_.GetString("level_manager", "{}"), "{\"LastLevel\":7}");
  EXPECT_EQ(SaveKeys::Direct("langue").GetString("langue", "en"), "de");
}

TEST_F(SaveStorageTest, RecordReadTellsFirstRunsAndRecoversFromDamage) {
  EXPECT_FALSE(SavedRecord::Read(second_, "store_manager").has_value());
  // An empty object counts as a first run, just like a missing key, so callers fall back to a
  // fresh record in both cases.
  second_.SetString("store_manager", "{}");
  EXPECT_FALSE(SavedRecord::Read(second_, "store_manager").has_value());

  stage::ScopedLogCapture log;
  // Cut-off JSON, valid JSON that is not an object, and plain text. Each gives no record and one
  // log entry naming the key, hence the count of 3 below.
  for (const char* damaged : {"{\"Coins\":12", "[1,2]", "not json"}) {
    second_.SetString("store_manager", damaged);
    EXPECT_FALSE(SavedRecord::Read(second_, "store_manager").has_value()) << damaged;
  }
  EXPECT_EQ(log.Sink().Count("store_manager"), 3u);

  // Unknown members do not make a record invalid, so a save with extra fields still loads.
  second_.SetString("store_manager", "{\"Coins\":12,\"Unknown\":true}");
  const auto record = SavedRecord::Read(second_, "store_manager");
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(stage::JsonValue(*record, "Coins", 0), 12);
  // A member a newer record added reads as the fresh record's value.
  EXPECT_EQ(stage::JsonValue(*record, "Gems", 5), 5);
}

// Members keep their insertion order: Zeta stays ahead of Alpha, where a sorted object would swap
// them. The text has no spaces, so it can be compared as a whole string.
TEST_F(SaveStorageTest, RecordWriteKeepsMemberOrderAndIsCompact) {
  stage::Json record = stage::Json::object();
  record["Zeta"] = 1;
  record["Alpha"] = "two";
  record["Mid"] = stage::Json::array({3, 4});
  SavedRecord::Write(first_, "bonus_manager", record);
  EXPECT_EQ(first_.GetString("bonus_manager", ""), "{\"Zeta\":1,\"Alpha\":\"two\",\"Mid\":[3,4]}");
}

// The numbers set the order within std::map but never reach the saved text, which holds the names.
// Renaming an entry in the name table would therefore orphan saved values.
enum class Kind { Miner = 1, Sword = 2, Archer = 3 };

TEST_F(SaveStorageTest, EnumKeyedMapsUseMemberNames) {
  const stage::EnumNames<Kind> names{{Kind::Miner, "Miner"}, {Kind::Sword, "Sword"}, {Kind::Archer, "Archer"}};
  const std::map<Kind, int> levels{{Kind::Miner, 2}, {Kind::Sword, 5}};
  const stage::Json json = SavedRecord::MapToJson(levels, names);
  EXPECT_EQ(stage::DumpCompact(json), "{\"Miner\":2,\"Sword\":5}");

  // Three outcomes in one input: Sword reads as 3, Dragon has no enum member and is dropped, and
  // Archer keeps its key but gets 0 because "x" is not a number.
  const auto parsed = stage::ParseJson("{\"Sword\":3,\"Dragon\":9,\"Archer\":\"x\"}");
  ASSERT_TRUE(parsed);
  const auto read = SavedRecord::MapFromJson<Kind, int>(parsed.Value(), names, {});
  EXPECT_EQ(read, (std::map<Kind, int>{{Kind::Sword, 3}, {Kind::Archer, 0}}));
  // A value that is not an object gives back the fallback map unchanged.
  EXPECT_EQ((SavedRecord::MapFromJson<Kind, int>(stage::Json(3), names, levels)), levels);
}

TEST_F(SaveStorageTest, DateTextsKeepTheSavedEncoding) {
  stage::ScopedVirtualClock clock;
  // 2024-01-01 00:00 UTC.
  const std::int64_t utcTicks = 638'396'640'000'000'000;
  clock.Clock().SetUtcTicks(utcTicks);
  // Two hours ahead of UTC, so local ticks and UTC ticks differ and a mix-up between them would
  // show.
  clock.Clock().SetLocalOffsetSeconds(2 * 3600);
  const stage::DateTime now = stage::DateTime::Now();
  const std::string saved = SavedRecord::DateText(now);
  // The text is the UTC ticks with the top bit of the 64-bit number set: 638396640000000000 - 2^63
  // = -8584975396854775808. The two-hour offset does not appear in it, so the text names an
  // instant and not a wall-clock time.
  EXPECT_EQ(saved, "-8584975396854775808");

  const auto sameZone = SavedRecord::ReadDate(saved, "LastResetTime");
  ASSERT_TRUE(sameZone.has_value());
  EXPECT_EQ(sameZone->Ticks(), now.Ticks());

  // Read back in another zone: the same instant, in the new local time.
  clock.Clock().SetLocalOffsetSeconds(-5 * 3600);
  const auto otherZone = SavedRecord::ReadDate(saved, "LastResetTime");
  ASSERT_TRUE(otherZone.has_value());
  // Five hours before UTC and so seven hours before the ticks of `now`, although both describe one
  // instant. Ticks read in different zones must not be compared directly.
  EXPECT_EQ(otherZone->Ticks(), utcTicks - 5 * 3600 * stage::kTicksPerSecond);

  stage::ScopedLogCapture log;
  // An empty text means that no date was saved, which is normal and stays silent. Unreadable text
  // also gives no date but is logged under the field's name.
  EXPECT_FALSE(SavedRecord::ReadDate("", "LastResetTime").has_value());
  EXPECT_FALSE(log.Sink().Contains("LastResetTime"));
  EXPECT_FALSE(SavedRecord::ReadDate("yesterday", "LastResetTime").has_value());
  EXPECT_TRUE(log.Sink().Contains("LastResetTime"));
}

}  // namespace
}  // namespace Varnhold::Manager
