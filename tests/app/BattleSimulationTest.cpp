/*
 * Plays campaign battles headless and checks how they end and what the campaign records
 * afterwards. Open starts a level through BattleSimulation and connects its completion event to
 * result_; a test then steps time with Seconds, which returns early once result_ is set. Most
 * tests decide the battle by felling a statue or boss, while the played duels leave the whole
 * battle to BattleSimulation::Run. Progress and the defeat flag are read after Settle, because the
 * battle is wound up some time after its result.
 */
#include "app/varnhold/BattleSimulation.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/Health.h"
#include "Engine/Components/Updater.h"
#include "Engine/Entities/Soldier.h"
#include "Engine/Entities/Statue.h"
#include "Engine/Manager/IGoldManager.h"
#include "Engine/Manager/ILevelManager.h"
#include "Varnhold/Manager/PlayerData/LevelStoreManager.h"
#include "Varnhold/Manager/PlayerData/StoreManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/UI/Battle/LevelScene.h"
#include "Varnhold/UI/Battle/LevelView.h"
#include "stage/base/Clock.h"
#include "stage/base/Log.h"
#include "stage/core/Object.h"
#include "stage/prefs/PreferenceStore.h"

namespace varnhold {
namespace {

using Engine::Entities::EntityType;
using Engine::Entities::FactionType;
using Varnhold::UI::LevelScene;

// A real campaign battle on the game's own content, opened and left running.
class BattleSimulationTest : public ::testing::Test {
 protected:
  BattleSimulationTest() {
    GameSessionSettings settings;
    settings.headless = true;
    // Preferences kept in memory give each test a fresh campaign, independent of other tests.
    session_ = std::make_unique<GameSession>(settings, stage::PreferenceStore::OpenInMemory());
  }
  // The battle may still hold the callback that writes result_. That member is declared after
  // session_ and would be destroyed before it, so the session is ended here, while all members
  // exist.
  ~BattleSimulationTest() override { session_.reset(); }

  // Starts the level and leaves it running, with result_ following its outcome. The reference is
  // valid as long as this scene stays loaded.
  LevelScene& Open(int level) {
    SimulationSettings settings;
    settings.level = level;
    // A fixed seed, so that runs can be repeated.
    settings.seed = 3;
    // One frame is enough to open the battle; the test steps the rest itself.
    settings.maxFrames = 1;
    const SimulationResult opened = BattleSimulation::Run(*session_, clock_.Clock(), settings);
    EXPECT_NE(opened.outcome, SimulationResult::Outcome::NotStarted);
    LevelScene* scene = LevelScene::Instance();
    EXPECT_NE(scene, nullptr);
    // Connected after the opening frame, and tied to the scene's life so that the connection ends
    // with it.
    scene->EventLevelCompleted.Connect([this](bool win) { result_ = win; }, scene->Life());
    return *scene;
  }
  // Needs an open battle: neither the scene nor its level view is checked for null.
  Varnhold::UI::LevelView& View() { return *LevelScene::Instance()->GetLevelView(); }
  Engine::Manager::IEntityManager& World() { return *View().entityManager(); }
  // Battle time at the game's frame rate, or in longer frames (as the harness plays) for long runs.
  void Seconds(double seconds, double frame = GameSession::kHeadlessFrameSeconds) {
    // Adding 0.5 rounds to the nearest frame, since a quotient just below a whole number would
    // otherwise lose one: 300 seconds in frames of 0.1 are 3000 frames.
    const auto frames = static_cast<long>(seconds / frame + 0.5);
    (void)session_->RunHeadless(clock_.Clock(), frames, [this] { return result_.has_value(); }, frame);
  }
  // Frames on past the result: its banner, then the settling of the battle.
  void Settle() { (void)session_->RunHeadless(clock_.Clock(), 10 * 60); }
  int Soldiers(FactionType side) {
    int count = 0;
    for (auto* soldier : World().FindEntities<Engine::Entities::Soldier>()) {
      const auto* faction = soldier->GetObject().GetComponent<Engine::Components::FactionComponent>();
      // The dead can still be among the entities, so being alive is tested as well as the side.
      count += faction != nullptr && faction->Faction() == side && soldier->IsAlive() ? 1 : 0;
    }
    return count;
  }
  // Kills through ordinary damage, so that the battle reacts as it would to a hit. A null entity
  // or one without health fails the test, but the ASSERT returns from this helper only and the
  // caller goes on.
  static void Fell(Engine::Entities::Entity* entity) {
    ASSERT_NE(entity, nullptr);
    auto* health = entity->GetObject().GetComponent<Engine::Components::Health>();
    ASSERT_NE(health, nullptr);
    // Ten times the full health leaves a wide margin should some of the damage be reduced.
    health->TakeDamage(health->MaxHealth() * 10.0F);
  }
  template <typename T>
  static T& Service() {
    return Varnhold::Manager::ServiceLocator::Resolve<T>();
  }

