/*
 * Drives AudioSource components through a real engine while a recording backend notes each play
 * and the state of its channels, so sounds are judged by channel, volume and panning without a
 * device. Time is virtual: a test advances the clock and ticks the engine through Frame, and clips
 * end by their stated length. Settings made between frames are read straight from the recorder
 * where they must act at once, and after a Frame where the tick has to apply them.
 */
#include "stage/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <set>

#include "AudioTestKit.h"
#include "stage/audio/AudioListener.h"
#include "stage/audio/Music.h"
#include "stage/core/Engine.h"
#include "stage/core/Object.h"

namespace stage {
namespace {

class AudioSourceTest : public ::testing::Test {
 protected:
  // The clock moves before the tick, so components updated in this frame already see the new time
  // and any clip that has ended by then.
  void Frame(double seconds) {
    audio_.Clock().Advance(seconds);
    engine_.Tick(seconds);
  }
  AudioSource& MakeSource(const std::string& name, Vector3 position = {}) {
    Object& object = Object::Create(name);
    object.GetTransform().SetPosition(position);
    return object.AddComponent<AudioSource>();
  }
  // The channel of the latest Play of a clip.
  [[nodiscard]] int ChannelOf(const std::string& clip) {
    // Stays -1 if the clip was never played; otherwise later calls overwrite earlier ones, so the
    // latest play wins.
    int channel = -1;
    for (const auto& call : Recorder().Calls(AudioCallKind::Play)) {
      if (call.clip == clip) channel = call.channel;
    }
    return channel;
  }

  RecordingAudioBackend& Recorder() { return audio_.Recorder(); }

