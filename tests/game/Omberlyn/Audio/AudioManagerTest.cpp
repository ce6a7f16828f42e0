/*
 * Drives an AudioManager against a recording audio backend and a settings store held in memory.
 * The usual path is Make, then Initialize, then Frame, because clips load in the background and
 * the manager can play them only once a tick has picked them up. After that the tests call the
 * manager and read the outcome from the recorded Play and Stop calls, the channel volumes and the
 * number of settings writes.
 */
#include "Omberlyn/Audio/AudioManager.h"

#include <gtest/gtest.h>

#include "Omberlyn/Audio/AudioInfo.h"
#include "Omberlyn/Audio/ScriptableAudioInfo.h"
#include "stage/audio/AudioTestKit.h"
#include "stage/base/Log.h"
#include "stage/core/Engine.h"
#include "stage/core/Object.h"
#include "stage/task/TaskScheduler.h"

namespace Omberlyn::test {
namespace {

using stage::AudioCallKind;

// Settings store backed by a map. Only WriteText raises the write count, so a test can seed texts
// directly and still prove that the manager saved nothing.
class MemoryDataManager final : public IDataManager {
 public:
  [[nodiscard]] stage::Task<void> Initialize() override { return stage::Task<void>::Completed(); }
  std::map<std::string, std::string> texts;
  int writes = 0;

 protected:
  [[nodiscard]] std::string ReadText(const std::string& key) override {
    const auto it = texts.find(key);
    // A key that was never written reads as empty text, so a manager built on an unseeded store
    // starts from its defaults.
    return it == texts.end() ? "" : it->second;
  }
  void WriteText(const std::string& key, const std::string& text) override {
    texts[key] = text;
    ++writes;
  }
};

constexpr int kTheme = 0;
constexpr int kTap = 7;

class AudioManagerTest : public ::testing::Test {
 protected:
  // The main scheduler is shared by the whole process, so it is reset before and after each test
  // to keep leftover work from running in the next one.
  AudioManagerTest() { stage::TaskScheduler::Main().Reset(); }
  ~AudioManagerTest() override { stage::TaskScheduler::Main().Reset(); }

  // The volumes given here are per-clip factors that the expected channel volumes below multiply
  // in. Id 99 points to a clip that cannot be loaded and is added only on request, since it makes
  // the start fail.
  std::unique_ptr<AudioManager> Make(bool withMissingClip = false) {
    std::map<int, std::unique_ptr<IAudioInfo>> infos;
    infos.emplace(kTheme, std::make_unique<ScriptableAudioInfo>(theme_, 0.8F));
    infos.emplace(kTap, std::make_unique<ScriptableAudioInfo>(tap_, 0.5F));
    if (withMissingClip) infos.emplace(99, std::make_unique<AudioInfo>("Audio/NoSuchClip", 1.0F));
    return std::make_unique<AudioManager>(data_, "audio_settings", std::move(infos));
  }

  void Frame() {
    // Loads must be finished before the tick, or the tick could run without their results and the
    // test would depend on timing.
    audio_.System().WaitForLoads();
    engine_.Tick(0.02);
  }

  // The channel the latest Play of a clip went to.
  [[nodiscard]] int ChannelOf(const std::string& clip) {
    // Later matches overwrite earlier ones, so the last Play wins; -1 means the clip was never
    // played.
    int channel = -1;
    for (const auto& call : audio_.Recorder().Calls(AudioCallKind::Play)) {
      if (call.clip == clip) channel = call.channel;
    }
    return channel;
  }

  [[nodiscard]] std::size_t PlaysOf(const std::string& clip) {
    std::size_t plays = 0;
    for (const auto& call : audio_.Recorder().Calls(AudioCallKind::Play)) plays += call.clip == clip ? 1 : 0;
    return plays;
  }

