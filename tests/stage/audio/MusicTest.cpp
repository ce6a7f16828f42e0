/*
 * Drives the music player through an audio backend that records calls and a clock that moves only
 * by hand, so fades are checked at exact times. RunSeconds steps the clock and the audio system
 * together. MixerVolume reads what reached the channel, while the player's own Volume can differ
 * from it under mute.
 */
#include "stage/audio/Music.h"

#include <gtest/gtest.h>

#include "AudioTestKit.h"

namespace stage {
namespace {

class MusicTest : public ::testing::Test {
 protected:
  // Frames of 1/10 s on the virtual clock, as the engine's tween phase would run them.
  void RunSeconds(double seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame, since a product just under a whole
    // number would lose a frame: 0.3 s gives 3.5, cut to 3.
    for (int frame = 0; frame < static_cast<int>(seconds * 10 + 0.5); ++frame) {
      audio_.Clock().Advance(0.1);
      System().Update(0.1);
    }
  }
  AudioSystem& System() { return audio_.System(); }
  Music& Player() { return System().MusicPlayer(); }
  // Follows the channel of the latest recorded Play, so a test must have started music before
  // calling this.
  [[nodiscard]] float MixerVolume() { return Recorder().Channel(Recorder().Calls(AudioCallKind::Play).back().channel).volume; }
  RecordingAudioBackend& Recorder() { return audio_.Recorder(); }

  testing::RecordingAudio audio_;
  const AudioClip theme_ = testing::MakeClip("Music_main_menu", 20.0);
};

TEST_F(MusicTest, FadeInRisesLinearlyAndStopsAtTheTarget) {
  Player().Play(theme_, 0.6F, 1.0);
  const auto play = Recorder().Calls(AudioCallKind::Play);
  ASSERT_EQ(play.size(), 1U);
  EXPECT_TRUE(play[0].loop);
  EXPECT_FLOAT_EQ(MixerVolume(), 0.0F);

  struct Step {
    double seconds;
    float volume;
  };
  // The steps add up to 0.3 s, 0.5 s and 1.0 s, so the linear fade gives 0.6 * 0.3 = 0.18, then
  // 0.30, then the full 0.6.
  for (const Step step : {Step{0.3, 0.18F}, Step{0.2, 0.30F}, Step{0.5, 0.60F}}) {
    RunSeconds(step.seconds);
    EXPECT_NEAR(MixerVolume(), step.volume, 1e-4F) << "at " << audio_.Clock().NowSeconds() << " s";
  }
  EXPECT_FALSE(Player().IsFading());

  const auto volumeCalls = Recorder().Calls(AudioCallKind::Volume).size();
  RunSeconds(1.0);
  EXPECT_EQ(Recorder().Calls(AudioCallKind::Volume).size(), volumeCalls) << "a finished fade keeps quiet";
  EXPECT_TRUE(Player().IsPlaying());
}

TEST_F(MusicTest, FadeOutStopsTheMusicThenCallsBack) {
  Player().Play(theme_, 0.8F);
  int stopped = 0;
  Player().Stop(1.0, [&] { ++stopped; });
  RunSeconds(0.5);
  EXPECT_NEAR(MixerVolume(), 0.4F, 1e-4F);
  EXPECT_TRUE(Player().IsPlaying());
  EXPECT_EQ(stopped, 0);

  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(MixerVolume(), 0.0F);
  EXPECT_FALSE(Player().IsPlaying());
  EXPECT_EQ(stopped, 1);
  const auto stops = Recorder().Calls(AudioCallKind::Stop);
  ASSERT_FALSE(stops.empty());
  // The tenth frame ends at 1.0 s, and the backend must be stopped in that frame, not one later.
  EXPECT_NEAR(stops.back().timeSeconds, 1.0, 1e-9);
}

TEST_F(MusicTest, MuteSilencesWithoutRestartingAndUnmuteIsHeardAtOnce) {
  Player().Play(theme_, 0.6F);
  RunSeconds(2.0);
  Player().SetMute(true);
  EXPECT_FLOAT_EQ(MixerVolume(), 0.0F);
  EXPECT_TRUE(Player().IsPlaying());
  Player().SetMute(false);
  EXPECT_FLOAT_EQ(MixerVolume(), 0.6F);
  EXPECT_EQ(Recorder().Calls(AudioCallKind::Play).size(), 1U) << "the music went on from where it was";
}

TEST_F(MusicTest, MutedFadeStillReachesItsVolumeForTheUnmute) {
  // Muting before the fade shows that the player's volume keeps moving while the channel stays at
  // zero.
  Player().SetMute(true);
  Player().Play(theme_, 0.5F, 1.0);
  RunSeconds(1.0);
  EXPECT_FLOAT_EQ(MixerVolume(), 0.0F);
  EXPECT_FLOAT_EQ(Player().Volume(), 0.5F);
  Player().SetMute(false);
  EXPECT_FLOAT_EQ(MixerVolume(), 0.5F);
}

TEST_F(MusicTest, PauseHoldsPlaybackAndTheFade) {
  Player().Play(theme_, 1.0F, 1.0);
  RunSeconds(0.5);
  Player().Pause();
  EXPECT_FALSE(Player().IsPlaying());
  EXPECT_TRUE(Player().IsPaused());
  // Three seconds would more than finish the remaining half of the fade, so a volume still at 0.5
  // proves it was held.
  RunSeconds(3.0);
  EXPECT_NEAR(Player().Volume(), 0.5F, 1e-4F);
  Player().Resume();
  EXPECT_TRUE(Player().IsPlaying());
  RunSeconds(0.5);
  EXPECT_NEAR(Player().Volume(), 1.0F, 1e-4F);
}

TEST_F(MusicTest, EmptyClipPlaysNothing) {
  Player().Play(AudioClip(), 1.0F);
  EXPECT_FALSE(Player().IsPlaying());
  EXPECT_TRUE(Recorder().Calls(AudioCallKind::Play).empty());
}

}  // namespace
}  // namespace stage