  // Declared before the engine, so it is destroyed after it and the audio system is still there
  // while the engine shuts down.
  testing::RecordingAudio audio_;
  Engine engine_;
  const AudioClip tap_ = testing::MakeClip("UISFX_Tap", 0.5);
  const AudioClip laser_ = testing::MakeClip("SFX_laser_loop", 1.0);
};

TEST_F(AudioSourceTest, OneShotsOverlapOnTheirOwnChannelsAtTheirVolumes) {
  auto& source = MakeSource("Sfx");
  source.SetVolume(0.8F);
  source.PlayOneShot(tap_, 1.0F);
  Frame(0.2);
  source.PlayOneShot(tap_, 0.5F);

  const auto plays = Recorder().Calls(AudioCallKind::Play);
  ASSERT_EQ(plays.size(), 2U);
  EXPECT_NE(plays[0].channel, plays[1].channel);
  EXPECT_FALSE(plays[0].loop);
  // A channel's volume is the source's volume times the shot's own scale: 0.8 * 1.0 = 0.8 and 0.8
  // * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(Recorder().Channel(plays[0].channel).volume, 0.8F);
  EXPECT_FLOAT_EQ(Recorder().Channel(plays[1].channel).volume, 0.4F);
  EXPECT_EQ(source.OneShotsPlaying(), 2);

  source.Stop();
  EXPECT_EQ(source.OneShotsPlaying(), 2) << "Stop is for the source's own clip";
  // The shots began at 0 and 0.2 s and last 0.5 s each. This step reaches 0.55 s, past the first;
  // the next reaches 0.75 s, past the second's end at 0.7 s.
  Frame(0.35);
  EXPECT_EQ(source.OneShotsPlaying(), 1) << "the first ended after its 0.5 s";
  Frame(0.2);
  EXPECT_EQ(source.OneShotsPlaying(), 0);
}

TEST_F(AudioSourceTest, LoopKeepsPlayingPastTheClipAndAPlainClipEnds) {
  auto& looping = MakeSource("Laser");
  looping.SetClip(laser_);
  looping.SetLoop(true);
  looping.Play();
  auto& once = MakeSource("Once");
  once.SetClip(tap_);
  once.Play();
  ASSERT_TRUE(Recorder().Calls(AudioCallKind::Play).front().loop);

  // Three seconds in all: three lengths of the looping clip and six of the plain one.
  for (int frame = 0; frame < 30; ++frame) Frame(0.1);
  EXPECT_TRUE(looping.IsPlaying());
  EXPECT_FALSE(once.IsPlaying());
  looping.Stop();
  EXPECT_FALSE(looping.IsPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsTheClipWhereItWas) {
  auto& source = MakeSource("Paused");
  source.SetClip(tap_);
  source.Play();
  Frame(0.2);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  // Far longer than the clip, so it would have ended here if paused time counted. Only the 0.2 s
  // before the pause and the time after it add up.
  Frame(5.0);
  source.UnPause();
  EXPECT_TRUE(source.IsPlaying());
  Frame(0.25);
  EXPECT_TRUE(source.IsPlaying()) << "0.45 s of a 0.5 s clip have played";
  Frame(0.1);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, VolumeAndMuteApplyAtOnceToEverythingPlaying) {
  auto& source = MakeSource("Live");
  source.SetClip(laser_);
  source.SetLoop(true);
  source.Play();
  source.PlayOneShot(tap_, 0.5F);
  const int own = ChannelOf("SFX_laser_loop");
  const int shot = ChannelOf("UISFX_Tap");

  // No Frame runs in this test, so each setter has to reach the channels already sounding by
  // itself. The one-shot keeps its own scale through the change: 0.6 * 0.5 = 0.3.
  source.SetVolume(0.6F);
  EXPECT_FLOAT_EQ(Recorder().Channel(own).volume, 0.6F);
  EXPECT_FLOAT_EQ(Recorder().Channel(shot).volume, 0.3F);
  source.SetMute(true);
  EXPECT_FLOAT_EQ(Recorder().Channel(own).volume, 0.0F);
  EXPECT_FLOAT_EQ(Recorder().Channel(shot).volume, 0.0F);
  EXPECT_TRUE(source.IsPlaying()) << "mute is not stop";
  source.SetMute(false);
  EXPECT_FLOAT_EQ(Recorder().Channel(own).volume, 0.6F) << "the volume survived the mute";
  // Volumes above the range are clamped to 1.
  source.SetVolume(7.0F);
  EXPECT_FLOAT_EQ(source.Volume(), 1.0F);
}

// The source's offset from the listener, and the channel volume and left and right gains expected
// there.
struct SpatialCase {
  float sourceX;
  float sourceY;
  float volume;
  float left;
  float right;
};

class AudioSourceSpatial : public AudioSourceTest, public ::testing::WithParamInterface<SpatialCase> {};

TEST_P(AudioSourceSpatial, FollowsTheListenerAtTheCamera) {
  // The camera sits at x = 10; battle sounds follow their object at z = -10 like the camera.
  Object& camera = Object::Create("Main Camera");
  camera.GetTransform().SetPosition({10.0F, 0.0F, -10.0F});
  camera.AddComponent<AudioListener>();
  auto& source = MakeSource("Channel 0", {10.0F, 0.0F, -10.0F});
  source.SetSpatialBlend(1.0F);
  source.SetMinDistance(2.0F);
  source.SetMaxDistance(6.0F);
  source.SetVolume(0.8F);
  source.SetClip(laser_);
  source.SetLoop(true);
  source.Play();

  const auto& c = GetParam();
  // Moved after Play, when it still stood at the listener, so the expected values appear only if
  // the following frame works out distance and panning again. Both share z = -10, which leaves the
  // distance to x and y.
  source.GetTransform().SetPosition({10.0F + c.sourceX, c.sourceY, -10.0F});
  Frame(1.0 / 60);
  const auto& channel = Recorder().Channel(ChannelOf("SFX_laser_loop"));
  EXPECT_NEAR(channel.volume, c.volume, 1e-5F);
  EXPECT_NEAR(channel.left, c.left, 1e-5F);
  EXPECT_NEAR(channel.right, c.right, 1e-5F);
}

// Volume is full up to distance 2 and falls linearly to zero at 6: at 3 it is 0.8 * (6 - 3) / (6 -
// 2) = 0.6. Panning lowers the far side by the sideways offset over the maximum distance, so x = 3
// gives left 1 - 3/6 = 0.5, and x = -4 gives right 1/3. An offset in y alone changes volume but
// not panning, and past 6 both reach zero without going negative.
INSTANTIATE_TEST_SUITE_P(Distances, AudioSourceSpatial,
                         ::testing::Values(SpatialCase{0.0F, 0.0F, 0.8F, 1.0F, 1.0F},
                                           SpatialCase{1.0F, 0.0F, 0.8F, 5.0F / 6, 1.0F},
                                           SpatialCase{3.0F, 0.0F, 0.6F, 0.5F, 1.0F},
                                           SpatialCase{-4.0F, 0.0F, 0.4F, 1.0F, 1.0F / 3},
                                           SpatialCase{0.0F, 5.0F, 0.2F, 1.0F, 1.0F},
                                           SpatialCase{6.5F, 0.0F, 0.0F, 0.0F, 1.0F}));

// At 100 units with a maximum of 6 this would be silent if distance counted; with no listener to
// measure from, it plays at full volume.
TEST_F(AudioSourceTest, SpatialSourceWithoutListenerIsHeardPlainly) {
  auto& source = MakeSource("Far", {100.0F, 0.0F, 0.0F});
  source.SetSpatialBlend(1.0F);
  source.SetMaxDistance(6.0F);
  source.SetClip(tap_);
  source.Play();
  EXPECT_FLOAT_EQ(Recorder().Channel(ChannelOf("UISFX_Tap")).volume, 1.0F);
}

TEST_F(AudioSourceTest, SourcesAddedAtRunTimeGetChannelsOfTheirOwn) {
  const int before = Recorder().ChannelCount();
  std::vector<AudioSource*> sources;
  // Looping clips do not end, so no channel comes free and the pool has to grow past its starting
  // size.
  for (int i = 0; i < before + 4; ++i) {
    auto& source = MakeSource("Channel " + std::to_string(i));
    source.SetClip(laser_);
    source.SetLoop(true);
    source.Play();
    sources.push_back(&source);
    Frame(0.01);
  }
  EXPECT_GT(Recorder().ChannelCount(), before);
  std::set<int> channels;
  for (const auto& call : Recorder().Calls(AudioCallKind::Play)) channels.insert(call.channel);
  // One play per source and as many distinct channels means no source took over another's channel.
  EXPECT_EQ(channels.size(), sources.size());
  for (const auto* source : sources) EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, DeactivatingTheObjectSilencesItsSounds) {
  auto& source = MakeSource("Channel 0");
  source.SetClip(laser_);
  source.SetLoop(true);
  source.Play();
  source.PlayOneShot(tap_);
  Frame(0.1);
  // Unlike Stop, deactivation also ends one-shots. Only 0.1 s of the 0.5 s tap has passed, so it
  // cannot have ended by itself.
  source.GetObject().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.OneShotsPlaying(), 0);
  EXPECT_FALSE(Recorder().IsBusy(ChannelOf("UISFX_Tap")));
}

TEST_F(AudioSourceTest, CopiesTakeTheSettingsButNotWhatIsSounding) {
  auto& original = MakeSource("Channel 0");
  original.SetClip(laser_);
  original.SetLoop(true);
  original.SetVolume(0.3F);
  original.SetSpatialBlend(1.0F);
  original.SetMaxDistance(6.0F);
  original.Play();

  auto& copy = Object::Instantiate(original);
  EXPECT_EQ(copy.Clip(), laser_);
  EXPECT_TRUE(copy.Loop());
  EXPECT_FLOAT_EQ(copy.Volume(), 0.3F);
  EXPECT_FLOAT_EQ(copy.Spatial().maxDistance, 6.0F);
  EXPECT_FALSE(copy.IsPlaying());
  // The original is still looping, so the copy has to get a channel of its own.
  copy.Play();
  const auto plays = Recorder().Calls(AudioCallKind::Play);
  ASSERT_EQ(plays.size(), 2U);
  EXPECT_NE(plays[0].channel, plays[1].channel);
}

TEST_F(AudioSourceTest, AttachedSystemFadesMusicInTheFrameLoop) {
  // Without this connection, engine ticks would not advance the music fade.
  auto connection = audio_.System().AttachTo(engine_);
  audio_.System().MusicPlayer().Play(testing::MakeClip("Music_mode_dual", 15.0), 0.6F, 1.0);
  for (int frame = 0; frame < 30; ++frame) Frame(1.0 / 60);
  // Half of the one-second fade to 0.6 gives 0.3. A frame moves the volume by 0.6 / 60 = 0.01, so
  // the tolerance allows one frame of difference. The 40 frames that follow pass the end of the
  // fade.
  EXPECT_NEAR(audio_.System().MusicPlayer().Volume(), 0.3F, 0.011F);
  for (int frame = 0; frame < 40; ++frame) Frame(1.0 / 60);
  EXPECT_FLOAT_EQ(Recorder().Channel(ChannelOf("Music_mode_dual")).volume, 0.6F);
}

TEST_F(AudioSourceTest, EmptyClipIsSilentNotAnError) {
  auto& source = MakeSource("Nothing");
  source.Play();
  source.PlayOneShot(AudioClip());
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.OneShotsPlaying(), 0);
  EXPECT_TRUE(Recorder().Calls(AudioCallKind::Play).empty());
}

}  // namespace
}  // namespace stage