  stage::testing::RecordingAudio audio_;
  stage::Engine engine_;
  stage::ScopedLogCapture log_;
  std::shared_ptr<MemoryDataManager> data_ = std::make_shared<MemoryDataManager>();
  const stage::AudioClip theme_ = stage::testing::MakeClip("Theme", 60.0);
  const stage::AudioClip tap_ = stage::testing::MakeClip("Tap", 0.5);
};

TEST_F(AudioManagerTest, StartsWithTheSavedSettingsAndTwoPersistentPlayers) {
  // Only two of the four settings are stored. The absent IsSoundEnabled comes out as true, and
  // reading the settings must not write them back.
  data_->texts["audio_settings"] = R"({"IsMusicEnabled":false,"SoundVolume":0.25})";
  auto manager = Make();
  auto start = manager->Initialize();
  Frame();
  ASSERT_TRUE(start.IsDone());
  EXPECT_FALSE(start.IsFaulted());
  EXPECT_FALSE(manager->IsMusicEnabled());
  EXPECT_TRUE(manager->IsSoundEnabled());
  EXPECT_FLOAT_EQ(manager->SoundVolume(), 0.25F);
  EXPECT_NE(stage::Object::Find("MusicPlayer"), nullptr);
  EXPECT_NE(stage::Object::Find("SoundPlayer"), nullptr);
  EXPECT_EQ(data_->writes, 0);

  manager->PlaySound(kTap, 1.0F);
  // Saved volume, clip volume and call volume multiply: 0.25 * 0.5 * 1.0 = 0.125.
  EXPECT_FLOAT_EQ(audio_.Recorder().Channel(ChannelOf("Tap")).volume, 0.25F * 0.5F);
}

TEST_F(AudioManagerTest, DisablingSoundStopsAPlayingSoundAndARepeatSavesNothing) {
  auto manager = Make();
  (void)manager->Initialize();
  Frame();
  manager->PlaySound(kTap, 1.0F);
  const int channel = ChannelOf("Tap");
  // Without a real channel the search below would compare against -1 and say nothing about the
  // sound.
  ASSERT_GE(channel, 0);

  manager->SetIsSoundEnabled(false);
  bool stopped = false;
  for (const auto& call : audio_.Recorder().Calls(AudioCallKind::Stop)) stopped = stopped || call.channel == channel;
  EXPECT_TRUE(stopped) << "the sound ends at once";
  EXPECT_EQ(data_->writes, 1);
  EXPECT_EQ(data_->texts["audio_settings"],
            R"({"IsMusicEnabled":true,"IsSoundEnabled":false,"MusicVolume":1.0,"SoundVolume":1.0})");

  manager->SetIsSoundEnabled(false);
  EXPECT_EQ(data_->writes, 1);
}

TEST_F(AudioManagerTest, PlayMusicWithoutAnIdRestartsTheCurrentMusic) {
  auto manager = Make();
  (void)manager->Initialize();
  Frame();
  // Nothing has played yet, so there is nothing to restart. After kTheme has played, the same call
  // plays it again, which makes two plays in all.
  manager->PlayMusic(std::nullopt, 1.0F);
  EXPECT_EQ(PlaysOf("Theme"), 0U) << "no current music yet";
  manager->PlayMusic(kTheme, 1.0F);
  Frame();
  manager->PlayMusic(std::nullopt, 1.0F);
  EXPECT_EQ(PlaysOf("Theme"), 2U);
  const auto plays = audio_.Recorder().Calls(AudioCallKind::Play);
  EXPECT_TRUE(plays.back().loop);
  EXPECT_FLOAT_EQ(audio_.Recorder().Channel(ChannelOf("Theme")).volume, 0.8F);

  // The new volume reaches the music that is already playing: 0.8 * 0.5 = 0.4.
  manager->SetMusicVolume(0.5F);
  EXPECT_FLOAT_EQ(audio_.Recorder().Channel(ChannelOf("Theme")).volume, 0.4F);
  const int writes = data_->writes;
  manager->SetMusicVolume(0.5F + 1e-9F);
  EXPECT_EQ(data_->writes, writes) << "approximately equal: ignored";

  // Disabling music only silences its channel, while disabling sound stops it. The later StopMusic
  // therefore still has a channel to stop.
  manager->SetIsMusicEnabled(false);
  EXPECT_FLOAT_EQ(audio_.Recorder().Channel(ChannelOf("Theme")).volume, 0.0F) << "muted";
  manager->StopMusic();
  EXPECT_EQ(audio_.Recorder().Calls(AudioCallKind::Stop).back().channel, ChannelOf("Theme"));
}

TEST_F(AudioManagerTest, AMissingClipFailsTheStartButTheOthersStillPlay) {
  auto manager = Make(true);
  auto start = manager->Initialize();
  Frame();
  Frame();
  ASSERT_TRUE(start.IsFaulted());
  try {
    // Result rethrows the exception stored in the task, so the next line is reached only if the
    // start did not fail.
    start.Result();
    ADD_FAILURE() << "the start should have failed";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Could not load Audio/NoSuchClip");
  }
  manager->PlaySound(kTap, 1.0F);
  EXPECT_EQ(PlaysOf("Tap"), 1U);
  // Neither an id whose clip failed to load nor an id that was never registered may throw from
  // PlaySound.
  manager->PlaySound(99, 1.0F);
  manager->PlaySound(12345, 1.0F);
  EXPECT_TRUE(log_.Sink().Contains("No clip for audio id 12345"));
}

}  // namespace
}  // namespace Omberlyn::test
