/*
 * Checks when groups of soldiers make battle noise, where it is heard from, and how it ends.
 * Soldiers are handed to a speaker, their shot events are raised by hand, and a tick lets the
 * speaker decide whether to play. Time moves only by the amounts given to Tick, so the ages of
 * shots can be worked out exactly. The ambush speaker runs through the same steps but starts
 * without a shot and goes away with its last soldier.
 */
#include "Engine/Components/AmbientSpeaker.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Components/AmbushAmbientSpeaker.h"
#include "Engine/Entities/Soldier.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "game/Engine/SoundSwitchAudioManager.h"
#include "game/Engine/WorldFixture.h"
#include "stage/audio/AudioSource.h"
#include "stage/audio/AudioTestKit.h"

namespace Engine::testing {
namespace {

class AmbientSpeakerTest : public WorldTest {
 protected:
  template <typename Speaker>
  Speaker& MakeSpeaker() {
    stage::Object& object = stage::Object::Create("Speaker");
    // The audio source is added before the speaker, with a long, looping clip, so the noise does
    // not run out by itself during a test.
    auto& audio = object.AddComponent<stage::AudioSource>();
    audio.SetClip(stage::testing::MakeClip("BattleNoise", 30.0));
    audio.SetLoop(true);
    return object.AddComponent<Speaker>();
  }

  std::vector<Entities::Soldier*> Soldiers(int count, float firstX = 0.0F) {
    std::vector<Entities::Soldier*> soldiers;
    for (int i = 0; i < count; ++i) {
      auto& soldier = stage::Object::Create("Soldier").AddComponent<Entities::Soldier>();
      // Soldiers stand one unit apart along x: a count of 5 from -3 gives x from -3 to 1.
      soldier.GetTransform().SetLocalPosition({firstX + static_cast<float>(i), 0.0F, 0.0F});
      soldiers.push_back(&soldier);
    }
    return soldiers;
  }

  static bool Playing(const Components::AmbientSpeaker& speaker) {
    return speaker.GetObject().GetComponent<stage::AudioSource>()->IsPlaying();
  }

