/*
 * Checks typed preferences stored in SQLite, both for their everyday behaviour and for files that
 * arrive damaged. The contract tests run the same checks against a file and an in-memory store,
 * reaching one store through two namespace views. The file tests close a store, alter or replace
 * its file, open it again and look at the values, the log and the files left in the directory. A
 * store must be closed before its file is touched, which is why many of them sit in inner blocks.
 */
#include "stage/prefs/PreferenceStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>

#include "stage/base/Clock.h"
#include "stage/base/DataDirectory.h"
#include "stage/base/Log.h"
#include "stage/base/TempDirectory.h"

namespace stage {
namespace {

// Binary mode keeps the bytes unchanged for exact comparison. A file that cannot be opened reads
// as an empty string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  // The temporary stream closes at the end of the statement, so the bytes are written out before a
  // store opens the file.
  std::ofstream(path, std::ios::binary) << bytes;
}

// Runs raw SQL against a closed store's file, standing in for damage done outside the game.
void Tamper(const std::filesystem::path& file, const char* sql) {
  sqlite3* raw = nullptr;
  // Creates the file when there is none, which the foreign schema test relies on.
  ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(raw, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
  sqlite3_close(raw);
}

// Reports a failure without stopping the test, since a fatal assertion cannot be used in a
// function that returns a value. Callers that go on to use the store check for null first.
std::unique_ptr<PreferenceStore> OpenFile(const std::filesystem::path& file) {
  auto opened = PreferenceStore::Open(file);
  EXPECT_TRUE(opened) << opened.Error();
  return opened ? std::move(opened).Value() : nullptr;
}

// The same behaviour from the file store and the in-memory store.
class PreferenceStoreContract : public ::testing::TestWithParam<bool> {
 protected:
  // A parameter of true selects the in-memory store. The file path comes from temp_, so temp_ must
  // stay declared before store_; that order also closes the store before the directory goes.
  PreferenceStoreContract()
      : store_(GetParam() ? PreferenceStore::OpenInMemory() : OpenFile(temp_.Path() / "preferences.sqlite")) {}

  IPreferences& Primary() { return store_->Preferences(PreferenceNamespace::Primary); }
  IPreferences& Secondary() { return store_->Preferences(PreferenceNamespace::Secondary); }

  test::TempDirectory temp_;
  std::unique_ptr<PreferenceStore> store_;
};

// A value stored under one type is not converted for another getter: the int 5 read as a float
// gives the default 1.5, not 5.0.
TEST_P(PreferenceStoreContract, ValuesReadBackAsTheirOwnTypeOnly) {
  IPreferences& prefs = Primary();
  EXPECT_EQ(prefs.GetInt("missing", 7), 7);
  EXPECT_FALSE(prefs.HasKey("missing"));
  ASSERT_TRUE(prefs.SetInt("count", 5));
  ASSERT_TRUE(prefs.SetFloat("volume", 0.25f));
  ASSERT_TRUE(prefs.SetString("langue", "de"));
  EXPECT_EQ(prefs.GetInt("count", 0), 5);
  EXPECT_EQ(prefs.GetFloat("volume", 1.0f), 0.25f);
  EXPECT_EQ(prefs.GetString("langue", "en"), "de");
  EXPECT_EQ(prefs.GetFloat("count", 1.5f), 1.5f);
  EXPECT_EQ(prefs.GetString("count", "none"), "none");
  EXPECT_EQ(prefs.GetInt("volume", -1), -1);
  EXPECT_EQ(prefs.GetInt("langue", -1), -1);
  // Writing with another type replaces the record, so the key's old int is gone and not kept
  // beside the text.
  ASSERT_TRUE(prefs.SetString("count", "now a text"));
  EXPECT_EQ(prefs.GetInt("count", -1), -1);
  EXPECT_EQ(prefs.GetString("count"), "now a text");
  EXPECT_TRUE(prefs.HasKey("count"));
  ASSERT_TRUE(prefs.DeleteKey("count"));
  EXPECT_FALSE(prefs.HasKey("count"));
  // Deleting a key that is already absent still counts as success.
  EXPECT_TRUE(prefs.DeleteKey("count"));
  EXPECT_TRUE(prefs.Save());
}

// The same key lives in both namespaces at once, and writing or deleting it in one leaves the
// other's value and type alone.
TEST_P(PreferenceStoreContract, NamespacesAreDisjoint) {
  ASSERT_TRUE(Primary().SetInt("DataManager", 1));
  EXPECT_FALSE(Secondary().HasKey("DataManager"));
  ASSERT_TRUE(Secondary().SetString("DataManager", "second"));
  EXPECT_EQ(Primary().GetInt("DataManager", 0), 1);
  EXPECT_EQ(Secondary().GetString("DataManager"), "second");
  ASSERT_TRUE(Secondary().DeleteKey("DataManager"));
  EXPECT_EQ(Primary().GetInt("DataManager", 0), 1);
}

TEST_P(PreferenceStoreContract, KeysAndValuesAreStoredVerbatim) {
  // Includes SQL fragments, parameter markers, wildcards, an empty key and non-ASCII text. The key
  // with a NUL inside needs its length of 8 spelled out, or the string would end after "nul".
  const std::vector<std::string> keys{"'; DROP TABLE preferences; --", "O'Brien", "\"quoted\"", "a?b ?1 :x @y $z",
                                      "", "ключ", std::string("nul\0byte", 8), "%_*"};
  // All keys are written before any is read, and the index makes the values differ, so two keys
  // falling together would show up.
  for (std::size_t i = 0; i < keys.size(); ++i) {
    ASSERT_TRUE(Primary().SetString(keys[i], keys[i] + "|" + std::to_string(i))) << i;
  }
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(Primary().GetString(keys[i]), keys[i] + "|" + std::to_string(i)) << i;
  }
  // These two would be found if keys were cut at a NUL byte or matched as patterns.
  EXPECT_FALSE(Primary().HasKey("nul"));
  EXPECT_FALSE(Primary().HasKey("%"));
  const std::string json = R"({"coins":10,"name":"x'y"})";
  ASSERT_TRUE(Primary().SetString("store_manager", json));
  EXPECT_EQ(Primary().GetString("store_manager", "{}"), json);
}

TEST_P(PreferenceStoreContract, ExtremeNumbersSurvive) {
  ASSERT_TRUE(Primary().SetInt("min", INT_MIN));
  ASSERT_TRUE(Primary().SetInt("max", INT_MAX));
  ASSERT_TRUE(Primary().SetFloat("tiny", std::numeric_limits<float>::denorm_min()));
  ASSERT_TRUE(Primary().SetFloat("inf", -std::numeric_limits<float>::infinity()));
  // SQLite turns a NaN bound as a floating-point value into NULL, so this number does not survive
  // plain storage as a REAL.
  ASSERT_TRUE(Primary().SetFloat("nan", std::numeric_limits<float>::quiet_NaN()));
  EXPECT_EQ(Primary().GetInt("min", 0), INT_MIN);
  EXPECT_EQ(Primary().GetInt("max", 0), INT_MAX);
  EXPECT_EQ(Primary().GetFloat("tiny", 0.0f), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(Primary().GetFloat("inf", 0.0f), -std::numeric_limits<float>::infinity());
  // NaN is not equal to itself, so EXPECT_EQ cannot be used here.
  EXPECT_TRUE(std::isnan(Primary().GetFloat("nan", 0.0f)));
}

TEST_P(PreferenceStoreContract, TransactionKeepsAllOrNothing) {
  // One transaction spans both namespaces, and a nested call joins in without an error, although
  // SQLite itself refuses a BEGIN inside a BEGIN.
  ASSERT_TRUE(Primary().Transaction([&] {
    (void)Primary().SetInt("a", 1);
    (void)Secondary().SetInt("b", 2);
    ASSERT_TRUE(Primary().Transaction([&] { (void)Primary().SetInt("c", 3); }));
  }));
  EXPECT_EQ(Primary().GetInt("a"), 1);
  EXPECT_EQ(Secondary().GetInt("b"), 2);
  EXPECT_EQ(Primary().GetInt("c"), 3);

  // The exception must undo the write and the delete and still reach the caller.
  EXPECT_THROW((void)Primary().Transaction([&] {
    (void)Primary().SetInt("a", 10);
    (void)Primary().DeleteKey("c");
    throw std::runtime_error("interrupted");
  }),
               std::runtime_error);
  EXPECT_EQ(Primary().GetInt("a"), 1);
  EXPECT_EQ(Primary().GetInt("c"), 3);
  // Shows that the rollback left the store ready for new writes.
  ASSERT_TRUE(Primary().SetInt("after", 4));
  EXPECT_EQ(Primary().GetInt("after"), 4);
}

INSTANTIATE_TEST_SUITE_P(FileAndMemory, PreferenceStoreContract, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "InMemory" : "File"; });

// The virtual clock holds calendar time still, which makes the names of moved files predictable,
// and the log capture lets tests check what was reported.
class PreferenceStoreFileTest : public ::testing::Test {
 protected:
  [[nodiscard]] std::filesystem::path File() const { return temp_.Path() / "preferences.sqlite"; }

