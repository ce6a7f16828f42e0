/*
 * Checks how the audio player hands out, frees and reuses channels for loops and one-shot sounds,
 * and how it runs music sequences. Tests start sounds through player_, let time pass with Frame or
 * Run where needed, then look at loop ids, channel objects, recorded plays or log lines. A loop id
 * carries the pool, the position in it and the number of earlier uses, which lets a late stop be
 * told from one meant for the current owner. Taking the recorded plays also empties the record, so
 * a later check sees just what played since.
 */
#include "Varnhold/Manager/Audio/AudioPlayer.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "AudioFixture.h"
#include "stage/core/Transform.h"

namespace Varnhold::Manager::Testing {
namespace {

class AudioPlayerTest : public AudioFixture {
 protected:
  // Both switches go on before the test body runs, and one frame passes so that the body starts
  // from a settled player.
  AudioPlayerTest() {
    player_->SetMusicEnabled(true);
    player_->SetSoundEnabled(true);
    Frame();
  }

  stage::Object& Unit(const std::string& name, float x) {
    stage::Object& object = stage::Object::Create(name);
    object.GetTransform().SetPosition({x, 2.0F, 0.0F});
    return object;
  }
  // Finds a spatial channel by its object's name below the player's object. An index that has no
  // channel throws, so the test fails with a message instead of using a null pointer.
  [[nodiscard]] stage::Object& Channel(int index) const {
    for (stage::Object* object : player_->GetObject().Subtree()) {
      if (object->Name() == "Channel " + std::to_string(index)) return *object;
    }
    throw std::logic_error("no channel " + std::to_string(index));
  }

