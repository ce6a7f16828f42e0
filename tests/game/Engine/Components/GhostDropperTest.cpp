/*
 * Follows what happens after a unit dies: a drop component makes a ghost from a template, and the
 * end of the ghost's fall decides what comes next. The fixture records the ghosts and lets one
 * object act as both level manager and level scene, whose calls go into the journal. A test
 * usually kills a unit, runs one step so the drop takes place, then ends the fall by hand and
 * reads the journal. Statues and bosses differ in what they report at death and what they hold
 * back until the fall is over.
 */
#include "Engine/Components/GhostDropper.h"

#include <gtest/gtest.h>

#include "Engine/Components/BossDropper.h"
#include "Engine/Components/CountDown.h"
#include "Engine/Components/Dropper.h"
#include "Engine/Components/HasBody.h"
#include "Engine/Components/StatueBossDropper.h"
#include "Engine/Components/StatueDropper.h"
#include "Engine/Entities/Ghost.h"
#include "Engine/Manager/ILevelScene.h"
#include "game/Engine/NullLevelManager.h"
#include "game/Engine/UnitFixture.h"

namespace Engine::testing {
namespace {

using Entities::EntityType;
using Entities::FactionType;
using Entities::Ghost;

// Every ghost made from the template, in order.
class RecordedGhost final : public Entities::EntityOf<RecordedGhost, Ghost> {
 public:
  static constexpr const char* kTypeName = "RecordedGhost";
  // The list is static and outlives a single test, so the fixture has to clear it.
  static std::vector<RecordedGhost*>& Made() {
    static std::vector<RecordedGhost*> made;
    return made;
  }
  RecordedGhost() = default;
  // Copies enter the list and default-built objects do not, which keeps the template itself out of
  // the count.
  RecordedGhost(const RecordedGhost& other) : EntityOf(other) { Made().push_back(this); }
};

// Takes both roles of the running level, so manager calls and scene calls land in one journal and
// their order can be compared.
class BattleJournal final : public NullLevelManager, public Manager::ILevelScene {
 public:
  explicit BattleJournal(Journal* journal) : journal_(journal) { Manager::ILevelScene::Use(this, life_.Watch()); }
  void DisableButtons() override { journal_->push_back("buttons off"); }
  void LevelCompleted(bool win) override { journal_->push_back(win ? "won" : "lost"); }
  void EnemyAttack() override { journal_->push_back("enemy attacks"); }
  // Writes the request down before trying to fill it, so the entry appears even when no boss
  // comes.
  Entities::Entity* CreateBoss(FactionType faction, const std::string& /*label*/) override {
    journal_->push_back("boss");
    return makeBoss ? makeBoss(faction) : nullptr;
  }
  void OnStatueStartToFall(FactionType faction) override {
    journal_->push_back(std::string("fall of ") + (faction == FactionType::Ally ? "Ally" : "Enemy"));
  }
  void OnStatueDestroy() override { journal_->push_back("input blocked"); }

  // Left empty, it makes CreateBoss return null, the case of a level without a boss.
  std::function<Entities::Entity*(FactionType)> makeBoss;

 private:
  Journal* journal_;
  stage::LifeAnchor life_;
};

class GhostDropperTest : public UnitTest {
 protected:
  GhostDropperTest() {
    RecordedGhost::Made().clear();
    prefab_ = &stage::Object::Create("GhostTemplate").AddComponent<RecordedGhost>();
    auto journal = std::make_shared<BattleJournal>(&journal_);
    // The world shares ownership of the manager; this plain pointer lets a test set makeBoss
    // later.
    battle_ = journal.get();
    world_->SetLevelManager(journal);
  }
  // Takes the scene registration back, so that later tests do not find this one's scene.
  ~GhostDropperTest() override { Manager::ILevelScene::Use(nullptr, {}); }

