/*
 * Checks what using a booster asks of the level and of the army's control. The booster object sits
 * in a test world whose level manager records requests and hands out plain soldiers, so the tests
 * can count attempts, read their arguments and make creation fail on demand. Instant boosters show
 * up as those requests; timed ones show up as switches in the control manager that clear again as
 * the world steps.
 */
#include "Engine/Entities/BoosterControl.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Components/AmbushSpot.h"
#include "Engine/Components/AmbushAmbientSpeaker.h"
#include "Engine/Components/Boostable.h"
#include "Engine/Entities/Soldier.h"
#include "Varnhold/Manager/Battle/DefaultControlManager.h"
#include "game/Engine/NullLevelManager.h"
#include "game/Engine/WorldFixture.h"
#include "stage/audio/AudioSource.h"
#include "stage/audio/AudioTestKit.h"
#include "stage/base/Random.h"
#include "stage/core/Templates.h"

namespace Engine::testing {
namespace {

using Entities::EntityType;
using Entities::FactionType;
using Strategy::BoosterType;
using Strategy::IDBooster;

// Makes units while the army has room; records every request.
class UnitMakingLevelManager final : public NullLevelManager {
 public:
  struct Request {
    EntityType type;
    FactionType faction;
    std::string label;
    std::optional<stage::Vector3> position;
    bool limited;
  };

  Entities::Entity* CreateInstantNewSoldier(EntityType type, FactionType faction, const std::string& label,
                                            std::optional<stage::Vector3> position, bool limited) override {
    // Recorded before any refusal, so failed attempts count as requests too; the successful ones
    // are in the list of units made.
    requests.push_back({type, faction, label, position, limited});
    if (room <= 0 || (limited && full)) return nullptr;
    --room;
    made.push_back(&stage::Object::Create("Unit").AddComponent<Entities::Soldier>());
    return made.back();
  }
  void GiveStatueHealth(FactionType faction, int amount) override { health.emplace_back(faction, amount); }

  std::vector<Request> requests;
  std::vector<Entities::Entity*> made;
  std::vector<std::pair<FactionType, int>> health;
  int room = 100;
  bool full = false;
};

class BoosterControlTest : public WorldTest {
 protected:
  BoosterControlTest() {
    world_->SetLevelManager(level_);
    world_->SetControlManager(control_);
    spot_.GetTransform().SetLocalPosition({10.0F, 0.0F, 0.0F});
    spot_.GetTransform().SetLocalScale({2.0F, 1.0F, 1.0F});
    // A size of 2 by 2 with x scaled by 2 covers 4 by 2 about x 10, so units may appear from 8 to
    // 12 in x and from -1 to 1 in y.
    spot_.m_Size = {2.0F, 2.0F, 1.0F};
    stage::Object& object = stage::Object::Create("BoosterControl");
    object.AddComponent<Components::Updater>();
    object.AddComponent<Components::Boostable>();
    booster_ = &object.AddComponent<Entities::BoosterControl>();
    // The spot is handed over before the booster joins the world, because joining without one logs
    // a complaint.
    booster_->SetAmbushSpot(&spot_);
    world_->AddEntity(*booster_);
  }