  // Declared before the session, so the clock and the log capture are created first and destroyed
  // last.
  stage::ScopedVirtualClock clock_;
  stage::ScopedLogCapture log_;
  std::unique_ptr<GameSession> session_;
  // Empty while the battle is undecided, then true for a win and false for a loss.
  std::optional<bool> result_;
};

TEST_F(BattleSimulationTest, ADuelStartsFromItsLevelRecordAndTheOpponentTrains) {
  Open(1);
  ASSERT_TRUE(View().Initialized());
  EXPECT_NE(View().AllyStatue.Get(), nullptr);
  EXPECT_NE(View().EnemyStatue.Get(), nullptr);
  EXPECT_EQ(View().TotalEntityInScene(EntityType::Miner), 2);
  const int enemies = Soldiers(FactionType::Enemy);
  // The player gives no orders in this minute, so the growth comes from the opponent alone.
  Seconds(60.0);
  EXPECT_GT(Soldiers(FactionType::Enemy), enemies);
}

TEST_F(BattleSimulationTest, ADuelIsWonWhenTheEnemyStatueFallsAndTheLevelAdvancesOnce) {
  Open(1);
  // Read before the win, as the value to compare with.
  const int level = Service<Varnhold::Manager::LevelStoreManager>().GetLastLevel();
  Fell(View().EnemyStatue.Get());
  // Leaves time for the first fall to register before the second; if the result is already in,
  // this returns at once.
  Seconds(2.0);
  // The player's statue falling after the enemy's changes nothing.
  Fell(View().AllyStatue.Get());
  Seconds(30.0);
  ASSERT_TRUE(result_.has_value());
  EXPECT_TRUE(*result_);
  Settle();
  // Exactly one level further, although both statues have fallen.
  EXPECT_EQ(Service<Varnhold::Manager::LevelStoreManager>().GetLastLevel(), level + 1);
  EXPECT_TRUE(LevelScene::Instance()->Pause());
}

TEST_F(BattleSimulationTest, ADuelIsLostWhenThePlayersStatueFalls) {
  Open(1);
  const int level = Service<Varnhold::Manager::LevelStoreManager>().GetLastLevel();
  Fell(View().AllyStatue.Get());
  Seconds(30.0);
  ASSERT_TRUE(result_.has_value());
  EXPECT_FALSE(*result_);
  Settle();
  EXPECT_EQ(Service<Varnhold::Manager::LevelStoreManager>().GetLastLevel(), level);
  EXPECT_TRUE(Service<Varnhold::Manager::StoreManager>().IsHadDefeated());
}

TEST_F(BattleSimulationTest, AnAttackingArmyStopsAtTheEnemyBaseInsteadOfLeavingTheField) {
  LevelScene& scene = Open(1);
  // Read first: the army may fell the statue meanwhile.
  const float statueX = View().EnemyStatue->GetTransform().Position().x;
  // Six extra swords make the army strong enough to reach the enemy's base.
  for (int i = 0; i < 6; ++i) (void)View().CreateInstantNewEntity(EntityType::Sword, FactionType::Ally, "", std::nullopt);
  scene.OnAttackButtonClicked();
  // Ends early if the army wins the duel; the positions are checked either way.
  Seconds(90.0);
  for (auto* soldier : World().FindEntities<Engine::Entities::Soldier>()) {
    // The enemy's base lies towards larger x, so one unit past its statue is the furthest a
    // soldier may stand.
    EXPECT_LT(soldier->GetTransform().Position().x, statueX + 1.0F) << soldier->GetObject().Name();
  }
}

TEST_F(BattleSimulationTest, ABossLevelEndsWhenTheBossFallsNotTheStatue) {
  LevelScene& scene = Open(10);
  ASSERT_EQ(scene.GetLevelMode(), Engine::Manager::LevelMode::Boss);
  // The statue goes first, and ten seconds without a result show that its fall does not decide a
  // boss level.
  Fell(View().EnemyStatue.Get());
  Seconds(10.0);
  EXPECT_FALSE(result_.has_value());
  ASSERT_TRUE(View().HasBoss());
  // Stays null if no living boss is found, which Fell then reports as a failure.
  Engine::Entities::Entity* boss = nullptr;
  for (auto* entity : World().Entities()) {
    if (entity->Type() == EntityType::Boss && entity->IsAlive()) boss = entity;
  }
  Fell(boss);
  Seconds(30.0);
  ASSERT_TRUE(result_.has_value());
  EXPECT_TRUE(*result_);
}

TEST_F(BattleSimulationTest, PauseFreezesTheBattleAndDoubleSpeedRunsTwoStepsAFrame) {
  LevelScene& scene = Open(1);
  int steps = 0;
  stage::Object& counter = stage::Object::Create("StepCounter", &View().GetObject());
  auto& updater = counter.AddComponent<Engine::Components::Updater>();
  // Registered with the world as a soldier, so that the battle steps its updater along with the
  // other units; each callback counts one battle step.
  World().AddEntity(counter.AddComponent<Engine::Entities::Soldier>());
  updater.OnUpdate([&](float) { ++steps; });
  Seconds(1.0);

  scene.SetPause(true);
  // Reset after pausing, so that steps from the running second do not count.
  steps = 0;
  const auto golds = World().GoldManager()->Golds();
  // Copied by value, to compare with the position after the pause.
  const stage::Vector3 miner = View().providerPosition->GetTransform().Position();
  Seconds(5.0);
  // Frames go on for five seconds, yet none of them may step the battle, add gold or move the
  // provider.
  EXPECT_EQ(steps, 0);
  EXPECT_EQ(World().GoldManager()->Golds(), golds);
  EXPECT_EQ(View().providerPosition->GetTransform().Position().x, miner.x);

  scene.SetPause(false);
  for (int speed : {1, 2}) {
    scene.SetSpeed(speed);
    steps = 0;
    Seconds(1.0);
    // A second has 60 frames, so 60 steps are expected at speed 1 and 120 at speed 2, give or take
    // one at the edges.
    EXPECT_NEAR(steps, 60 * speed, 1) << speed;
  }
}

TEST_F(BattleSimulationTest, ADefenceLevelsWavesRunToTheEndAndTheHeldBattleIsWon) {
  LevelScene& scene = Open(5);
  ASSERT_EQ(scene.GetLevelMode(), Engine::Manager::LevelMode::Defense);
  // Filled from the connection on, which comes after the opening frame. The first wave is out by
  // then, so the list is expected to hold {2, 3} and {3, 3}, each a wave and the total.
  std::vector<std::pair<int, int>> waves;
  scene.EventShowWave.Connect([&](int wave, int total) { waves.emplace_back(wave, total); }, scene.Life());
  // An army strong enough to hold: each wave marches on it as it is sent, and falls.
  for (EntityType type :
       {EntityType::Giant, EntityType::Giant, EntityType::Spear, EntityType::Spear, EntityType::Spear,
        EntityType::Spear, EntityType::Archer, EntityType::Archer, EntityType::Archer, EntityType::Archer}) {
    (void)View().CreateInstantNewEntity(type, FactionType::Ally, "", std::nullopt);
  }
  const int level = Service<Varnhold::Manager::LevelStoreManager>().GetLastLevel();
  // Longer frames keep this long battle at no more than 3000 of them.
  Seconds(300.0, 0.1);
  ASSERT_TRUE(result_.has_value());
  EXPECT_TRUE(*result_);
  // The first wave goes out as the battle opens.
  EXPECT_EQ(waves, (std::vector<std::pair<int, int>>{{2, 3}, {3, 3}}));
  // The win has to come from beating the waves, with no enemy soldier left alive.
  EXPECT_EQ(Soldiers(FactionType::Enemy), 0);
  Settle();
  EXPECT_EQ(Service<Varnhold::Manager::LevelStoreManager>().GetLastLevel(), level + 1);
}

// Duels played to their result by the units themselves: no statue is felled by hand.
struct PlayedDuel {
  int level;
  // The scripted player plays the player's side; without it the player's army stands.
  bool scripted;
  // The result the duel must reach within its time limit.
  SimulationResult::Outcome outcome;
};

// Uses the same session and helpers but not Open: the simulation plays the battle to its end, so
// result_ stays empty here.
class PlayedDuelTest : public BattleSimulationTest, public ::testing::WithParamInterface<PlayedDuel> {};

TEST_P(PlayedDuelTest, EndsWithItsResultAndTheCampaignFollows) {
  const PlayedDuel& duel = GetParam();
  SimulationSettings settings;
  settings.level = duel.level;
  settings.seed = 3;
  settings.speed = 2;
  // Bounds the battle, so a duel that never ends fails on its outcome instead of running on.
  settings.maxBattleSeconds = 900.0;
  settings.scriptedPlayer = duel.scripted;
  const SimulationResult played = BattleSimulation::Run(*session_, clock_.Clock(), settings);
  // The description is printed on a mismatch, to show how the battle went.
  ASSERT_EQ(played.outcome, duel.outcome) << played.Describe();
  const bool won = duel.outcome == SimulationResult::Outcome::Victory;
  // The loser's statue has fallen and is gone; the winner's stands.
  EXPECT_EQ(View().AllyStatue.Get() != nullptr, won);
  EXPECT_EQ(View().EnemyStatue.Get() != nullptr, !won);
  Settle();
  // Winning level 1 moves the campaign to 2; losing level 3 leaves it at 3.
  EXPECT_EQ(Service<Varnhold::Manager::LevelStoreManager>().GetLastLevel(), won ? duel.level + 1 : duel.level);
  EXPECT_EQ(Service<Varnhold::Manager::StoreManager>().IsHadDefeated(), !won);
}

// One duel for each outcome: the scripted player wins level 1, and an army without orders loses
// level 3.
INSTANTIATE_TEST_SUITE_P(WonAndLost, PlayedDuelTest,
                         ::testing::Values(PlayedDuel{1, true, SimulationResult::Outcome::Victory},
                                           PlayedDuel{3, false, SimulationResult::Outcome::Defeat}));

}  // namespace
}  // namespace varnhold