  stage::testing::RecordingAudio audio_;
};

TEST_F(AmbientSpeakerTest, MoreThanFourRecentShotsMakeTheNoise) {
  auto& speaker = MakeSpeaker<Components::AmbientSpeaker>();
  std::vector<Entities::Soldier*> soldiers = Soldiers(5);
  for (Entities::Soldier* soldier : soldiers) speaker.AddSoldier(*soldier, true);
  // Four shots are one too few, as the noise needs more than four engaged soldiers.
  for (int i = 0; i < 4; ++i) soldiers[i]->EventShootBegan.Raise();
  speaker.Tick(0.1F);
  EXPECT_FALSE(speaker.Active()) << "four engaged";
  // This shot comes at 0.1 s on the test's clock. After the last tick the clock shows 0.1 + 0.1 +
  // 1.85 = 2.05 s, so the first four shots are 2.05 s old and the fifth 1.95 s, which leaves one
  // engaged soldier.
  soldiers[4]->EventShootBegan.Raise();
  speaker.Tick(0.1F);
  EXPECT_TRUE(speaker.Active());
  // The first four began their shots 2 s ago by now; the fifth is still engaged.
  speaker.Tick(1.85F);
  EXPECT_FALSE(speaker.Active());
}

TEST_F(AmbientSpeakerTest, ItStandsHalfwayAndIsHeardOverTheSpread) {
  auto& speaker = MakeSpeaker<Components::AmbientSpeaker>();
  std::vector<Entities::Soldier*> soldiers = Soldiers(5, -3.0F);
  // Moves the fifth soldier from x = 1 to x = 5 and up to y = 2. The group then spans x from -3 to
  // 5 and y from 0 to 2, with its middle at (1, 1). The mean x would be 0.4, so the test tells the
  // middle of the extent from the average.
  soldiers[4]->GetTransform().SetLocalPosition({5.0F, 2.0F, 0.0F});
  for (Entities::Soldier* soldier : soldiers) {
    speaker.AddSoldier(*soldier, true);
    soldier->EventShootBegan.Raise();
  }
  speaker.Tick(0.1F);
  EXPECT_FLOAT_EQ(speaker.GetTransform().Position().x, 1.0F);
  EXPECT_FLOAT_EQ(speaker.GetTransform().Position().y, 1.0F);
  EXPECT_FLOAT_EQ(speaker.GetObject().GetComponent<stage::AudioSource>()->Spatial().maxDistance, 10.0F);
}

TEST_F(AmbientSpeakerTest, EnemySoldiersAreNeverHeard) {
  auto& speaker = MakeSpeaker<Components::AmbientSpeaker>();
  for (Entities::Soldier* soldier : Soldiers(6)) {
    // Six shots would be enough for noise, so the false passed here is what keeps the speaker
    // silent. The empty list below shows that these soldiers were not even taken in.
    speaker.AddSoldier(*soldier, false);
    soldier->EventShootBegan.Raise();
  }
  speaker.Tick(0.1F);
  EXPECT_FALSE(speaker.Active());
  EXPECT_TRUE(speaker.SoldierInfos().empty());
}

TEST_F(AmbientSpeakerTest, TheDeadLeaveTheNoiseAndADestroyedSpeakerHearsNothing) {
  auto* speaker = &MakeSpeaker<Components::AmbientSpeaker>();
  std::vector<Entities::Soldier*> soldiers = Soldiers(5);
  for (Entities::Soldier* soldier : soldiers) {
    speaker->AddSoldier(*soldier, true);
    soldier->EventShootBegan.Raise();
  }
  // The death takes effect at once: the count drops from 5 to 4 without a tick.
  soldiers[0]->KillMe();
  EXPECT_EQ(speaker->SoldierInfos().size(), 4U);
  speaker->GetObject().Destroy();
  // The frame lets the destruction go through, and the pointer must not be used afterwards. The
  // soldiers live on and still raise their events, so the speaker's subscriptions have to end with
  // it.
  Frame(0.02);
  // Nothing of the destroyed speaker is called.
  soldiers[1]->EventShootBegan.Raise();
  soldiers[2]->KillMe();
}

TEST_F(AmbientSpeakerTest, AnAmbushSoundsAtOnceAndGoesWithItsLastSoldier) {
  auto& speaker = MakeSpeaker<Components::AmbushAmbientSpeaker>();
  std::vector<Entities::Soldier*> soldiers = Soldiers(6);
  for (Entities::Soldier* soldier : soldiers) speaker.AddSoldier(*soldier, true);
  // No shot has been raised, so joining alone has to count as being engaged.
  speaker.Tick(0.1F);
  EXPECT_TRUE(speaker.Active());
  speaker.Tick(2.0F);
  EXPECT_FALSE(speaker.Active()) << "2 s without a shot";
  // Taken while the speaker is in use, so the object can be asked about its destruction after the
  // soldiers die. Five deaths leave one soldier and the object stays; the sixth requests its end.
  stage::Object& object = speaker.GetObject();
  for (int i = 0; i < 5; ++i) soldiers[i]->KillMe();
  EXPECT_FALSE(object.DestroyRequested());
  soldiers[5]->KillMe();
  EXPECT_TRUE(object.DestroyRequested());
}

TEST_F(AmbientSpeakerTest, TheSoundEffectsSwitchMutesAndResumesTheNoise) {
  using Varnhold::Manager::ServiceLocator;
  // The locator is shared by the whole process, so it is emptied before the test and again at its
  // end to keep this service out of other tests.
  ServiceLocator::Reset();
  auto service = std::make_unique<SoundSwitchAudioManager>();
  // Taken before ownership moves to the locator; it is valid until the final reset.
  SoundSwitchAudioManager& switches = *service;
  ServiceLocator::Register<Varnhold::Manager::AudioManager>(std::move(service));
  auto& speaker = MakeSpeaker<Components::AmbientSpeaker>();
  std::vector<Entities::Soldier*> soldiers = Soldiers(5);
  for (Entities::Soldier* soldier : soldiers) speaker.AddSoldier(*soldier, true);
  // Fresh shots are raised at each step, so silence comes from the switch and not from shots that
  // have grown too old.
  auto engage = [&] {
    for (Entities::Soldier* soldier : soldiers) soldier->EventShootBegan.Raise();
    speaker.Tick(0.1F);
  };
  engage();
  EXPECT_TRUE(speaker.Active());
  switches.SetSoundEnabled(false);
  engage();
  EXPECT_FALSE(speaker.Active());
  switches.SetSoundEnabled(true);
  engage();
  EXPECT_TRUE(speaker.Active());
  ServiceLocator::Reset();
}

}  // namespace
}  // namespace Engine::testing