  const stage::AudioClip hit_ = FakeClip("hit", 0.3);
  const stage::AudioClip laser_ = FakeClip("laser", 1.0);
  const stage::AudioClip ambience_ = FakeClip("ambience", 2.0);
};

// Distance between the ids of one channel in two consecutive uses. An id works out as uses *
// kSecondUse + 2 * position, plus 1 if spatial: the second spatial channel starts at 3, and the
// first one gets kSecondUse + 1 when used again.
constexpr int kSecondUse = 2 * AudioPlayer::kMaxChannels;

TEST_F(AudioPlayerTest, LoopIdsNameTheirPoolAndPositionAndAStaleIdStopsNothing) {
  auto& unit = Unit("Ray", 1.0F);
  EXPECT_EQ(player_->PlayLoopSound(ambience_, 1.0F, nullptr), 0);
  EXPECT_EQ(player_->PlayLoopSound(laser_, 1.0F, &unit.GetTransform()), 1);
  EXPECT_EQ(player_->PlayLoopSound(ambience_, 1.0F, nullptr), 2);
  EXPECT_EQ(player_->PlayLoopSound(laser_, 1.0F, &unit.GetTransform()), 3);

  player_->StopLoopSound(0);
  player_->StopLoopSound(0);  // twice: already stopped
  const int reused = player_->PlayLoopSound(ambience_, 1.0F, nullptr);
  EXPECT_EQ(reused, kSecondUse) << "channel 0 again, one generation on";
  EXPECT_EQ(player_->LoopChannelCount(), 2U);
  // Id 0 belongs to the channel's first use, so the loop now held under reused must survive this
  // call.
  player_->StopLoopSound(0);
  Run(0.5);
  TakePlays();
  player_->StopLoopSound(reused);
  EXPECT_EQ(player_->PlayLoopSound(ambience_, 1.0F, nullptr), 2 * kSecondUse) << "the reused channel was free again";

  player_->StopLoopSound(1);
  EXPECT_FALSE(Channel(0).ActiveSelf());
  EXPECT_EQ(player_->PlayLoopSound(laser_, 1.0F, &unit.GetTransform()), kSecondUse + 1);
  player_->StopLoopSound(1);
  EXPECT_TRUE(Channel(0).ActiveSelf()) << "a stale spatial id leaves the new owner's loop alone";
  player_->StopLoopSound(-1);
}

TEST_F(AudioPlayerTest, SpatialChannelsGrowWhenBusyAndAreReusedOnceFree) {
  auto& unit = Unit("Miner", 4.0F);
  player_->PlaySound(hit_, 1.0F, &unit.GetTransform());
  Frame();
  EXPECT_TRUE(Channel(0).ActiveSelf());
  EXPECT_FLOAT_EQ(Channel(0).GetTransform().Position().x, 4.0F);
  EXPECT_FLOAT_EQ(Channel(0).GetTransform().Position().z, -10.0F);
  // The 0.3 s hit is still sounding after one frame, so the pool has to add a channel instead of
  // cutting it.
  player_->PlaySound(hit_, 1.0F, &unit.GetTransform());
  EXPECT_EQ(player_->SpatialChannelCount(), 2U);
  Run(0.4);
  EXPECT_FALSE(Channel(0).ActiveSelf()) << "freed after the clip's length";
  player_->PlaySound(hit_, 1.0F, &unit.GetTransform());
  EXPECT_EQ(player_->SpatialChannelCount(), 2U);
  EXPECT_TRUE(Channel(0).ActiveSelf());
}

TEST_F(AudioPlayerTest, AnEarlierOneShotsReleaseNeverCutsTheChannelsNextOwner) {
  auto& unit = Unit("Wizard", 0.0F);
  player_->PlaySound(laser_, 1.0F, &unit.GetTransform());  // releases itself after 1 s
  // Switching sound off frees the channel while the one-shot's release at 1 s is still pending.
  // The loop below then takes channel 0 for its second use, and the run of 1.5 s passes the moment
  // of that old release.
  player_->SetSoundEnabled(false);
  player_->SetSoundEnabled(true);
  const int id = player_->PlayLoopSound(ambience_, 1.0F, &unit.GetTransform());
  EXPECT_EQ(id, kSecondUse + 1);
  Run(1.5);
  EXPECT_TRUE(Channel(0).ActiveSelf());
  EXPECT_TRUE(Channel(0).GetComponent<stage::AudioSource>()->IsPlaying());
}

TEST_F(AudioPlayerTest, ALoopWhoseObjectIsDestroyedStops) {
  auto& unit = Unit("RayWeapon", 2.0F);
  const int id = player_->PlayLoopSound(laser_, 1.0F, &unit.GetTransform());
  ASSERT_EQ(id, 1);
  Frame();
  unit.Destroy();
  Run(0.2);
  EXPECT_FALSE(Channel(0).ActiveSelf());
  player_->StopLoopSound(id);  // the owner's late stop is harmless
  EXPECT_EQ(player_->PlayLoopSound(laser_, 1.0F, &Unit("Next", 0.0F).GetTransform()), kSecondUse + 1);
}

TEST_F(AudioPlayerTest, ASequenceNeverRepeatsAClipBackToBackAndSkipsEmptyClips) {
  const std::vector<AudioClipInfo> list{{FakeClip("one", 0.2), 0.6F}, {FakeClip("two", 0.2), 0.6F},
                                        {FakeClip("three", 0.2), 0.6F}, {stage::AudioClip{}, 0.6F}};
  player_->PlayMusicSequentially(list);
  Run(30.0);
  const auto plays = TakePlays();
  // In 30 s, more than 40 plays leaves at most about 0.75 s for each 0.2 s clip and the gap after
  // it.
  ASSERT_GT(plays.size(), 40U);
  for (std::size_t i = 1; i < plays.size(); ++i) EXPECT_NE(plays[i], plays[i - 1]) << "at " << i;

  player_->PlayMusicSequentially({{FakeClip("only", 0.2), 0.6F}});
  EXPECT_TRUE(log_.Sink().Contains("A music sequence needs at least two clips"));
  player_->StopMusic({});
  Run(1.5);
  EXPECT_FALSE(player_->PlayingSequence());
  EXPECT_TRUE(TakePlays().empty());
}

TEST_F(AudioPlayerTest, ASequenceWithOneFailedClipKeepsPlayingTheOther) {
  player_->PlayMusicSequentially({{FakeClip("good", 0.2), 0.6F}, {stage::AudioClip{}, 0.6F}});
  Run(3.0);
  const auto plays = TakePlays();
  EXPECT_GT(plays.size(), 5U);
  // With a single playable clip left, the rule against repeats gives way so that the music goes
  // on.
  for (const auto& play : plays) EXPECT_EQ(play, "good");
  EXPECT_TRUE(player_->PlayingSequence());
}

TEST_F(AudioPlayerTest, ASequenceOfFailedClipsEndsWithAWarning) {
  player_->PlayMusicSequentially({{stage::AudioClip{}, 0.6F}, {stage::AudioClip{}, 0.6F}});
  Run(1.0);
  EXPECT_FALSE(player_->PlayingSequence());
  EXPECT_TRUE(TakePlays().empty());
  EXPECT_TRUE(log_.Sink().Contains("No clip of the music sequence could be loaded"));
}

TEST_F(AudioPlayerTest, MusicTweensSwitchTheDefaultClockToUnscaled) {
  // The fixture has already enabled music, so this also shows that enabling alone leaves the
  // default clock scaled.
  EXPECT_FALSE(stage::TweenManager::Main().DefaultIgnoreTimeScale());
  player_->PlayMusic(FakeClip("menu", 10.0), 0.6F);
  EXPECT_TRUE(stage::TweenManager::Main().DefaultIgnoreTimeScale());
}

}  // namespace
}  // namespace Varnhold::Manager::Testing
