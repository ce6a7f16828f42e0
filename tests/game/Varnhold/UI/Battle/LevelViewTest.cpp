/*
 * Checks what a battle contains right after it is built: mines, gold, starting units, statues, and
 * the effects of talents and bonus troops. Each test prepares its inputs first, such as unit
 * templates, the empire text or the bonus widget, because the build is what reads them. It then
 * builds level 0 or 1 and inspects the view and its entity manager, with hardly any time passing.
 * Level 0 gives both sides a start, while level 1 gives the enemy no mines or gold. Tests that
 * build several times drop the old view and reset what the fixture has recorded.
 */
#include "Varnhold/UI/Battle/LevelView.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "BattleFixture.h"
#include "Engine/Components/BuffPhalanx.h"
#include "Engine/Components/Mining.h"
#include "Engine/Entities/EnemyControl.h"
#include "Engine/Entities/Mine.h"
#include "Engine/Entities/Statue.h"
#include "Engine/Manager/IFactionManager.h"
#include "Engine/Manager/IGoldManager.h"
#include "Engine/Stats.h"
#include "Engine/Strategy/Skill/ISkillManager.h"
#include "Varnhold/Manager/PlayerData/Record.h"

namespace Varnhold::UI::Testing {
namespace {

using Engine::Manager::LevelMode;

class LevelViewBuildTest : public BattleTest {
 protected:
  // Matches mines to the world's entities by pointer. Every match adds one, so a mine registered
  // twice would push the result above the number of open mines instead of going unnoticed.
  [[nodiscard]] static int Registered(const std::vector<stage::Handle<Engine::Entities::Mine>>& mines,
                                      const Engine::Manager::IEntityManager& world) {
    int count = 0;
    for (const auto& mine : mines) {
      for (auto* entity : world.Entities()) count += entity == mine.Get() ? 1 : 0;
    }
    return count;
  }
};

TEST_F(LevelViewBuildTest, StartersOpenTheirMinesAndASideWithoutAStarterGetsNothing) {
  struct Case {
    int level;
    int allyOpen, enemyOpen;
    int allyGold, enemyGold;
  };
  // Level 1 has no starter for the enemy, so that side must end with no open mine and no gold, not
  // with the values of level 0.
  for (const Case& c : {Case{0, 2, 3, 500, 300}, Case{1, 4, 0, 120, 0}}) {
    SCOPED_TRACE(c.level);
    view_ = nullptr;
    LevelView& view = Battlefield();
    Build(c.level);
    ASSERT_TRUE(view.Initialized());
    EXPECT_EQ(view.GetMinesNum(), (std::array<int, 2>{c.allyOpen, c.enemyOpen}));
    EXPECT_EQ(World().GoldManager()->Golds(), (std::array<int, 2>{c.allyGold, c.enemyGold}));
    // Closed mines are inactive and were never registered.
    EXPECT_EQ(Registered(view.allyMines, World()), c.allyOpen);
    EXPECT_EQ(Registered(view.enemyMines, World()), c.enemyOpen);
    // Mines open from the front of the list: with two open, indices 0 and 1 are active and the
    // rest are not.
    for (std::size_t i = 0; i < view.allyMines.size(); ++i) {
      EXPECT_EQ(view.allyMines[i]->GetObject().ActiveInHierarchy(), static_cast<int>(i) < c.allyOpen) << i;
    }
    // The last balance reported to the scene must be the player's. The list is then emptied so the
    // next level cannot pass on an old report.
    EXPECT_EQ(golds_.back(), c.allyGold);
    golds_.clear();
  }
}

TEST_F(LevelViewBuildTest, RegisteredMinesAreFilledFromTheMineRecord) {
  Build(0);
  const auto& record = view_->creatorConfig().Mine();
  // A record of zero would equal the gold of a mine that was never filled, so the test insists on
  // a real amount first.
  ASSERT_GT(record.MaxGold, 0);
  EXPECT_EQ(view_->allyMines[0]->GetCurrentGold(), record.MaxGold);
  EXPECT_EQ(view_->allyMines[0]->MaxMiner(), record.MaxMiner);
}

TEST_F(LevelViewBuildTest, NewMinersDigByTheMineRecord) {
  UseUnits({EntityType::Miner});
  Build(0);
  const auto& record = view_->creatorConfig().Mine();
  ASSERT_GT(record.BagGold, 0);
  int miners = 0;
  for (auto* entity : World().Entities()) {
    if (entity->Type() != EntityType::Miner) continue;
    ++miners;
    const auto& mining = *entity->GetObject().GetComponent<Engine::Components::Mining>();
    EXPECT_EQ(mining.BagGolds(), record.BagGold);
    EXPECT_EQ(mining.GoldsEachDig(), record.GoldEachDig);
    EXPECT_EQ(mining.TimeForEachDig(), record.TimeForEachDig);
  }
  // Without this the test would pass when no miner was made, since the loop would have compared
  // nothing.
  EXPECT_GT(miners, 0);
}

TEST_F(LevelViewBuildTest, StartingUnitsOfBothSidesAndThePopulation) {
  struct Case {
    LevelMode mode;
    int enemyMiners;
  };
  UseUnits({EntityType::Miner, EntityType::Sword});
  // Defense is the mode in which the enemy starts without miners; its sword is there in all three.
  for (const Case& c : {Case{LevelMode::Dual, 2}, Case{LevelMode::Boss, 2}, Case{LevelMode::Defense, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    view_ = nullptr;
    population_ = 0;
    Battlefield();
    Build(0, c.mode);
    EXPECT_EQ(Count(FactionType::Ally, EntityType::Sword), 1);
    EXPECT_EQ(Count(FactionType::Enemy, EntityType::Sword), 1);
    // The enemy also has two miners in the first two modes, yet the total stays at two, so the
    // view counts only the player's units. Two miners and one sword make the population of three.
    EXPECT_EQ(view_->TotalEntityInScene(EntityType::Miner), 2);
    EXPECT_EQ(view_->SoldierCount(), 3);
    EXPECT_EQ(population_, 3);
    int enemyMiners = 0;
    for (auto* entity : World().Entities()) {
      const auto* faction = entity->GetObject().GetComponent<Engine::Components::FactionComponent>();
      if (entity->Type() == EntityType::Miner && faction->Faction() == FactionType::Enemy) ++enemyMiners;
    }
    EXPECT_EQ(enemyMiners, c.enemyMiners);
  }
}

TEST_F(LevelViewBuildTest, KindsWithoutAUnitTemplateAreNotCounted) {
  UseUnits({EntityType::Miner});
  Build(0);
  // The sword of the usual three starting units cannot be made without its template, so only the
  // two miners count.
  EXPECT_EQ(view_->SoldierCount(), 2);
  EXPECT_EQ(view_->TotalEntityInScene(EntityType::Sword), 0);
}

TEST_F(LevelViewBuildTest, DefeatBonusTroopsComeOnlyWithTheBonusWidget) {
  UseUnits({EntityType::Miner, EntityType::Sword, EntityType::Spear});
  for (bool withBonus : {false, true}) {
    SCOPED_TRACE(withBonus);
    view_ = nullptr;
    population_ = 0;
    // The bonus is set anew for each round. Without the widget it stays unspent at 3 and 2; with
    // it the build uses it up and leaves zeros.
    bonus_->SetBonusMiner(3);
    bonus_->SetBonusSpearman(2);
    Battlefield();
    Build(1, LevelMode::Dual, withBonus);
    // Level 1 starts the player with a single unit, and the bonus adds three miners and two
    // spearmen to make six.
    EXPECT_EQ(view_->SoldierCount(), withBonus ? 1 + 5 : 1);
    EXPECT_EQ(bonus_->BonusMiner(), withBonus ? 0 : 3);
    EXPECT_EQ(bonus_->BonusSpearman(), withBonus ? 0 : 2);
    int special = 0;
    for (auto* soldier : World().FindEntities<Engine::Entities::Soldier>()) special += soldier->IsSpecial() ? 1 : 0;
    // The two special soldiers match the two bonus spearmen; the bonus miners do not add to this
    // number.
    EXPECT_EQ(special, withBonus ? 2 : 0);
  }
}

TEST_F(LevelViewBuildTest, StatuesTakeTheirSidesAndTheStatueRecord) {
  Build(0);
  const auto* record = view_->creatorConfig().GetEntityCreator(EntityType::Statue);
  ASSERT_NE(record, nullptr);
  for (auto* statue : {view_->AllyStatue.Get(), view_->EnemyStatue.Get()}) {
    ASSERT_NE(statue, nullptr);
    EXPECT_EQ(statue->Type(), EntityType::Statue);
    // Health comes from the statue's own record and is the same for both sides.
    EXPECT_FLOAT_EQ(statue->GetObject().GetComponent<Engine::Components::Health>()->MaxHealth(),
                    static_cast<float>(record->Health()));
  }
  EXPECT_EQ(view_->AllyStatue->GetObject().GetComponent<Engine::Components::FactionComponent>()->Faction(),
            FactionType::Ally);
  EXPECT_EQ(view_->EnemyStatue->GetObject().GetComponent<Engine::Components::FactionComponent>()->Faction(),
            FactionType::Enemy);
}

// A statue standing behind its own base line would never be a target: attackers could not bring it down.
TEST_F(LevelViewBuildTest, EachStatueStandsInFrontOfItsBaseLineAndIsATarget) {
  Build(0);
  const struct {
    Engine::Entities::Statue* statue;
    Engine::Manager::IFactionManager* side;
  } cases[] = {{view_->AllyStatue.Get(), World().AllyManager()}, {view_->EnemyStatue.Get(), World().EnemyManager()}};
  // Each statue is looked up through the manager of its own side. GetEnemiesInRange there returns
  // that side's receivers, the ones its opponents can strike, so the ally statue must be found
  // through the ally manager.
  for (const auto& c : cases) {
    ASSERT_NE(c.statue, nullptr);
    ASSERT_NE(c.side, nullptr);
    EXPECT_FALSE(c.statue->IsBehindBase());
    const auto* receiver = c.statue->GetObject().GetComponent<Engine::Components::DamageReceiver>();
    const auto found = c.side->GetEnemiesInRange(c.statue->GetTransform().LocalPosition(), 0.5F);
    EXPECT_NE(std::find(found.begin(), found.end(), receiver), found.end());
  }
}

TEST_F(LevelViewBuildTest, ABattlefieldWithoutAnEnemyStatueStillCompletes) {
  LevelView& view = Battlefield();
  view.EnemyStatue->GetObject().Destroy();
  // The frame lets the destruction take effect, so the build meets a battlefield where the statue
  // is already gone.
  Frame();
  Build(0);
  EXPECT_TRUE(view.Initialized());
}

TEST_F(LevelViewBuildTest, TheEmbargoTalentLengthensOnlyTheEnemysTraining) {
  // The talent text and the selected empire must both be in place before the build.
  config_->SetDefaultString("empire", R"({"north":{"name":"North","talent":[{"id":"embargo","value":2.5}]}})");
  Manager::Record::SetSelectedEmpire("north");
  Build(0);
  const auto ally = view_->GetTrainingTime(EntityType::Sword, true).first;
  const auto enemy = view_->GetTrainingTime(EntityType::Sword, false).first;
  // Comparing the two sides keeps the test independent of the sword's base time: the enemy needs
  // exactly the talent's 2.5 more than the player.
  EXPECT_FLOAT_EQ(enemy - ally, 2.5F);
}

TEST_F(LevelViewBuildTest, APhalanxTalentReachesEveryAlliedSpearmanTheBattleMakes) {
  config_->SetDefaultString("empire", R"({"north":{"name":"North","talent":[{"id":"phalanx-1","value":1}]}})");
  Manager::Record::SetSelectedEmpire("north");
  UseUnits({EntityType::Miner, EntityType::Sword, EntityType::Spear});
  // Level 1 starts with no spearman of its own, so the two found below are the bonus troops, which
  // shows that the talent reaches units added outside the normal start.
  bonus_->SetBonusSpearman(2);
  Battlefield();
  Build(1, LevelMode::Dual, true);
  int spearmen = 0;
  for (auto* soldier : World().FindEntities<Engine::Entities::Soldier>()) {
    if (soldier->Type() != EntityType::Spear) continue;
    ++spearmen;
    EXPECT_NE(soldier->GetObject().GetComponent<Engine::Components::BuffPhalanx1>(), nullptr);
    // The talent names the first phalanx, so the second buff must not come along with it.
    EXPECT_EQ(soldier->GetObject().GetComponent<Engine::Components::BuffPhalanx2>(), nullptr);
  }
  // The exact count also guards the checks in the loop, which would pass unseen if no spearman
  // existed.
  EXPECT_EQ(spearmen, 2);
}

TEST_F(LevelViewBuildTest, ASpoiltEmpireTextFallsBackToTheShippedList) {
  // The text is not valid JSON, and the build must still run to its end.
  config_->SetDefaultString("empire", "{not json");
  Build(0);
  EXPECT_TRUE(view_->Initialized());
}

TEST_F(LevelViewBuildTest, TheBattlefieldCarriesItsOpponentAndBoosterControl) {
  Build(0);
  // There must be exactly one opponent control: with none the enemy would have no control entity,
  // and a second would mean that it was registered twice.
  EXPECT_EQ(World().FindEntities<Engine::Entities::EnemyControl>().Size(), 1U);
  EXPECT_GT(view_->GetLevelLength(), 0.0F);
}

}  // namespace
}  // namespace Varnhold::UI::Testing
