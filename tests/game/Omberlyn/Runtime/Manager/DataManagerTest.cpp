/*
 * Checks how typed values travel through the JSON data manager into a string preference store and
 * back, and how the null audio manager keeps its settings. GoogleTest builds a new fixture for
 * each test, so each one starts with its own in-memory store. A test reads the raw text behind
 * Set, or plants damaged text for Get to meet, and counts the complaints through the log capture.
 */
#include <gtest/gtest.h>

#include "Omberlyn/Runtime/Manager/JsonDataManager.h"
#include "Omberlyn/Runtime/Manager/NullAudioManager.h"
#include "stage/prefs/PreferenceStore.h"

namespace Omberlyn {
namespace {

struct AudioSettings {
  bool IsMusicEnabled = true;
  float MusicVolume = 1.0F;
  friend bool operator==(const AudioSettings&, const AudioSettings&) = default;
};

void to_json(stage::Json& json, const AudioSettings& settings) {
  json = {{"IsMusicEnabled", settings.IsMusicEnabled}, {"MusicVolume", settings.MusicVolume}};
}
void from_json(const stage::Json& json, AudioSettings& settings) {
  json.at("IsMusicEnabled").get_to(settings.IsMusicEnabled);
  json.at("MusicVolume").get_to(settings.MusicVolume);
}

class DataManagerTest : public ::testing::Test {
 protected:
  // The order of these members matters: preferences_ refers into store_ and data_ is built on
  // preferences_, so store_ has to be made first and destroyed last.
  std::unique_ptr<stage::PreferenceStore> store_ = stage::PreferenceStore::OpenInMemory();
  stage::IPreferences& preferences_ = store_->Preferences(stage::PreferenceNamespace::Primary);
  JsonDataManager data_{preferences_};
  stage::ScopedLogCapture log_;
};

TEST_F(DataManagerTest, GivesTheDefaultUntilSomethingIsStored) {
  EXPECT_TRUE(data_.Initialize().IsDone());
  EXPECT_EQ(data_.Get("k", 5), 5);
  data_.Set("k", 7);
  EXPECT_EQ(data_.Get("k", 5), 7);
  EXPECT_EQ(preferences_.GetString("k"), "7");

  // Both values differ from the struct's defaults, so a Get that fell back to its default could
  // not pass as a round trip.
  const AudioSettings settings{false, 0.25F};
  data_.Set("audio", settings);
  EXPECT_EQ(preferences_.GetString("audio"), R"({"IsMusicEnabled":false,"MusicVolume":0.25})");
  EXPECT_EQ(data_.Get("audio", AudioSettings{}), settings);
}

TEST_F(DataManagerTest, ADamagedRecordIsLoggedAndReadsAsTheDefault) {
  (void)preferences_.SetString("audio", "{\"IsMusicEnabled\":");
  // The first record is cut off in mid-object; the second is valid JSON of the wrong type. Each
  // costs one log line, hence the 2 below.
  EXPECT_EQ(data_.Get("audio", AudioSettings{}), AudioSettings{});
  (void)preferences_.SetString("count", "\"text\"");
  EXPECT_EQ(data_.Get("count", 3), 3);
  EXPECT_EQ(log_.Sink().Count("[Omberlyn-Data] Ignoring the unreadable value"), 2U);
}

TEST(NullAudioManagerTest, StoresItsSettingsAndPlaysNothing) {
  NullAudioManager audio;
  EXPECT_TRUE(audio.Initialize().IsDone());
  EXPECT_FALSE(audio.IsMusicEnabled());
  EXPECT_FALSE(audio.IsSoundEnabled());
  EXPECT_EQ(audio.MusicVolume(), 0.0F);
  EXPECT_EQ(audio.SoundVolume(), 0.0F);
  audio.SetIsMusicEnabled(true);
  audio.SetSoundVolume(0.5F);
  audio.PlayMusic(std::nullopt, 1.0F);
  audio.PlaySound(7, 1.0F);
  audio.StopMusic();
  EXPECT_TRUE(audio.IsMusicEnabled());
  EXPECT_EQ(audio.SoundVolume(), 0.5F);
}

}  // namespace
}  // namespace Omberlyn
