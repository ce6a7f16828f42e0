/*
 * Drives the charge music through attack, defence and retreat orders and follows the volume and
 * play state of its audio source. An attack starts the music or fades it back up, while defence
 * and retreat fade it out. The fixture ticks the speaker by hand in fixed slices, so each expected
 * volume can be worked out from the number of ticks. The sound switch is reached through the
 * service locator, which has to be filled before the speaker is made.
 */
#include "Engine/Components/ChargeSpeaker.h"

#include <gtest/gtest.h>

#include <memory>

#include "Varnhold/Manager/Audio/AudioPlayer.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "game/Engine/SoundSwitchAudioManager.h"
#include "game/Engine/WorldFixture.h"
#include "stage/audio/AudioSource.h"
#include "stage/audio/AudioTestKit.h"

namespace Engine::testing {
namespace {

using Varnhold::Manager::ServiceLocator;

class ChargeSpeakerTest : public WorldTest {
 protected:
  ChargeSpeakerTest() {
    ServiceLocator::Reset();
    auto audio = std::make_unique<SoundSwitchAudioManager>();
    // The raw pointer is taken before the move, because afterwards the locator owns the manager.
    switches_ = audio.get();
    ServiceLocator::Register<Varnhold::Manager::AudioManager>(std::move(audio));
    stage::Object& object = stage::Object::Create("Charge");
    source_ = &object.AddComponent<stage::AudioSource>();
    source_->SetClip(stage::testing::MakeClip("Charge", 60.0));
    source_->SetVolume(0.8F);
    speaker_ = &object.AddComponent<Components::ChargeSpeaker>();
  }
  // Drops the registered manager so that it does not carry over into the next test.
  ~ChargeSpeakerTest() override { ServiceLocator::Reset(); }

  // Engine frames of 0.1 s.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) speaker_->Tick(0.1F);
  }

  stage::testing::RecordingAudio audio_;
  SoundSwitchAudioManager* switches_ = nullptr;
  stage::AudioSource* source_ = nullptr;
  Components::ChargeSpeaker* speaker_ = nullptr;
};

TEST_F(ChargeSpeakerTest, ADefenseOrderHalfWayThroughAFadeIsTakenBackByTheNextAttack) {
  speaker_->OnAttack();
  EXPECT_TRUE(source_->IsPlaying());
  EXPECT_FLOAT_EQ(source_->Volume(), 0.8F);
  Frames(10);
  speaker_->OnDefense();
  // 1 s of the 2 s fade takes the volume from 0.8 halfway to 0.
  Frames(10);
  EXPECT_NEAR(source_->Volume(), 0.4F, 1e-4F) << "half of a 2 s fade";
  // The way back starts from the current 0.4 and again takes 2 s, so it climbs 0.2 a second: 0.6
  // after ten ticks, 0.8 after twenty.
  speaker_->OnAttack();
  Frames(10);
  EXPECT_NEAR(source_->Volume(), 0.6F, 1e-4F);
  Frames(10);
  EXPECT_NEAR(source_->Volume(), 0.8F, 1e-4F) << "back within 2 s";
  EXPECT_TRUE(source_->IsPlaying());
}

TEST_F(ChargeSpeakerTest, AFullFadeOutStopsTheMusic) {
  speaker_->OnAttack();
  speaker_->OnRetreat();
  // 2.1 s, one tick more than the fade needs, so rounding in the summed 0.1 s slices cannot leave
  // it unfinished.
  Frames(21);
  EXPECT_FALSE(source_->IsPlaying());
  speaker_->OnAttack();
  EXPECT_TRUE(source_->IsPlaying());
  EXPECT_FLOAT_EQ(source_->Volume(), 0.8F) << "a new charge starts at full volume";
}

TEST_F(ChargeSpeakerTest, SoundEffectsOffKeepTheMusicSilent) {
  Varnhold::Manager::AudioPlayer& player = Varnhold::Manager::AudioPlayer::Create();
  player.SetSoundEnabled(false);
  speaker_->OnAttack();
  EXPECT_FALSE(source_->IsPlaying());
  player.SetSoundEnabled(true);
  speaker_->OnAttack();
  EXPECT_TRUE(source_->IsPlaying());
  // Switched off while the charge plays: it stops at once.
  switches_->SetSoundEnabled(false);
  // No tick lies between the switch and this check, so the stop cannot depend on a fade.
  EXPECT_FALSE(source_->IsPlaying());
  player.GetObject().Destroy();
  Frame(0.02);
}

TEST_F(ChargeSpeakerTest, AFadeOfNoLengthJumps) {
  speaker_->m_Delay = 0.0F;
  speaker_->OnAttack();
  speaker_->OnDefense();
  // With no delay the volume is already zero before any tick; the stop is checked one tick later.
  EXPECT_FLOAT_EQ(source_->Volume(), 0.0F);
  Frames(1);
  EXPECT_FALSE(source_->IsPlaying());
}

}  // namespace
}  // namespace Engine::testing
