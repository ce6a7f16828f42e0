/*
 * Knocks units back and checks what is reported and in which order. A recording state component
 * and the landing callback write into one shared journal, so a single expected vector fixes the
 * sequence of beaten, idle and landed. The state is added to the entity before the knock-back
 * component, and the outcome then depends on whether the unit has a mover and on how far it is
 * thrown. The last test installs an online battle halfway through to show how the unit's side
 * decides who may update.
 */
#include "Engine/Components/BeatenComponent.h"

#include <gtest/gtest.h>

#include "Engine/Components/IBeatable.h"
#include "Engine/Manager/IOnlineBattle.h"
#include "game/Engine/UnitFixture.h"

namespace Engine::testing {
namespace {

// A unit's task state that writes down what the knock-back does to it.
class RecordingState final : public stage::ComponentOf<RecordingState>, public Components::IBeatable {
 public:
  explicit RecordingState(Journal* journal) : journal_(journal) {}
  void BeBeaten() override { journal_->push_back("beaten"); }
  void EndBeaten() override { journal_->push_back("idle"); }

 private:
  Journal* journal_;
};

class OnlineBattle final : public Manager::IOnlineBattle {
 public:
  // Registers this object as the current battle, with a watch on its own anchor. The anchor is a
  // member, so its life ends with the battle's.
  OnlineBattle() { Use(this, life_.Watch()); }
  [[nodiscard]] int playerId() override { return 1; }

 private:
  stage::LifeAnchor life_;
};

class BeatenComponentTest : public UnitTest {};

TEST_F(BeatenComponentTest, AKnockBackWithoutAMoverLandsAtOnce) {
  Unit unit = MakeUnit({.side = Entities::FactionType::Ally});
  unit.entity->GetObject().AddComponent<RecordingState>(&journal_);
  auto& beaten = unit.entity->GetObject().AddComponent<Components::BeatenComponent>();
  // No step runs in this test, so the whole sequence has to happen inside this call.
  beaten.Thrown({3, 0, 0}, [this] { journal_.push_back("landed"); });
  EXPECT_FALSE(beaten.IsThrown());
  EXPECT_EQ(journal_, (std::vector<std::string>{"beaten", "idle", "landed"}));
  EXPECT_TRUE(beaten.ResetToNonBeaten());
}

TEST_F(BeatenComponentTest, WhileTheMoverCarriesTheUnitItStaysBeaten) {
  Unit unit = MakeUnit({.side = Entities::FactionType::Ally, .withMove = true});
  unit.entity->GetObject().AddComponent<RecordingState>(&journal_);
  auto& beaten = unit.entity->GetObject().AddComponent<Components::BeatenComponent>();
  beaten.Thrown({6, 0, 0}, [this] { journal_.push_back("landed"); });
  EXPECT_TRUE(beaten.IsThrown());
  EXPECT_FALSE(beaten.ResetToNonBeaten());
  // Neither idle nor landed is written while the throw is under way; the callback waits for the
  // landing.
  EXPECT_EQ(journal_, (std::vector<std::string>{"beaten"}));
  // A throw to where the unit stands is no flight at all.
  journal_.clear();
  // This unit has a mover like the first one, so landing at once comes from the zero distance and
  // not from a missing mover.
  Unit still = MakeUnit({.name = "Still", .side = Entities::FactionType::Ally, .withMove = true});
  still.entity->GetObject().AddComponent<RecordingState>(&journal_);
  still.entity->GetObject().AddComponent<Components::BeatenComponent>().Thrown(
      {0, 0, 0}, [this] { journal_.push_back("landed"); });
  EXPECT_EQ(journal_, (std::vector<std::string>{"beaten", "idle", "landed"}));
}

TEST_F(BeatenComponentTest, OnlineOnlyTheLocalSideAnimatesItself) {
  Unit ally = MakeUnit({.name = "Ally", .side = Entities::FactionType::Ally});
  Unit enemy = MakeUnit({.name = "Enemy"});
  // Checked before any online battle exists: offline, the enemy side updates as well.
  EXPECT_TRUE(enemy.entity->GetObject().AddComponent<Components::BeatenComponent>().CanUpdate());
  OnlineBattle online;
  EXPECT_TRUE(ally.entity->GetObject().AddComponent<Components::BeatenComponent>().CanUpdate());
  Unit remote = MakeUnit({.name = "Remote"});
  EXPECT_FALSE(remote.entity->GetObject().AddComponent<Components::BeatenComponent>().CanUpdate());
}

}  // namespace
}  // namespace Engine::testing
