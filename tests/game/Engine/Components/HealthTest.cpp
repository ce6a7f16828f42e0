/*
 * Drives a unit's health through blows and heals and checks the value, the bar, the callbacks, the
 * break sound and the blood blink that follow. Units come from MakeUnit and start at 100 when no
 * maximum is given. TakeDamage and GiveHealth change the value at once, while the hiding of the
 * bar depends on the battle time that Steps runs.
 */
#include "Engine/Components/Health.h"

#include <gtest/gtest.h>

#include "game/Engine/NullLevelManager.h"
#include "game/Engine/UnitFixture.h"

namespace Engine::testing {
namespace {

using Components::Health;

class BlinkingLevelManager final : public NullLevelManager {
 public:
  void BlinkBlood() override { ++blinks; }
  int blinks = 0;
};

class HealthTest : public UnitTest {
 protected:
  HealthTest() {
    auto level = std::make_shared<BlinkingLevelManager>();
    // A plain pointer for reading the count. The local shared_ptr ends with the constructor, so
    // the world's hold keeps the manager alive.
    level_ = level.get();
    world_->SetLevelManager(level);
  }
  BlinkingLevelManager* level_ = nullptr;
};

TEST_F(HealthTest, HealthRunsOutOnceWhateverBlowsFollow) {
  Unit unit = MakeUnit({});
  std::vector<std::string> calls;
  unit.health->SetOnIncapacitated([&calls] { calls.push_back("incapacitated"); });
  unit.health->onIncapacitated = [&calls] { calls.push_back("onIncapacitated"); };
  int blows = 0;
  unit.health->onTakeDame = [&blows] { ++blows; };
  struct Blow {
    float damage;
    float value;
    bool barShown;
  };
  // From 100 the blows leave 70, 40, 10, -10 and -15. Value() shows the last two as 0, while
  // GetCurrentHealth() keeps the negative sum.
  const Blow blows_[] = {{30, 70, true}, {30, 40, true}, {30, 10, true}, {20, 0, false}, {5, 0, false}};
  for (const Blow& blow : blows_) {
    unit.health->TakeDamage(blow.damage);
    EXPECT_FLOAT_EQ(unit.health->Value(), blow.value);
    EXPECT_EQ(unit.health->IsShowBar(), blow.barShown) << blow.damage;
  }
  EXPECT_EQ(calls, (std::vector<std::string>{"incapacitated", "onIncapacitated"}));
  EXPECT_EQ(blows, 5);
  EXPECT_FLOAT_EQ(unit.health->GetCurrentHealth(), -15.0F);
  EXPECT_EQ(level_->blinks, 5);
}

TEST_F(HealthTest, HealingClampsAtFullAndThenHasNothingToHeal) {
  Unit unit = MakeUnit({});
  unit.health->TakeDamage(30);
  EXPECT_TRUE(unit.health->GiveHealth(50));
  EXPECT_FLOAT_EQ(unit.health->Value(), 100.0F);
  EXPECT_TRUE(unit.health->HealthIsFull());
  EXPECT_TRUE(unit.health->IsShowBar());
  EXPECT_FALSE(unit.health->GiveHealth(50));
}

TEST_F(HealthTest, AHealAfterExhaustionLetsTheNextExhaustionCallAgain) {
  Unit unit = MakeUnit({});
  int falls = 0;
  unit.health->SetOnIncapacitated([&falls] { ++falls; });
  // The blow of 100 empties the health and the 10 after it makes no second call. The heal lifts it
  // above zero, which arms the callback again for the blow of 60.
  unit.health->TakeDamage(100);
  unit.health->TakeDamage(10);
  EXPECT_TRUE(unit.health->GiveHealth(60));
  unit.health->TakeDamage(60);
  EXPECT_EQ(falls, 2);
}

TEST_F(HealthTest, TheBarHidesTwoSecondsAfterTheLastBlow) {
  Unit unit = MakeUnit({});
  unit.health->TakeDamage(10);
  Steps(60);
  unit.health->TakeDamage(10);
  // At 60 steps a second this ends just short of two seconds after the second blow but almost
  // three after the first, so the second blow restarted the wait.
  Steps(119);
  EXPECT_TRUE(unit.health->IsShowBar());
  Steps(2);
  EXPECT_FALSE(unit.health->IsShowBar());
}

TEST_F(HealthTest, RegistrationStartsFromFullHealth) {
  Unit unit = MakeUnit({}, false);
  unit.health->TakeDamage(40);
  world_->AddEntity(*unit.entity);
  EXPECT_TRUE(unit.health->HealthIsFull());
  EXPECT_FALSE(unit.health->IsShowBar());
}

TEST_F(HealthTest, TheBreakSoundPlaysOncePerTenthLostAndNeverAgainAfterAHeal) {
  RecordingAudio audio;
  Unit statue = MakeUnit({.type = Entities::EntityType::Statue, .maxHealth = 1000});
  struct Step {
    float damage;  // negative: a heal
    std::size_t sounds;
  };
  // A tenth of 1000 is 100, so sounds come at 900, 800 and 700. The blow from 950 back to 750
  // crosses 900 and 800 again in silence, because those tenths already had their sound.
  const Step steps[] = {{50, 0}, {50, 1}, {99, 1}, {1, 2}, {50, 2}, {-200, 2}, {200, 2}, {49, 2}, {1, 3}};
  for (const Step& step : steps) {
    if (step.damage >= 0) {
      statue.health->TakeDamage(step.damage);
    } else {
      statue.health->GiveHealth(-step.damage);
    }
    statue.health->SoundBreak();
    EXPECT_EQ(audio.played.size(), step.sounds) << "after " << step.damage;
  }
  for (const auto sound : audio.played) EXPECT_EQ(sound, Varnhold::Manager::Audio::Broken);
}

TEST_F(HealthTest, ADeadEntityBlinksNoBlood) {
  Unit unit = MakeUnit({});
  unit.entity->KillMe();
  unit.health->TakeDamage(10);
  EXPECT_EQ(level_->blinks, 0);
}

}  // namespace
}  // namespace Engine::testing
