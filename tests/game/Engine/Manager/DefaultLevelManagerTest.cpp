/*
 * Runs the level manager against a scripted level view and a recording opponent, and checks its
 * counts, level records, unit creation and questions about the fight. Build hands callback_ to a
 * new manager, so a test that needs callbacks fills them in first and then builds again. An
 * opponent has to be made after that last Build, because it keeps a pointer to the current
 * manager. Callbacks write to journal_ and the opponent writes to calls, and the tests compare
 * both in order.
 */
#include "Engine/Manager/DefaultLevelManager.h"

#include <gtest/gtest.h>

#include "Engine/Entities/IFighter.h"
#include "Engine/Entities/IImmortal.h"
#include "Engine/Entities/ISoldierCounter.h"
#include "Engine/Strategy/Level/EnemyStrategy.h"
#include "game/Engine/UnitFixture.h"

namespace Engine::testing {
namespace {

using Entities::EntityType;
using Entities::FactionType;

constexpr const char* kLevels = R"({"levels": [{"mode": "dual"}, {"mode": "boss"}, {"mode": "defense"}]})";

// The computer opponent as the level manager sees it: it writes down what it is told, and what
// the enemy's Sword count was when it was told.
class Opponent final : public Entities::EntityOf<Opponent>, public Entities::ISoldierCounter {
 public:
  static constexpr const char* kTypeName = "EnemyControl";
  void AddSoldier(EntityType type) override { calls.push_back("add " + Entities::EntityTypeNames().Name(type)); }
  void RemoveSoldier(EntityType type) override {
    // The number is the Sword count whichever type is removed, and it is read during the call, so
    // it shows whether the manager lowers the count before or after telling the opponent.
    calls.push_back("remove " + Entities::EntityTypeNames().Name(type) + " at " +
                    std::to_string(level->GetEnemyTypeCount(EntityType::Sword)));
  }
  // Must be set before a removal is reported, since RemoveSoldier dereferences it; MakeOpponent
  // does so.
  Manager::ILevelManager* level = nullptr;
  std::vector<std::string> calls;
};

// A sword whose fighting state is a plain flag, so a test can switch it without staging a fight.
class FightingSword final : public Entities::EntityOf<FightingSword, Soldier> {
 public:
  static constexpr const char* kTypeName = "Sword";
  [[nodiscard]] bool IsFight() const override { return fighting; }
  bool fighting = false;
};

class Statue final : public Entities::EntityOf<Statue>, public Entities::IImmortal {
 public:
  static constexpr const char* kTypeName = "Statue";
  void SetImmortal(std::function<void()> onEnd) override {
    ++immortal;
    // Immortality ends at once here, so the manager has to pass a callable onEnd: calling an empty
    // std::function throws.
    onEnd();
  }
  int immortal = 0;
};

class DefaultLevelManagerTest : public UnitTest {
 protected:
  // This first manager gets empty callbacks, which suits the tests that do not call Build again.
  DefaultLevelManagerTest() { Build(); }

  void Build(int level = 1) {
    Manager::DefaultLevelManagerDef def;
    def.EntityManager = world_.get();
    // The callbacks are copied, so a later change to callback_ has no effect until the next Build.
    def.Callback = callback_;
    def.Level = level;
    def.MaxSoldier = 20;
    def.LevelListText = kLevels;
    def.BuiltInLevelListText = kLevels;
    auto manager = std::make_shared<Manager::DefaultLevelManager>(std::move(def));
    // level_ does not own the manager. The world keeps it alive through the shared pointer passed
    // below, and another Build makes pointers taken from the earlier manager stale.
    level_ = manager.get();
    world_->SetLevelManager(manager);
  }
  Opponent& MakeOpponent() {
    Opponent& opponent = Make<Opponent>("Opponent");
    opponent.level = level_;
    world_->AddEntity(opponent);
    return opponent;
  }
  Entities::Entity* Created(EntityType type, FactionType faction) {
    // The entry is written before the side is looked at, so a request that yields null is
    // journaled too.
    journal_.push_back("create " + Entities::EntityTypeNames().Name(type));
    return faction == FactionType::Unknown ? nullptr : &Make<Sword>("Created", faction, type);
  }