  // Makes a unit with the given drop component, already pointed at the ghost template.
  template <typename Trigger>
  Unit Dying(const UnitDef& def) {
    Unit unit = MakeUnit(def);
    unit.entity->GetObject().AddComponent<Trigger>().SetPrefab(prefab_);
    return unit;
  }
  // The destruction pass of the step in which the unit was killed.
  void Destroy(const Unit& unit) {
    unit.entity->KillMe();
    // Killing marks the unit; the ghost appears during this step.
    Steps(1);
  }
  void Frames(double seconds) {
    for (double at = 0.0; at < seconds; at += 1.0 / 60.0) Frame(1.0 / 60.0);
  }
  // For tests where a single death is expected. Once a second ghost exists, the list has to be
  // read directly.
  RecordedGhost& OnlyGhost() {
    EXPECT_EQ(RecordedGhost::Made().size(), 1U);
    return *RecordedGhost::Made().back();
  }

  RecordedGhost* prefab_ = nullptr;
  BattleJournal* battle_ = nullptr;
};

TEST_F(GhostDropperTest, TriggersRunFromTheLastComponentToTheFirst) {
  Unit unit = MakeUnit({.side = FactionType::Ally});
  std::vector<int> counts;
  unit.entity->GetObject().AddComponent<Components::CountDown>().SetSoldierCountCallback([&](int change) {
    counts.push_back(change);
    // Notes how many ghosts exist when the count changes. The Dropper is added after the
    // CountDown, so "count 1" proves that it ran first.
    journal_.push_back("count " + std::to_string(RecordedGhost::Made().size()));
  });
  unit.entity->GetObject().AddComponent<Components::Dropper>().SetPrefab(prefab_);
  Destroy(unit);
  EXPECT_EQ(counts, (std::vector<int>{-1}));
  EXPECT_EQ(journal_, (std::vector<std::string>{"count 1"}));
}

TEST_F(GhostDropperTest, AGhostLooksLikeItsEntityAndFallsOrPosesForVictory) {
  Unit fallen = Dying<Components::Dropper>({.name = "Fallen", .position = {4, 1, 0}});
  stage::Object& body = fallen.entity->GetObject().AddChild("Body");
  // A body mirrored in x, as for a unit facing the other way; the ghost has to take over the -1.
  body.GetTransform().SetLocalScale({-1, 1, 1});
  fallen.entity->GetObject().AddComponent<Components::HasBody>().SetBody(&body);
  Destroy(fallen);
  RecordedGhost& ghost = OnlyGhost();
  EXPECT_FALSE(ghost.IsVictory());
  EXPECT_EQ(ghost.GhostType(), EntityType::Sword);
  EXPECT_FLOAT_EQ(ghost.GetTransform().LocalPosition().x, 4.0F);
  EXPECT_FLOAT_EQ(ghost.GetTransform().LocalScale().x, -1.0F);

  Unit winner = Dying<Components::Dropper>({.name = "Winner"});
  winner.entity->StopForVictory();
  // With a drop component, stopping for victory ends the unit so that a posing ghost can replace
  // it.
  EXPECT_FALSE(winner.entity->IsAlive());
  Steps(1);
  EXPECT_TRUE(RecordedGhost::Made().back()->IsVictory());
  Unit plain = MakeUnit({.name = "Plain"});
  plain.entity->StopForVictory();
  // Without one there is no ghost to take its place, so the unit stays alive.
  EXPECT_TRUE(plain.entity->IsAlive());
}

TEST_F(GhostDropperTest, AFallenGhostWithoutACallbackGoesTwoSecondsLater) {
  Destroy(Dying<Components::Dropper>({}));
  RecordedGhost& ghost = OnlyGhost();
  // Taken while the ghost exists; the handle can still be asked after the object is gone, which
  // the reference cannot.
  const stage::Liveness life = ghost.GetObject().Life();
  ghost.EndFall();
  Frames(1.9);
  EXPECT_TRUE(life.Alive());
  // 1.9 s and 0.2 s reach past the 2 s wait, so the ghost must go within this stretch.
  Frames(0.2);
  EXPECT_FALSE(life.Alive());
}

TEST_F(GhostDropperTest, TheAllyStatuesFallLosesTheBattleOnceItsGhostHasFallen) {
  Unit statue = Dying<Components::StatueDropper>(
      {.side = FactionType::Ally, .type = EntityType::Statue, .receiver = Components::ReceiverType::Statue});
  Destroy(statue);
  // The death itself turns off the buttons and reports the fall; the result waits for the ghost.
  EXPECT_EQ(journal_, (std::vector<std::string>{"buttons off", "fall of Ally"}));
  OnlyGhost().EndFall();
  EXPECT_EQ(journal_, (std::vector<std::string>{"buttons off", "fall of Ally", "lost"}));
  // With a callback to run, the ghost asks for its destruction at once instead of waiting two
  // seconds.
  EXPECT_TRUE(OnlyGhost().GetObject().DestroyRequested());
}

TEST_F(GhostDropperTest, AGhostWithoutASkeletonHasFallenByItsFirstFrame) {
  Destroy(Dying<Components::StatueDropper>({.side = FactionType::Ally, .type = EntityType::Statue}));
  EXPECT_EQ(journal_.back(), "fall of Ally");
  // EndFall is not called here: without a skeleton there is no animation to wait for, so the first
  // frame ends the fall.
  Frame(1.0 / 60.0);
  EXPECT_EQ(journal_.back(), "lost");
}

TEST_F(GhostDropperTest, TheEnemyStatuesFallWins) {
  // No side is given, and the win shows that such a unit counts as an enemy.
  Destroy(Dying<Components::StatueDropper>({.type = EntityType::Statue}));
  OnlyGhost().EndFall();
  EXPECT_EQ(journal_.back(), "won");
}

TEST_F(GhostDropperTest, InABossLevelTheStatueBringsTheBossAndTheBossGhostWins) {
  Unit* boss = nullptr;
  // Declared outside the lambda, so the boss made during the ghost's fall can still be killed
  // afterwards.
  Unit made;
  battle_->makeBoss = [&](FactionType side) {
    made = Dying<Components::BossDropper>({.name = "Boss", .side = side, .type = EntityType::Boss});
    boss = &made;
    return made.entity;
  };
  Destroy(Dying<Components::StatueBossDropper>({.type = EntityType::Statue}));
  // Unlike a plain statue, this one reports nothing at its death.
  EXPECT_TRUE(journal_.empty());
  OnlyGhost().EndFall();
  EXPECT_EQ(journal_, (std::vector<std::string>{"enemy attacks", "boss"}));
  ASSERT_NE(boss, nullptr);
  Destroy(*boss);
  // The boss's death blocks input and reports the enemy's fall, but the win is again held back for
  // its ghost.
  EXPECT_EQ(journal_, (std::vector<std::string>{"enemy attacks", "boss", "input blocked", "fall of Enemy"}));
  // There are two ghosts by now, and the boss's is the last one made.
  RecordedGhost::Made().back()->EndFall();
  EXPECT_EQ(journal_.back(), "won");
}

TEST_F(GhostDropperTest, WithoutABossTheBossLevelIsWonAtTheStatuesFall) {
  Destroy(Dying<Components::StatueBossDropper>({.type = EntityType::Statue}));
  OnlyGhost().EndFall();
  // CreateBoss returned null, so the win follows in the same call that asked for the boss.
  EXPECT_EQ(journal_, (std::vector<std::string>{"enemy attacks", "boss", "won"}));
}

TEST_F(GhostDropperTest, AnAlliedBossDyingNeitherEndsNorFreezesTheBattle) {
  Destroy(Dying<Components::BossDropper>({.side = FactionType::Ally, .type = EntityType::Boss}));
  RecordedGhost& ghost = OnlyGhost();
  const stage::Liveness life = ghost.GetObject().Life();
  ghost.EndFall();
  Frames(2.1);
  // An allied boss leaves neither the blocked input nor the fall entry, and its ghost goes after
  // the usual wait.
  EXPECT_TRUE(journal_.empty());
  EXPECT_FALSE(life.Alive());
}

}  // namespace
}  // namespace Engine::testing
