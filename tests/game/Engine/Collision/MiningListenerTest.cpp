#include "Engine/Collision/MiningListener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Components/Mining.h"
#include "Engine/Components/Move.h"
#include "Engine/Entities/Base.h"
#include "Engine/Entities/Mine.h"
#include "Engine/Entities/RearArea.h"
#include "game/Engine/WorldFixture.h"

namespace Engine::testing {
namespace {

using Components::MiningState;
using Entities::FactionType;

// The miner's side of each rule, written down instead of done.
class RecordingMining final : public stage::ComponentOf<RecordingMining, Components::Mining> {
 public:
  static constexpr const char* kTypeName = "RecordingMining";
  explicit RecordingMining(Journal* journal) : journal_(journal) {}

  // None of these overrides calls its base, so a recorded call does not move the miner on to
  // another mining state.
  void FoundMine() override { journal_->push_back("FoundMine"); }
  void FoundBase() override { journal_->push_back("FoundBase"); }
  void ReachEnemyBase() override { journal_->push_back("ReachEnemyBase"); }
  void LeaveEnemyBase() override { journal_->push_back("LeaveEnemyBase"); }
  void RetreatByPassTheBase() override { journal_->push_back("RetreatByPassTheBase"); }
  void StopAllTask() override { journal_->push_back("StopAllTask"); }
  void StopAnimation() override { journal_->push_back("StopAnimation"); }

 private:
  // Not owned; the fixture's journal is shared with the move recorder.
  Journal* journal_;
};

class RecordingMove final : public stage::ComponentOf<RecordingMove, Components::Move> {
 public:
  explicit RecordingMove(Journal* journal) : journal_(journal) {}
  void StopMoving() override { journal_->push_back("StopMoving"); }

 private:
  Journal* journal_;
};

// What the miner meets. The two choice mines both list the miner and differ in its place in the
// list; the other mine does not list it at all.
enum class Other { OwnBase, EnemyBase, RearArea, FirstChoiceMine, LaterChoiceMine, OtherMine };

// One row: the miner's state, what it meets, whether it enters or leaves, and the exact journal
// expected, in call order.
struct Case {
  MiningState state;
  Other other;
  bool enter;
  Journal expected;
};

class MiningListenerTest : public WorldTest {
 protected:
  // The bases, mines and rear area declared further down already exist here, since member
  // initialisers run before the constructor body.
  MiningListenerTest() {
    miner_ = &Make<Miner>("Miner", FactionType::Ally, Entities::EntityType::Miner);
    mining_ = &miner_->GetObject().AddComponent<RecordingMining>(&journal_);
    miner_->GetObject().AddComponent<RecordingMove>(&journal_);
    Miner& rival = Make<Miner>("Rival", FactionType::Ally, Entities::EntityType::Miner);
    // The order of these calls is the point: the miner is added first to one mine and second,
    // behind the rival, to the other.
    firstChoice_.AddMiner(*miner_);
    firstChoice_.AddMiner(rival);
    laterChoice_.AddMiner(rival);
    laterChoice_.AddMiner(*miner_);
  }

  Entities::Entity& OtherOf(Other other) {
    switch (other) {
      case Other::OwnBase: return ownBase_;
      case Other::EnemyBase: return enemyBase_;
      case Other::RearArea: return rearArea_;
      case Other::FirstChoiceMine: return firstChoice_;
      case Other::LaterChoiceMine: return laterChoice_;
      case Other::OtherMine: return otherMine_;
    }
    // Reached by no named value; it gives the function a result on the path after the switch.
    return otherMine_;
  }

  // What the listener did, with "InRearArea false" when it cleared the flag.
  Journal Report(const Case& c) {
    // Clears what the previous case left behind, so each journal holds one contact only.
    journal_.clear();
    mining_->SetState(c.state);
    auto* faction = miner_->GetObject().GetComponent<Components::FactionComponent>();
    // Starts as true so that clearing it can be seen.
    faction->SetInRearArea(true);
    if (c.enter) {
      listener_.OnCollisionEntered(*miner_, OtherOf(c.other), {}, *world_);
    } else {
      listener_.OnCollisionExited(*miner_, OtherOf(c.other), *world_);
    }
    // Read after the listener has returned, so this entry comes last whatever the moment at which
    // the flag was cleared.
    if (!faction->InRearArea()) journal_.push_back("InRearArea false");
    return journal_;
  }

