/*
 * Checks how the audio system hands out channels and what happens at the edges of its lifetime and
 * of loading. Voices hold a channel for as long as they exist, while one-shots take a lease that
 * lapses once their clip has ended and the channel is given to another. Playback goes to a
 * recording backend on a virtual clock, so a clip ends when a test advances time.
 */
#include "stage/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <unistd.h>

#include "AudioTestKit.h"
#include "stage/audio/AudioVoice.h"
#include "stage/base/Log.h"
#include "stage/res/Resources.h"

namespace stage {
namespace {

class AudioSystemTest : public ::testing::Test {
 protected:
  AudioSystem& System() { return audio_.System(); }
  RecordingAudioBackend& Recorder() { return audio_.Recorder(); }

  testing::RecordingAudio audio_;
};

TEST_F(AudioSystemTest, ChannelsGrowWhenEveryOneIsTaken) {
  const int before = Recorder().ChannelCount();
  std::vector<std::unique_ptr<AudioVoice>> voices;
  // A voice takes its channel on construction, before playing anything, so more voices than
  // channels force growth.
  for (int i = 0; i < before + 3; ++i) voices.push_back(std::make_unique<AudioVoice>(System()));
  EXPECT_GT(Recorder().ChannelCount(), before);
  std::set<int> channels;
  for (const auto& voice : voices) channels.insert(voice->Channel());
  EXPECT_EQ(channels.size(), voices.size()) << "no two voices share a channel";

  const int freed = voices.front()->Channel();
  // Erasing destroys the voice, which gives its channel back.
  voices.erase(voices.begin());
  EXPECT_EQ(System().AcquireChannel(), freed) << "a released channel is reused first";
}

TEST_F(AudioSystemTest, OneShotChannelReturnsToThePoolWhenItsClipEnds) {
  const auto tap = testing::MakeClip("UISFX_Tap", 0.5);
  const ChannelLease first = System().AcquireOneShot();
  Recorder().Play(first.channel, tap.Samples(), false);
  const ChannelLease second = System().AcquireOneShot();
  EXPECT_NE(second.channel, first.channel) << "a sounding one-shot keeps its channel";
  Recorder().Play(second.channel, tap.Samples(), false);

  // Both clips are over at 0.6 s, and no engine tick runs here, so the next acquire has to find
  // the ended channel itself. The first and third leases then name the same channel, which is why
  // ownership cannot rest on the channel number alone.
  audio_.Clock().Advance(0.6);
  const ChannelLease third = System().AcquireOneShot();
  EXPECT_EQ(third.channel, first.channel);
  EXPECT_FALSE(System().Owns(first)) << "the old lease went stale when the channel was handed on";
  EXPECT_TRUE(System().Owns(third));
}

TEST_F(AudioSystemTest, VoicesOutlivingTheirSystemStayInert) {
  auto voice = std::make_unique<AudioVoice>(System());
  // From here System() and Recorder() must not be called, as both would dereference null. Only the
  // voice is used, including its destructor, which has no system left to return a channel to.
  audio_.Shutdown();
  voice->Play(testing::MakeClip("SFX_Upgrade", 1.0), false);
  voice->SetGain(0.5F);
  EXPECT_FALSE(voice->IsPlaying());
  voice.reset();
}

TEST_F(AudioSystemTest, MissingOrNonAudioClipIsEmptyAndLogged) {
  const auto root = std::filesystem::temp_directory_path() / ("audio-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Audio");
  std::ofstream(root / "Audio" / "Broken.wav") << "not a RIFF file";
  Resources::SetRoot(root);

  ScopedLogCapture log;
  // Three ways to fail: no such file, a file that is not audio, and a path that climbs out of the
  // resource root.
  for (const char* path : {"Audio/Nowhere", "Audio/Broken", "../outside"}) {
    const AudioClip clip = AudioClip::Load(path);
    EXPECT_TRUE(clip.Empty()) << path;
    EXPECT_DOUBLE_EQ(clip.LengthSeconds(), 0.0);
    EXPECT_TRUE(log.Sink().Contains(std::string("Could not load ") + path)) << path;
  }
  // The root is shared by the whole process, so it is reset for later tests before the folder
  // goes.
  Resources::SetRoot({});
  std::filesystem::remove_all(root);
}

TEST_F(AudioSystemTest, EmptyClipsPlayNothingAnywhere) {
  AudioVoice voice(System());
  voice.Play(AudioClip(), true);
  EXPECT_FALSE(voice.IsPlaying());
  EXPECT_TRUE(Recorder().Calls(AudioCallKind::Play).empty());
}

}  // namespace
}  // namespace stage