  ScopedVirtualClock clock_;
  ScopedLogCapture log_;
  test::TempDirectory temp_;
};

TEST_F(PreferenceStoreFileTest, WritesSurviveCloseAndReopen) {
  {
    auto opened = PreferenceStore::OpenInDirectory(temp_.Path());
    ASSERT_TRUE(opened) << opened.Error();
    IPreferences& prefs = opened.Value()->Preferences(PreferenceNamespace::Primary);
    ASSERT_TRUE(prefs.SetInt("match_count", 3));
    ASSERT_TRUE(prefs.SetFloat("music", 0.5f));
    ASSERT_TRUE(opened.Value()->Preferences(PreferenceNamespace::Secondary).SetString("langue", "ja"));
  }
  const auto reopened = OpenFile(File());
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->Preferences(PreferenceNamespace::Primary).GetInt("match_count"), 3);
  EXPECT_EQ(reopened->Preferences(PreferenceNamespace::Primary).GetFloat("music"), 0.5f);
  EXPECT_EQ(reopened->Preferences(PreferenceNamespace::Secondary).GetString("langue", "en"), "ja");
  // An ordinary open, write and reopen must log nothing under this tag.
  EXPECT_FALSE(log_.Sink().Contains("[Preferences]"));
}

TEST_F(PreferenceStoreFileTest, GarbageFileIsMovedAsideAndAFreshStoreStarts) {
  std::string garbage;
  // A fixed pattern, so failures repeat. It begins with the byte values 7 and 138, which do not
  // match the header of an SQLite file.
  for (int i = 0; i < 8192; ++i) garbage += static_cast<char>((i * 131 + 7) % 256);
  WriteFile(File(), garbage);
  {
    const auto store = OpenFile(File());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Preferences(PreferenceNamespace::Primary).GetString("store_manager", "{}"), "{}");
    ASSERT_TRUE(store->Preferences(PreferenceNamespace::Primary).SetInt("fresh", 1));
  }
  // The name ends in the current Unix time in milliseconds, so this works because the clock has
  // not moved since the store was opened.
  const auto aside = temp_.Path() / ("preferences.sqlite.corrupt-" + std::to_string(Clocks::Calendar().UnixMs()));
  ASSERT_TRUE(std::filesystem::exists(aside));
  EXPECT_EQ(ReadFile(aside), garbage);
  EXPECT_TRUE(log_.Sink().Contains("moved to"));

  // The replacement must be a lasting file that opens normally, not just a store that works for
  // one session.
  const auto reopened = OpenFile(File());
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->Preferences(PreferenceNamespace::Primary).GetInt("fresh"), 1);
}