  Collision::MiningListener listener_;
  // Both pointers are set in the constructor, and their objects belong to the world's entities,
  // not to the fixture.
  Miner* miner_ = nullptr;
  RecordingMining* mining_ = nullptr;
  Entities::Base& ownBase_ = Make<Entities::Base>("OwnBase", FactionType::Ally);
  Entities::Base& enemyBase_ = Make<Entities::Base>("EnemyBase", FactionType::Enemy);
  Entities::RearArea& rearArea_ = Make<Entities::RearArea>("Rear", FactionType::Ally);
  Entities::Mine& firstChoice_ = Make<Entities::Mine>("FirstChoice");
  Entities::Mine& laterChoice_ = Make<Entities::Mine>("LaterChoice");
  Entities::Mine& otherMine_ = Make<Entities::Mine>("Other");
};

TEST_F(MiningListenerTest, ContactsActByTheMiningStateReadAfterTheFirstReactions) {
  const std::string rear = "InRearArea false";
  const Journal leaveTheRear{"StopAllTask", "StopAnimation", "RetreatByPassTheBase"};
  // A retreating miner that touches the rear area gets the same three calls twice, once for the
  // area and once for its state.
  const Journal twice{"StopAllTask", "StopAnimation", "RetreatByPassTheBase",
                      "StopAllTask", "StopAnimation", "RetreatByPassTheBase"};
  // In the Idle and Digging rows, a base or the rear area clears the flag and a mine does not; in
  // the other states it stays. A searching miner takes the mine that lists it first on touching
  // it, but the one that lists it second only on leaving it. At the enemy base the searching miner
  // records ReachEnemyBase and then StopMoving, so the base's own reaction comes before the
  // state's.
  const std::vector<Case> cases{
      // Touches.
      {MiningState::Idle, Other::OwnBase, true, {rear}},
      {MiningState::Idle, Other::EnemyBase, true, {"ReachEnemyBase", rear}},
      {MiningState::Idle, Other::RearArea, true, {"StopAllTask", "StopAnimation", "RetreatByPassTheBase", rear}},
      {MiningState::Retreat, Other::RearArea, true, twice},
      {MiningState::Retreat, Other::OwnBase, true, {"FoundBase", "RetreatByPassTheBase"}},
      {MiningState::Retreat, Other::EnemyBase, true, {"ReachEnemyBase", "FoundBase", "RetreatByPassTheBase"}},
      {MiningState::BringGoldBack, Other::OwnBase, true, {"FoundBase"}},
      {MiningState::BringGoldBack, Other::RearArea, true, leaveTheRear},
      {MiningState::LookForMine, Other::FirstChoiceMine, true, {"FoundMine"}},
      {MiningState::LookForMine, Other::LaterChoiceMine, true, {}},
      {MiningState::LookForMine, Other::EnemyBase, true, {"ReachEnemyBase", "StopMoving"}},
      {MiningState::LookForMine, Other::OwnBase, true, {}},
      {MiningState::Digging, Other::FirstChoiceMine, true, {}},
      {MiningState::Digging, Other::RearArea, true, {"StopAllTask", "StopAnimation", "RetreatByPassTheBase", rear}},
      // Leavings.
      {MiningState::Idle, Other::EnemyBase, false, {"LeaveEnemyBase", rear}},
      {MiningState::Digging, Other::RearArea, false, {rear}},
      {MiningState::Retreat, Other::EnemyBase, false, {"LeaveEnemyBase"}},
      {MiningState::Retreat, Other::OwnBase, false, {}},
      {MiningState::LookForMine, Other::LaterChoiceMine, false, {"FoundMine"}},
      {MiningState::LookForMine, Other::OtherMine, false, {}},
      {MiningState::Digging, Other::LaterChoiceMine, false, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Report(c), c.expected) << "state " << static_cast<int>(c.state) << ", other "
                                     << static_cast<int>(c.other) << (c.enter ? ", enter" : ", exit");
  }
}

TEST_F(MiningListenerTest, OnlyTheMinersOwnReportActs) {
  mining_->SetState(MiningState::LookForMine);
  // Both contacts would act if the miner reported them: the first with FoundMine, the second with
  // LeaveEnemyBase.
  listener_.OnCollisionEntered(firstChoice_, *miner_, {}, *world_);
  listener_.OnCollisionExited(enemyBase_, *miner_, *world_);
  EXPECT_TRUE(journal_.empty()) << ::testing::PrintToString(journal_);
}

}  // namespace
}  // namespace Engine::testing