  // A fixed seed makes the random positions inside the spot the same in each run.
  stage::ScopedRandom random_{11};
  std::shared_ptr<UnitMakingLevelManager> level_ = std::make_shared<UnitMakingLevelManager>();
  std::shared_ptr<Varnhold::Manager::DefaultControlManager> control_ =
      std::make_shared<Varnhold::Manager::DefaultControlManager>();
  Components::AmbushSpot& spot_ = stage::Object::Create("AmbushSpot").AddComponent<Components::AmbushSpot>();
  Entities::BoosterControl* booster_ = nullptr;
};

TEST_F(BoosterControlTest, AmbushUnitsAppearInsideTheScaledSpot) {
  booster_->ApplyAmbushBooster(BoosterType::Ambush, EntityType::Sword, 3);
  ASSERT_EQ(level_->requests.size(), 3U);
  for (const auto& request : level_->requests) {
    EXPECT_EQ(request.faction, FactionType::Ally);
    EXPECT_EQ(request.label, "class_used_booster");
    // Ambush units are requested without the army limit, so a full army would not stop them.
    EXPECT_FALSE(request.limited);
    ASSERT_TRUE(request.position.has_value());
    // An unscaled spot would end at 9 and 11; the bounds of 8 and 12 take the scale into account.
    EXPECT_GE(request.position->x, 8.0F);
    EXPECT_LE(request.position->x, 12.0F);
    EXPECT_GE(request.position->y, -1.0F);
    EXPECT_LE(request.position->y, 1.0F);
    EXPECT_EQ(request.position->z, 0.0F);
  }
}

TEST_F(BoosterControlTest, ThePlayersAmbushIsHeardUntilItsLastSoldierFalls) {
  stage::testing::RecordingAudio audio;
  // The ambush creates its noise from this template path, so a template must be registered before
  // the booster is applied. It is removed right afterwards because the registry outlives the test.
  stage::Templates::Register(Components::AmbushAmbientSpeaker::kTemplatePath, [](stage::Object& root) {
    root.SetName("AmbushNoise");
    // The root needs an audio source with a clip beside the speaker, so the speaker has something
    // to play.
    root.AddComponent<stage::AudioSource>().SetClip(stage::testing::MakeClip("BattleNoise", 30.0));
    root.AddComponent<Components::AmbushAmbientSpeaker>();
  });
  booster_->ApplyAmbushBooster(BoosterType::Ambush, EntityType::Sword, 5);
  stage::Templates::Unregister(Components::AmbushAmbientSpeaker::kTemplatePath);
  stage::Object* noise = stage::Object::Find("AmbushNoise");
  ASSERT_NE(noise, nullptr);
  auto& speaker = *noise->GetComponent<Components::AmbushAmbientSpeaker>();
  // The speaker is ticked by hand once before its state is read.
  speaker.Tick(0.1F);
  EXPECT_TRUE(speaker.Active());
  EXPECT_EQ(speaker.SoldierInfos().size(), 5U);
  ASSERT_EQ(level_->made.size(), 5U);
  // The noise ends through the deaths of the soldiers it follows, not through a timer: no world
  // step runs between the kills and the check.
  for (Entities::Entity* unit : level_->made) unit->KillMe();
  EXPECT_TRUE(noise->DestroyRequested());
}

TEST_F(BoosterControlTest, ThePlayersAmbushEndsAtTheFirstFailureTheEnemysTriesEveryUnit) {
  level_->room = 1;
  booster_->ApplyAmbushBooster(BoosterType::Ambush, EntityType::Sword, 4);
  // With room for one, the first request succeeds and the second fails, which ends the ambush; the
  // remaining two are not tried.
  EXPECT_EQ(level_->requests.size(), 2U);
  level_->requests.clear();
  booster_->ApplyEnemyAmbush(EntityType::Sword, 4);
  // Room is still 0, so all four requests fail, yet the enemy's ambush goes through its full
  // amount.
  ASSERT_EQ(level_->requests.size(), 4U);
  EXPECT_EQ(level_->requests.front().faction, FactionType::Enemy);
}

TEST_F(BoosterControlTest, AProviderMakesOneUnitWhateverTheAmount) {
  booster_->ApplyProvideBooster(BoosterType::Griffon, EntityType::Giant, 3, true);
  // The amount of 3 is ignored. The request carries no position, and the final true arrives as the
  // army limit.
  ASSERT_EQ(level_->requests.size(), 1U);
  EXPECT_EQ(level_->requests[0].type, EntityType::Giant);
  EXPECT_FALSE(level_->requests[0].position.has_value());
  EXPECT_TRUE(level_->requests[0].limited);
}

TEST_F(BoosterControlTest, HealthGoesToThePlayersStatue) {
  booster_->ApplyHealthBooster(BoosterType::StatueTurret, EntityType::Statue, 250);
  EXPECT_EQ(level_->health, (std::vector<std::pair<FactionType, int>>{{FactionType::Ally, 250}}));
}

TEST_F(BoosterControlTest, TimedEffectsSwitchThePlayersBoostersAndReportProgress) {
  std::vector<float> progress;
  booster_->SetProcessCallback([&](BoosterType, float value) { progress.push_back(value); });
  // The last two arguments are the strength, 2, and the duration in seconds, 1.
  booster_->Boosters().ApplyBooster(BoosterType::SwordRage, IDBooster::Damage, EntityType::Sword, 2, 1);
  EXPECT_TRUE(control_->IsBoosterEnable(EntityType::Sword, IDBooster::Damage));
  EXPECT_EQ(control_->GetBoosterAmount(EntityType::Sword, IDBooster::Damage), 2);
  // Seventy steps are a little over a second, enough for the effect to expire with a small margin.
  Steps(70);
  EXPECT_FALSE(control_->IsBoosterEnable(EntityType::Sword, IDBooster::Damage)) << "its second has run out";
  EXPECT_FALSE(progress.empty());
}

TEST_F(BoosterControlTest, WithoutASpotAnAmbushMakesNothingAndSaysSo) {
  stage::Object& object = stage::Object::Create("Unspotted");
  object.AddComponent<Components::Updater>();
  auto& bare = object.AddComponent<Entities::BoosterControl>();
  world_->AddEntity(bare);
  // The complaint is logged on joining the world, before any booster is used.
  EXPECT_TRUE(log_.Sink().Contains("has no AmbushSpot"));
  bare.ApplyAmbushBooster(BoosterType::Ambush, EntityType::Sword, 2);
  EXPECT_TRUE(level_->requests.empty());
}

}  // namespace
}  // namespace Engine::testing