TEST_F(PreferenceStoreFileTest, SecondDamagedFileInTheSameMillisecondGetsItsOwnName) {
  WriteFile(File(), "first garbage that is certainly not a database header");
  ASSERT_NE(OpenFile(File()), nullptr);
  // Removes the fresh store that the first open left here. The clock still shows the same
  // millisecond, so the second damaged file would get the first one's name if the time alone
  // decided it.
  std::filesystem::remove(File());
  WriteFile(File(), "second garbage that is certainly not a database header");
  ASSERT_NE(OpenFile(File()), nullptr);
  std::size_t aside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(temp_.Path())) {
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos) ++aside;
  }
  EXPECT_EQ(aside, 2U);
}

TEST_F(PreferenceStoreFileTest, ForeignSchemaIsMovedAside) {
  // A sound SQLite database whose table has the expected name but other columns, so the check has
  // to look beyond the file header.
  Tamper(File(), "CREATE TABLE preferences (something TEXT)");
  const auto store = OpenFile(File());
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(store->Preferences(PreferenceNamespace::Primary).SetInt("x", 1));
  EXPECT_TRUE(log_.Sink().Contains("moved to"));
}

TEST_F(PreferenceStoreFileTest, UnreadableRecordReadsAsMissingAndIsLoggedOnce) {
  {
    const auto store = OpenFile(File());
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->Preferences(PreferenceNamespace::Primary).SetInt("coins", 5));
    ASSERT_TRUE(store->Preferences(PreferenceNamespace::Primary).SetInt("gems", 6));
  }
  // Three kinds of bad record: text where an int was stored, 99 in the third column, and
  // 4294967296, which is 2 to the power of 32 and would become 0 if cut to 32 bits.
  Tamper(File(), "UPDATE preferences SET value = 'five' WHERE key = 'coins';"
                 "INSERT INTO preferences VALUES (0, 'odd', 99, 1);"
                 "INSERT INTO preferences VALUES (0, 'wide', 1, 4294967296);");
  const auto store = OpenFile(File());
  ASSERT_NE(store, nullptr);
  IPreferences& prefs = store->Preferences(PreferenceNamespace::Primary);
  // This record is asked for three times, yet the count below expects a single log line.
  EXPECT_EQ(prefs.GetInt("coins", -1), -1);
  EXPECT_EQ(prefs.GetString("coins", "none"), "none");
  EXPECT_FALSE(prefs.HasKey("coins"));
  EXPECT_EQ(prefs.GetInt("odd", -1), -1);
  EXPECT_EQ(prefs.GetInt("wide", -1), -1);
  // A damaged neighbour must not affect a healthy record.
  EXPECT_EQ(prefs.GetInt("gems", -1), 6);
  EXPECT_EQ(log_.Sink().Count("\"coins\" is unreadable"), 1U);
  EXPECT_TRUE(log_.Sink().Contains("\"odd\" is unreadable"));
  // A new write replaces the damaged record and makes the key usable again.
  ASSERT_TRUE(prefs.SetInt("coins", 7));
  EXPECT_EQ(prefs.GetInt("coins", -1), 7);
}

TEST_F(PreferenceStoreFileTest, DataDirectoryStoreIsCreatedWhereTheDirectoryPoints) {
  // The test does not create this directory, so opening the store has to.
  DataDirectory::SetOverride(temp_.Path() / "player");
  {
    auto opened = PreferenceStore::OpenInDataDirectory();
    // Reset before the assertion, which would leave the test on failure and let the override reach
    // later tests.
    DataDirectory::SetOverride({});
    ASSERT_TRUE(opened) << opened.Error();
    ASSERT_TRUE(opened.Value()->Preferences(PreferenceNamespace::Primary).SetString("userName", "Ada"));
  }
  EXPECT_TRUE(std::filesystem::is_regular_file(temp_.Path() / "player/preferences.sqlite"));
}

// Unlike the data directory case, Open with a plain path does not create missing parents. The
// failure comes back as a value with a message, not as an exception.
TEST_F(PreferenceStoreFileTest, MissingDirectoryIsAnErrorValue) {
  const auto opened = PreferenceStore::Open(temp_.Path() / "absent/preferences.sqlite");
  EXPECT_FALSE(opened);
  EXPECT_FALSE(opened.Error().empty());
}

}  // namespace
}  // namespace stage
