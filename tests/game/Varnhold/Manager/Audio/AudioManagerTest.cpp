/*
 * Checks the audio service through the calls its player makes on a recording backend, on a clock
 * that the tests advance. Music changes run as fades of about a second, so the tests stop in the
 * middle of a fade and after it to see the volume, the clip and the final state. TakePlays()
 * returns just the plays since its last call, so a call whose result is dropped marks a new
 * starting point. Effects and loops depend on two separate states, the saved sound switch and the
 * pause. The last test runs without the fixture, before any start.
 */
#include "Varnhold/Manager/Audio/DefaultAudioManager.h"

#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "stage/core/Transform.h"

namespace Varnhold::Manager::Testing {
namespace {

using Engine::Entities::EntityType;

class AudioManagerTest : public AudioFixture {
 protected:
  // The service ignores requests until its clips are loaded, so each test begins after a finished
  // start.
  AudioManagerTest() { StartAudio(); }

  stage::Transform& Unit(const std::string& name, float x) {
    stage::Object& object = stage::Object::Create(name);
    object.GetTransform().SetPosition({x, 1.0F, 0.0F});
    return object.GetTransform();
  }
};

TEST_F(AudioManagerTest, EveryClipOfTheTableLoads) {
  std::size_t loaded = 0;
  for (const auto& call : Recorder().Calls(stage::AudioCallKind::Load)) {
    EXPECT_TRUE(call.ok) << call.clip;
    ++loaded;
  }
  // Must be changed together with the clip table; the count catches an entry that was never
  // requested, which the check of each call cannot see.
  EXPECT_EQ(loaded, 57U);
  EXPECT_FALSE(log_.Sink().Contains("Could not load"));
}

TEST_F(AudioManagerTest, MusicChangeFadesOutThenInAndRepeatsAreIgnored) {
  auto& music = player_->MusicSource();
  manager_.PlayMusic(Audio::MenuScene);
  EXPECT_EQ(TakePlays(), std::vector<std::string>{"Music_main_menu"});
  // The clip starts silent and is then faded in.
  EXPECT_FLOAT_EQ(music.Volume(), 0.0F);
  Run(0.5);
  // Half a second is mid-fade, so the volume is clearly between 0 and the full music volume of
  // 0.6; the wide bounds do not depend on the easing curve.
  EXPECT_GT(music.Volume(), 0.1F);
  EXPECT_LT(music.Volume(), 0.5F);
  Run(0.6);
  EXPECT_FLOAT_EQ(music.Volume(), 0.6F);
  manager_.PlayMusic(Audio::MenuScene);
  EXPECT_TRUE(TakePlays().empty()) << "the current music is not restarted";

  manager_.ChangeMusic(Audio::PlayingDual);
  Run(0.5);
  EXPECT_LT(music.Volume(), 0.6F);
  EXPECT_EQ(Stem(music.Clip()), "Music_main_menu") << "still fading out";
  // Now 1.1 seconds after the change: the fade-out is over, and the new clip has just started its
  // own fade-in, which needs the next 1.1 seconds.
  Run(0.6);
  EXPECT_EQ(TakePlays(), std::vector<std::string>{"Music_mode_dual"});
  Run(1.1);
  EXPECT_FLOAT_EQ(music.Volume(), 0.6F);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(manager_.CurrentMusic(), Audio::PlayingDual);
}

TEST_F(AudioManagerTest, ALaterMusicRequestWinsOverAnEarlierFadeOut) {
  manager_.PlayMusic(Audio::MenuScene);
  Run(1.2);
  manager_.ChangeMusic(Audio::PlayingAttack);
  Run(0.4);
  // Arrives 0.4 seconds into the fade-out, before the attack music has started.
  manager_.PlayMusic(Audio::PlayingDefense);
  Run(3.0);
  EXPECT_EQ(Stem(player_->MusicSource().Clip()), "Music_mode_defense");
  EXPECT_TRUE(player_->MusicSource().IsPlaying());
  EXPECT_FLOAT_EQ(player_->MusicSource().Volume(), 0.6F);
  // "Music_mode_attack" is absent: the replaced request never reached the source, not even
  // briefly.
  EXPECT_EQ(TakePlays(), (std::vector<std::string>{"Music_main_menu", "Music_mode_defense"}));
}

TEST_F(AudioManagerTest, StopThenPlayOfTheSameMusicPlaysAndTheStopCallbackRunsOnce) {
  int stopped = 0;
  manager_.PlayMusic(Audio::MenuScene);
  Run(1.2);
  manager_.StopMusic([&stopped] { ++stopped; });
  Run(0.3);
  // The same music is asked for while it fades out. It must not be ignored as a repeat, or the
  // stop would end in silence.
  manager_.PlayMusic(Audio::MenuScene);
  Run(2.0);
  // The callback of the interrupted stop runs, and the fade does not run it a second time later.
  EXPECT_EQ(stopped, 1);
  EXPECT_TRUE(player_->MusicSource().IsPlaying());
  EXPECT_FLOAT_EQ(player_->MusicSource().Volume(), 0.6F);

  manager_.StopMusic([&stopped] { ++stopped; });
  Run(1.2);
  EXPECT_EQ(stopped, 2);
  EXPECT_FALSE(player_->MusicSource().IsPlaying());
  // After a stop that ran to its end, the current music is cleared, so the same music could be
  // asked for again.
  EXPECT_EQ(manager_.CurrentMusic(), Audio::None);
}

TEST_F(AudioManagerTest, MusicThatACutShortStopAsksForIsTheMusicThatPlays) {
  manager_.PlayMusic(Audio::PlayingDual);
  Run(1.2);
  // The callback calls back into the manager while another request is being handled, which is the
  // case under test.
  manager_.StopMusic([this] { manager_.PlayMusic(Audio::PlayingDefense); });
  Run(0.3);
  (void)TakePlays();
  // Cuts the stop short; its callback then asks for other music, which comes last.
  manager_.PlayMusic(Audio::PlayingAttack);
  Run(2.0);
  const auto plays = TakePlays();
  ASSERT_FALSE(plays.empty());
  // Only the last play is fixed, so the test leaves open whether the attack music starts briefly
  // before it.
  EXPECT_EQ(plays.back(), "Music_mode_defense");
  EXPECT_EQ(manager_.CurrentMusic(), Audio::PlayingDefense);
}

TEST_F(AudioManagerTest, MusicOffMutesWithoutStoppingAndIsSaved) {
  manager_.PlayMusic(Audio::MenuScene);
  Run(1.2);
  (void)TakePlays();
  manager_.SetMusicEnabled(false);
  EXPECT_TRUE(player_->MusicSource().Mute());
  EXPECT_TRUE(player_->MusicSource().IsPlaying());
  // The default of 1 differs from the expected 0, so a value that was not saved would fail.
  EXPECT_EQ(data_.GetInt("music_enabled", 1), 0);
  EXPECT_FALSE(manager_.MusicEnabled());
  manager_.SetMusicEnabled(true);
  EXPECT_FALSE(player_->MusicSource().Mute());
  EXPECT_TRUE(TakePlays().empty()) << "heard again at once, without a restart";
}

TEST_F(AudioManagerTest, SoundOffSilencesEffectsStopsLoopsAndRaisesTheEventAfterSaving) {
  auto& unit = Unit("Archer", 3.0F);
  const int plainLoop = manager_.PlayLoopSound(Audio::MarketAmbient, nullptr);
  // A loop given a unit takes a spatial channel; the one with nullptr takes a plain loop channel.
  const int spatialLoop = manager_.PlayLoopSound(Audio::Laser, &unit);
  ASSERT_GE(plainLoop, 0);
  ASSERT_GE(spatialLoop, 0);
  std::vector<int> savedAtEvent;
  // Records the saved value at the moment of the event, plus 10 when the sound goes on. Off gives
  // 0 and on gives 11; an event raised before saving would give -1 and then 10.
  auto connection = manager_.EventSFXChanged().Connect(
      [&](bool value) { savedAtEvent.push_back(value ? 10 + data_.GetInt("sound_enabled", -1) : data_.GetInt("sound_enabled", -1)); });
  (void)TakePlays();

  manager_.SetSoundEnabled(false);
  EXPECT_EQ(savedAtEvent, std::vector<int>{0});
  EXPECT_FALSE(player_->SoundEnabled());
  manager_.PlaySound(Audio::Tap, nullptr);
  manager_.PlaySound(Audio::Defense, &unit);
  // A refused loop answers -1, so the caller holds no handle to stop.
  EXPECT_EQ(manager_.PlayLoopSound(Audio::Laser, &unit), -1);
  EXPECT_TRUE(TakePlays().empty());

  manager_.SetSoundEnabled(true);
  EXPECT_EQ(savedAtEvent, (std::vector<int>{0, 11}));
  manager_.PlaySound(Audio::Tap, nullptr);
  EXPECT_EQ(TakePlays(), std::vector<std::string>{"UISFX_Tap"});
  // Both loops gave their channels back: two new loops take them instead of growing the pools.
  const std::size_t loopChannels = player_->LoopChannelCount();
  const std::size_t spatialChannels = player_->SpatialChannelCount();
  // Switching the sound back on does not restart the old loops, so their channels are free for
  // these two.
  EXPECT_GE(manager_.PlayLoopSound(Audio::MarketAmbient, nullptr), 0);
  EXPECT_GE(manager_.PlayLoopSound(Audio::Laser, &unit), 0);
  EXPECT_EQ(player_->LoopChannelCount(), loopChannels);
  EXPECT_EQ(player_->SpatialChannelCount(), spatialChannels);
}

TEST_F(AudioManagerTest, PauseHoldsOneShotsAndSpatialEffectsButNotLoopsNorTheSwitches) {
  auto& unit = Unit("Giant", -2.0F);
  manager_.PlayMusic(Audio::MenuScene);
  Run(1.2);
  (void)TakePlays();
  // Switched off before the pause, to show that pausing the music does not depend on the sound
  // switch.
  manager_.SetSoundEnabled(false);
  manager_.PauseMusic();
  EXPECT_TRUE(player_->Paused());
  EXPECT_FALSE(player_->MusicSource().IsPlaying()) << "paused whatever the sound switch says";
  // On again, so the silence of the next two sounds can only come from the pause.
  manager_.SetSoundEnabled(true);
  manager_.PlaySound(Audio::Tap, nullptr);
  manager_.PlaySound(Audio::Broken, &unit);
  EXPECT_TRUE(TakePlays().empty());
  // Loops pass the pause and still get a valid handle.
  EXPECT_GE(manager_.PlayLoopSound(Audio::MarketAmbient, nullptr), 0);
  EXPECT_EQ(TakePlays(), std::vector<std::string>{"sfx_medieval_market_ambient"});
  manager_.ResumeMusic();
  EXPECT_TRUE(player_->MusicSource().IsPlaying());
  manager_.PlaySound(Audio::Tap, nullptr);
  // One tap, not two: the sounds asked for during the pause were dropped, not saved up for the
  // resume.
  EXPECT_EQ(TakePlays(), std::vector<std::string>{"UISFX_Tap"});
}

TEST_F(AudioManagerTest, PerUnitClips) {
  struct Case {
    Audio id;
    EntityType unit;
    std::string clip;
  };
  // Several units share a clip, for example Giant, Healer and Catapult for Buy. An empty name
  // means that the pair has no clip and nothing may play, as for Boss with Buy.
  const std::vector<Case> cases{
      {Audio::Buy, EntityType::Miner, "SFX_Buy_1"},          {Audio::Buy, EntityType::Sword, "SFX_Buy_2"},
      {Audio::Buy, EntityType::Archer, "SFX_Buy_3"},         {Audio::Buy, EntityType::Spear, "SFX_Buy_4"},
      {Audio::Buy, EntityType::Wizard, "SFX_Buy_5"},         {Audio::Buy, EntityType::Giant, "SFX_Buy_6"},
      {Audio::Buy, EntityType::Healer, "SFX_Buy_6"},         {Audio::Buy, EntityType::Catapult, "SFX_Buy_6"},
      {Audio::Attack, EntityType::Sword, "SFX_attack_2"},    {Audio::Attack, EntityType::Minion, "SFX_attack_2"},
      {Audio::Attack, EntityType::Archer, "SFX_attack_3"},   {Audio::Attack, EntityType::Spear, "SFX_attack_4"},
      {Audio::Attack, EntityType::SpearLegend, "SFX_attack_4"}, {Audio::Attack, EntityType::Wizard, "SFX_attack_5"},
      {Audio::Attack, EntityType::Giant, "SFX_attack_6"},    {Audio::Attack, EntityType::Boss, "SFX_attack_6"},
      {Audio::Attack, EntityType::ArcherTower, "SFX_attack_7"}, {Audio::Attack, EntityType::Healer, "SFX_attack_8"},
      {Audio::Attack, EntityType::Catapult, "SFX_attack_9"}, {Audio::HitByArrow, EntityType::Statue, "SFX_Hit_By_Arrow_2"},
      {Audio::HitByArrow, EntityType::Sword, "SFX_Hit_By_Arrow_1"}, {Audio::Buy, EntityType::Boss, ""},
      {Audio::Attack, EntityType::Miner, ""},                {Audio::Tap, EntityType::Miner, ""},
  };
  auto& unit = Unit("Unit", 0.0F);
  for (const auto& c : cases) {
    manager_.PlaySound(c.id, c.unit, &unit);
    // Taken inside the loop, so each case sees its own play alone.
    const auto plays = TakePlays();
    EXPECT_EQ(plays, c.clip.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.clip})
        << "sound " << static_cast<int>(c.id) << " unit " << static_cast<int>(c.unit);
  }
  // A pair without a clip is logged with the numeric values of both enums, and the call otherwise
  // does nothing.
  EXPECT_TRUE(log_.Sink().Contains("[AudioManager] No clip of sound 7 for unit 1"));
}

// No engine, audio backend or player object is set up here, so these calls must return before they
// need one.
TEST(AudioManagerBeforeStartTest, EverythingIsIgnoredUntilTheStartHasFinished) {
  stage::ScopedLogCapture log;
  Manager::PlayerPrefs::Use(stage::PreferenceStore::OpenInMemory());
  DefaultDataManager data{std::make_unique<LocalSecondDataStorage>()};
  DefaultAudioManager manager{data};
  manager.PlayMusic(Audio::MenuScene);
  manager.PlaySound(Audio::Tap, nullptr);
  EXPECT_EQ(manager.PlayLoopSound(Audio::MarketAmbient, nullptr), -1);
  // No loop was started, so 0 is a handle that was not given out; stopping it must have no effect.
  manager.StopLoopSound(0);
  EXPECT_EQ(manager.CurrentMusic(), Audio::None);
  Manager::PlayerPrefs::Use(nullptr);
}

}  // namespace
}  // namespace Varnhold::Manager::Testing