  Manager::LevelCallback callback_;
  Manager::DefaultLevelManager* level_ = nullptr;
};

TEST_F(DefaultLevelManagerTest, StartsAtNormalSpeedAndHandsOutTheLevelsRecord) {
  EXPECT_FLOAT_EQ(level_->GameSpeed(), 1.0F);
  EXPECT_FALSE(level_->StatueFall());
  EXPECT_EQ(level_->CurrentLevel(), 1);
  EXPECT_EQ(level_->MaxSoldier(), 20);
  ASSERT_NE(level_->GetEnemyStrategy(-1), nullptr);
  // -1 asks for the current level: the manager was built at level 1, and position 1 in kLevels is
  // the boss level. Other numbers are positions in the list, so 2 is the last record, while -2 and
  // 3 fall outside and give null.
  EXPECT_EQ(level_->GetEnemyStrategy(-1)->Mode, Manager::LevelMode::Boss);
  EXPECT_EQ(level_->GetEnemyStrategy(2)->Mode, Manager::LevelMode::Defense);
  EXPECT_EQ(level_->GetEnemyStrategy(-2), nullptr);
  EXPECT_EQ(level_->GetEnemyStrategy(3), nullptr);
}

TEST_F(DefaultLevelManagerTest, EachStepCountsTheLiveUnitsOfBothSidesAndTheirHealth) {
  level_->UpdateProcess();
  EXPECT_FLOAT_EQ(level_->GetMatchPoint().AllyPoints, 0.0F);
  EXPECT_EQ(level_->GetPopulationCount().EnemyCount, 0);
  Unit ally = MakeUnit({.name = "Ally", .side = FactionType::Ally, .maxHealth = 100});
  // This leaves 99.7 health, which the sum below takes as 99: health is cut to whole points, not
  // rounded to 100.
  ally.health->TakeDamage(0.3F);
  MakeUnit({.name = "Enemy", .side = FactionType::Enemy, .maxHealth = 50});
  // A unit without a side adds to neither army, neither to the head count nor to the health.
  MakeUnit({.name = "Nobody", .side = FactionType::Unknown, .maxHealth = 70});
  Unit dead = MakeUnit({.name = "Dead", .side = FactionType::Enemy, .maxHealth = 40});
  // Had the dead unit still counted, the enemy would have two heads and 90 points instead of one
  // and 50.
  dead.entity->KillMe();
  level_->UpdateProcess();
  EXPECT_FLOAT_EQ(level_->GetMatchPoint().AllyPoints, 99.0F);
  EXPECT_FLOAT_EQ(level_->GetMatchPoint().EnemyPoints, 50.0F);
  EXPECT_EQ(level_->GetPopulationCount().AllyCount, 1);
  EXPECT_EQ(level_->GetPopulationCount().EnemyCount, 1);
  // Stores the enemy count of this moment, which is 1. The unit that arrives later raises the live
  // count to 2 and leaves the stored figure as it was.
  level_->SetEnemyPopulation();
  MakeUnit({.name = "Late", .side = FactionType::Enemy});
  // No direct UpdateProcess this time: the world's own step has to bring the counts up to date.
  Steps(1);
  EXPECT_EQ(level_->GetPopulationCount().EnemyCount, 2);
  EXPECT_EQ(level_->GetEnemyCurrentPopulation(), 1);
}

TEST_F(DefaultLevelManagerTest, TypeCountsRiseAndFallUntilAStatueFalls) {
  Opponent& opponent = MakeOpponent();
  level_->UpdateEnemyTypeCount(EntityType::Sword);
  level_->UpdateEnemyTypeCount(EntityType::Sword);
  level_->UpdateAllyTypeCount(EntityType::Archer);
  level_->RemoveEnemy(EntityType::Sword);
  // No Giant was ever counted, so this removal must leave 0 and not go below it.
  level_->RemoveAlly(EntityType::Giant);
  EXPECT_EQ(level_->GetEnemyTypeCount(EntityType::Sword), 1);
  EXPECT_EQ(level_->GetAllyTypeCount(EntityType::Archer), 1);
  EXPECT_EQ(level_->GetAllyTypeCount(EntityType::Giant), 0);
  // From here on removals change nothing on either side, so both counts keep the value they had
  // when the statue fell.
  level_->SetStatueFall(true);
  level_->RemoveEnemy(EntityType::Sword);
  level_->RemoveAlly(EntityType::Archer);
  EXPECT_EQ(level_->GetEnemyTypeCount(EntityType::Sword), 1);
  EXPECT_EQ(level_->GetAllyTypeCount(EntityType::Archer), 1);
  // The opponent hears of the death before the count goes down, and not at all after the fall.
  EXPECT_EQ(opponent.calls, (std::vector<std::string>{"remove Sword at 2"}));
}

TEST_F(DefaultLevelManagerTest, InstantUnitsRespectTheArmyCapAsAsked) {
  // The army is reported full throughout, so whether a unit appears depends on the arguments of
  // the call alone.
  callback_.IsFullOfSoldier = [] { return true; };
  callback_.CreateInstantNewSoldier = [this](EntityType type, FactionType faction, const std::string& /*label*/,
                                             std::optional<stage::Vector3> /*position*/) {
    return Created(type, faction);
  };
  Build();
  Opponent& opponent = MakeOpponent();
  // In this form an enemy gets past the full army even with true as the last argument.
  EXPECT_NE(
      level_->CreateInstantNewSoldier(EntityType::Sword, FactionType::Enemy, "class_summoned", std::nullopt, true),
      nullptr);
  // The longer form takes one more flag, and with it set an enemy too is turned away by the full
  // army.
  EXPECT_EQ(level_->CreateInstantNewSoldier(EntityType::Archer, FactionType::Enemy, "class_summoned", true,
                                            std::nullopt, true),
            nullptr);
  // An ally is held to the cap when the last argument is true, and let through below when it is
  // false.
  EXPECT_EQ(level_->CreateInstantNewSoldier(EntityType::Spear, FactionType::Ally, "class_summoned", std::nullopt, true),
            nullptr);
  EXPECT_NE(
      level_->CreateInstantNewSoldier(EntityType::Giant, FactionType::Ally, "class_summoned", std::nullopt, false),
      nullptr);
  // A refused request must not reach the creation callback, so the Archer and the Spear leave no
  // entry.
  EXPECT_EQ(journal_, (std::vector<std::string>{"create Sword", "create Giant"}));
  // The Giant was created as well, but for the ally, and the opponent hears of its own side's
  // units alone.
  EXPECT_EQ(opponent.calls, (std::vector<std::string>{"add Sword"}));
}

TEST_F(DefaultLevelManagerTest, OnlyAnEnemyUnitThatExistsIsCountedForTheOpponent) {
  callback_.CreateInstantNewSoldier = [](EntityType, FactionType, const std::string&, std::optional<stage::Vector3>) {
    return static_cast<Entities::Entity*>(nullptr);
  };
  Build();
  Opponent& opponent = MakeOpponent();
  // The side and type would qualify, but the level view returned no unit, so counting one would
  // leave the opponent with a soldier that can never be removed by dying.
  EXPECT_EQ(level_->CreateInstantNewSoldier(EntityType::Sword, FactionType::Enemy, "class_ftim", std::nullopt, false),
            nullptr);
  EXPECT_TRUE(opponent.calls.empty());
}

TEST_F(DefaultLevelManagerTest, AnOrderedEnemyIsCountedOnlyWhenTheLevelViewTookTheOrder) {
  bool accept = false;
  // accept is captured by reference, so flipping it later changes the answer even though the
  // manager already holds its copy of the callback.
  callback_.CreateNewEnemy = [&accept](EntityType) { return accept; };
  callback_.CreateEnemyDefenseMode = [this](EntityType, float delaySeconds) {
    journal_.push_back("wave unit after " + std::to_string(delaySeconds));
  };
  Build();
  Opponent& opponent = MakeOpponent();
  EXPECT_FALSE(level_->CreateNewEnemy(EntityType::Spear));
  accept = true;
  EXPECT_TRUE(level_->CreateNewEnemy(EntityType::Wizard));
  // This callback returns nothing, so there is no refusal to wait for and the opponent is told of
  // the unit right away.
  level_->CreateEnemyDefenseMode(EntityType::Sword, 0.5F);
  // CreateReinforcements was left empty, so this call must leave no trace in the journal or with
  // the opponent.
  level_->CreateReinforcement(EntityType::Archer, 0.2F);
  EXPECT_EQ(opponent.calls, (std::vector<std::string>{"add Wizard", "add Sword"}));
  EXPECT_EQ(journal_, (std::vector<std::string>{"wave unit after 0.500000"}));
}

// The manager still has the empty callbacks of the fixture's first Build, so a request must come
// back as false, null or no effect instead of calling an empty function.
TEST_F(DefaultLevelManagerTest, EmptyCallbacksDoNothingAndAnswerNo) {
  EXPECT_FALSE(level_->IsFullOfSoldier());
  EXPECT_FALSE(level_->CreateNewAlly(EntityType::Sword));
  EXPECT_FALSE(level_->CreateNewEnemy(EntityType::Sword));
  EXPECT_EQ(level_->CreateBoss(FactionType::Enemy, ""), nullptr);
  EXPECT_EQ(level_->CreateInstantNewSoldier(EntityType::Sword, FactionType::Ally, "", std::nullopt, true), nullptr);
  // These two return nothing to compare; the test passes if they come back without an exception.
  level_->LevelCompleted(true);
  level_->ShowWave(1, 3);
}

TEST_F(DefaultLevelManagerTest, RequestsReachTheirLevelViewCallbacks) {
  // Builds a callback that journals the given text. The text is captured by value, because the
  // callback outlives the call to note.
  auto note = [this](std::string what) { return [this, what] { journal_.push_back(what); }; };
  callback_.ApplyEnemyAmbush = note("ambush");
  callback_.ShowReinforcementsDialog = note("reinforcements dialog");
  callback_.Retreat = note("retreat");
  callback_.Defense = note("defense");
  callback_.Attack = note("attack");
  callback_.DisableButtons = note("disable buttons");
  callback_.BlinkBlood = note("blood");
  // The comma expression writes the entry first and then yields true, the answer that
  // CreateNewAlly is expected to pass on.
  callback_.CreateNewAlly = [this](EntityType) { return journal_.push_back("ally"), true; };
  callback_.CreateReinforcements = [this](EntityType, float) { journal_.push_back("reinforcement"); };
  callback_.CreateBoss = [this](FactionType faction, const std::string&) { return Created(EntityType::Boss, faction); };
  callback_.LevelCompleted = [this](bool win) { journal_.push_back(win ? "won" : "lost"); };
  callback_.GiveStatueHealth = [this](FactionType, int amount) {
    journal_.push_back("heal " + std::to_string(amount));
  };
  callback_.OnStartToFail = [this](FactionType) { journal_.push_back("fall"); };
  callback_.ShowWave = [this](int wave, int total) {
    journal_.push_back(std::to_string(wave) + "/" + std::to_string(total));
  };
  Build();
  level_->ApplyEnemyAmbush();
  level_->ShowReinforcementsDialog();
  level_->EnemyRetreat();
  level_->EnemyDefense();
  level_->EnemyAttack();
  level_->DisableButtons();
  level_->BlinkBlood();
  EXPECT_TRUE(level_->CreateNewAlly(EntityType::Sword));
  level_->CreateReinforcement(EntityType::Sword, 0);
  EXPECT_NE(level_->CreateBoss(FactionType::Enemy, ""), nullptr);
  level_->LevelCompleted(false);
  level_->GiveStatueHealth(FactionType::Ally, 30);
  level_->StartToFail(FactionType::Ally);
  level_->ShowWave(2, 5);
  // The entries stand in the order of the calls above, so two callbacks wired the wrong way round,
  // such as retreat and defense, would show up as swapped entries.
  EXPECT_EQ(journal_, (std::vector<std::string>{"ambush", "reinforcements dialog", "retreat", "defense", "attack",
                                                "disable buttons", "blood", "ally", "reinforcement", "create Boss",
                                                "lost", "heal 30", "fall", "2/5"}));
}

// The wounded of both sides are added together: two allies and one enemy make three and call for a
// healer, while one of each make two and do not.
TEST_F(DefaultLevelManagerTest, AHealerIsNeededForThreeWoundedSoldiersOfEitherSide) {
  struct Case {
    std::vector<FactionType> wounded;
    // Adds a third wounded unit that is dead. The answer stays no, so the dead are left out of the
    // count.
    bool deadOneToo;
    bool need;
  };
  const Case cases[] = {{{FactionType::Ally, FactionType::Ally, FactionType::Enemy}, false, true},
                        {{FactionType::Ally, FactionType::Enemy}, false, false},
                        {{FactionType::Ally, FactionType::Enemy}, true, false}};
  for (const Case& c : cases) {
    // Walks over a copy of the list, so the loop does not depend on what killing a unit does to
    // the world's own list.
    for (Entities::Entity* entity : std::vector<Entities::Entity*>(world_->Entities())) entity->KillMe();
    // Lets the killed units be cleared away before the next case; wounded left over from the
    // previous one could otherwise push the count to three.
    Steps(1);
    // An undamaged unit must not add to the number of wounded.
    MakeUnit({.name = "Healthy", .side = FactionType::Ally});
    for (const FactionType side : c.wounded) MakeUnit({.name = "Wounded", .side = side}).health->TakeDamage(51);
    if (c.deadOneToo) {
      Unit dead = MakeUnit({.name = "Dead"});
      dead.health->TakeDamage(60);
      dead.entity->KillMe();
    }
    EXPECT_EQ(level_->NeedHealer(), c.need) << c.wounded.size();
  }
}

TEST_F(DefaultLevelManagerTest, ASwordFightsOnlyInFrontOfItsBase) {
  leftBase_->GetTransform().SetLocalPosition({10, 0, 0});
  FightingSword& sword = Make<FightingSword>("Sword", FactionType::Ally, EntityType::Sword);
  world_->AddEntity(sword);
  // The sword is in the world but not fighting yet, so the answer is no whatever its position.
  EXPECT_FALSE(level_->SwordIsFight());
  sword.fighting = true;
  // One unit behind the base at x 10 a fighting sword does not count, yet at 9.5 it does, so the
  // boundary lies between the two and slightly behind the base itself.
  sword.GetObject().GetTransform().SetLocalPosition({9, 0, 0});
  EXPECT_FALSE(level_->SwordIsFight());
  sword.GetObject().GetTransform().SetLocalPosition({9.5F, 0, 0});
  EXPECT_TRUE(level_->SwordIsFight());
  // The questions about other kinds must not be answered by the fighting sword.
  EXPECT_FALSE(level_->SpearIsFight());
  EXPECT_FALSE(level_->ArcherIsFight());
  EXPECT_FALSE(level_->ArcherTowerIsFight());
}

TEST_F(DefaultLevelManagerTest, StatueHealthAndImmortalityAreAskedOfThatSidesStatue) {
  // There is no statue yet, and the answer is 0 rather than a failure.
  EXPECT_FLOAT_EQ(level_->GetStatuePercentHealth(FactionType::Ally), 0.0F);
  Unit ally = MakeUnit<Statue>({.name = "AllyStatue",
                                .side = FactionType::Ally,
                                .type = EntityType::Statue,
                                .receiver = Components::ReceiverType::Statue,
                                .maxHealth = 1000});
  Unit enemy = MakeUnit<Statue>({.name = "EnemyStatue",
                                 .side = FactionType::Enemy,
                                 .type = EntityType::Statue,
                                 .receiver = Components::ReceiverType::Statue,
                                 .maxHealth = 0});
  ally.health->TakeDamage(250);
  // The result is a fraction from 0 to 1 despite the method's name: 750 of 1000 left gives 0.75.
  EXPECT_FLOAT_EQ(level_->GetStatuePercentHealth(FactionType::Ally), 0.75F);
  EXPECT_FLOAT_EQ(level_->GetStatuePercentHealth(FactionType::Enemy), 0.0F);
  level_->SetStatueImmortal(FactionType::Ally);
  EXPECT_EQ(dynamic_cast<Statue*>(ally.entity)->immortal, 1);
  EXPECT_EQ(dynamic_cast<Statue*>(enemy.entity)->immortal, 0);
}

}  // namespace
}  // namespace Engine::testing
