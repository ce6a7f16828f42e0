/*
 * Drives the world's entity manager through registration, whole steps, pooling and teardown, and
 * checks above all the order in which things happen. The helper listeners, fight managers,
 * formations, triggers and tree tasks each append a line to a journal they share, so a test can
 * compare one list with the sequence it expects. Units must be added to the world before a step
 * handles them. A kill marks a unit dead at once, but its trigger and its removal wait for the
 * destruction pass at the end of a step.
 */
#include "Engine/Manager/DefaultEntityManager.h"

#include <gmock/gmock.h>

#include <functional>
#include <stdexcept>

#include "Engine/Collision/ICollisionListener.h"
#include "Engine/Components/CollisionDetector.h"
#include "Engine/Components/HasBehavior.h"
#include "Engine/Components/KillTrigger.h"
#include "Engine/Components/Poolable.h"
#include "Engine/Entities/Base.h"
#include "Engine/Manager/IFightManager.h"
#include "Engine/Manager/IPositionManager.h"
#include "game/Engine/WorldFixture.h"
#include "stage/behavior/BehaviorTreeRunner.h"
#include "stage/behavior/ITreeTaskProvider.h"
#include "stage/behavior/TreeTaskRegistry.h"
#include "stage/core/Templates.h"
#include "stage/physics/BoxCollider2D.h"
#include "stage/physics/Rigidbody2D.h"
#include "stage/tween/TransformTweens.h"

namespace Engine::testing {
namespace {

using ::testing::ElementsAre;
using Entities::FactionType;

// Writes lines such as "Tower A>B": the listener's name, then the unit told of the contact, then
// the one it touched. A single touch is reported from both sides, so each listener writes two
// lines for it.
class NamedListener final : public Collision::ICollisionListener {
 public:
  // The journal is borrowed and has to outlive the listener, which the world owns once it is
  // added.
  NamedListener(std::string name, Journal* journal) : name_(std::move(name)), journal_(journal) {}
  void OnCollisionEntered(Entities::Entity& entity, Entities::Entity& other, stage::Vector2,
                          Manager::IEntityManager&) override {
    journal_->push_back(name_ + " " + entity.GetObject().Name() + ">" + other.GetObject().Name());
  }
  void OnCollisionExited(Entities::Entity& entity, Entities::Entity& other, Manager::IEntityManager&) override {
    journal_->push_back(name_ + " exit " + entity.GetObject().Name() + ">" + other.GetObject().Name());
  }

 private:
  std::string name_;
  Journal* journal_;
};

// Serves both as the preparing and as the fighting manager; only the name in the journal tells
// them apart. Matches are ignored and the number of dealers is always 0.
class ScriptedFights final : public Manager::IFightManager {
 public:
  ScriptedFights(std::string name, Journal* journal) : name_(std::move(name)), journal_(journal) {}
  void ProcessFighting() override {
    journal_->push_back(name_);
    // The exchange empties blow before the call, so it strikes in one step only, and the action
    // may set a new blow for the next step without having it wiped.
    if (blow) std::exchange(blow, nullptr)();
  }
  void AddNewMatch(Components::DamageReceiver& /*receiver*/, Components::DamageDealer& /*dealer*/) override {}
  void RemoveMatch(Components::DamageReceiver& /*receiver*/, Components::DamageDealer& /*dealer*/) override {}
  [[nodiscard]] int GetNumOfDealer(const Components::DamageReceiver& /*receiver*/) const override { return 0; }
  std::function<void()> blow;

 private:
  std::string name_;
  Journal* journal_;
};

// Only departures are written down; joining and repositioning stay silent, so the journal of a
// death test holds nothing else from a formation.
class RecordingFormation final : public Manager::IPositionManager {
 public:
  RecordingFormation(std::string name, Journal* journal) : name_(std::move(name)), journal_(journal) {}
  void AddNewSoldier(Entities::Entity& /*unit*/) override {}
  void RemoveSoldier(Entities::Entity& unit) override { journal_->push_back(name_ + " " + unit.GetObject().Name()); }
  void RePosition() override {}

 private:
  std::string name_;
  Journal* journal_;
};

// Runs an action when its entity is destroyed; writes it down.
class NoteTrigger final : public stage::ComponentOf<NoteTrigger, Components::KillTrigger> {
 public:
  NoteTrigger(std::string note, Journal* journal) : note_(std::move(note)), journal_(journal) {}
  // The note goes in before the action runs, so whatever the action writes comes after it.
  void Trigger() override {
    journal_->push_back(note_);
    if (then) then();
  }
  // Empty unless a test sets it, usually through the reference that AddComponent returns.
  std::function<void()> then;

 private:
  std::string note_;
  Journal* journal_;
};

// The tree of the example script writes down that it ticked.
class TreeTasks final : public stage::ComponentOf<TreeTasks>, public stage::ITreeTaskProvider {
 public:
  explicit TreeTasks(Journal* journal) : journal_(journal) {}
  void RegisterTasks(stage::TreeTaskRegistry& registry) override {
    // Answers false after writing, so the tree is seen to tick while the unit's own life or death
    // plays no part. The task captures this and must not be called once the component is gone.
    registry.Add("IsAlive", [this] {
      journal_->push_back("behavior");
      return false;
    });
    registry.Add("IsAttackCommand", [] { return false; });
    registry.Add("WaitTime", [](float) {});
  }

 private:
  Journal* journal_;
};

// Recorders get the address of the fixture's journal_, so all lines of a test land in one list in
// the order they happened.
class DefaultEntityManagerTest : public WorldTest {
 protected:
  // A unit that touches every other one standing at the same place.
  template <typename T>
  T& Touching(const std::string& name, FactionType side) {
    // Units are made at the same place, so two of them overlap from the first step on. The word
    // template in the next lines is required because the type of unit depends on T.
    T& unit = Make<T>(name, side);
    unit.GetObject().template AddComponent<stage::Rigidbody2D>(stage::BodyType::Kinematic);
    unit.GetObject().template AddComponent<stage::BoxCollider2D>(b2Vec2{1.0F, 1.0F}, true);
    unit.GetObject().template AddComponent<Components::CollisionDetector>();
    return unit;
  }

  void NoteUpdates(Entities::Entity& entity) {
    // The entity is captured by reference and must live as long as its updater. The "(dead)"
    // suffix shows an update that still ran between the kill and the destruction pass.
    UpdaterOf(entity).OnUpdate([this, &entity](float) {
      journal_.push_back("update " + entity.GetObject().Name() + (entity.IsAlive() ? "" : " (dead)"));
    });
  }

  // Returns only the fighting manager, since that is the one whose blow the tests script; the
  // preparing one just leaves its line in the journal.
  ScriptedFights& AddFights() {
    auto prepare = std::make_shared<ScriptedFights>("prepare", &journal_);
    auto fight = std::make_shared<ScriptedFights>("fight", &journal_);
    world_->SetPrepairManager(prepare);
    world_->SetFightManager(fight);
    return *fight;
  }
};

TEST_F(DefaultEntityManagerTest, RegistrationListsEntitiesUnderEveryClassOfTheirChain) {
  Sword& sword = Make<Sword>("Sword");
  Miner& miner = Make<Miner>("Miner");
  int begins = 0;
  // Set before AddEntity because the begin call comes during registration. The refused second
  // registration must not raise it again, so the count stays 1.
  UpdaterOf(sword).OnBegin([&] { begins += 1; });

  EXPECT_TRUE(world_->AddEntity(sword));
  EXPECT_TRUE(world_->AddEntity(miner));
  EXPECT_FALSE(world_->AddEntity(sword)) << "registered already";
  EXPECT_EQ(begins, 1);
  EXPECT_EQ(sword.EntityManager(), world_.get());

  ASSERT_EQ(world_->FindEntities<Soldier>().Size(), 1U);
  EXPECT_EQ(world_->FindEntities<Soldier>()[0], &sword);
  EXPECT_EQ(world_->FindEntities<Sword>().Size(), 1U);
  EXPECT_EQ(world_->FindEntities<Miner>()[0], &miner);
  EXPECT_TRUE(world_->FindEntities<Entities::Entity>().Empty()) << "the base is in no chain";
  EXPECT_EQ(world_->FindComponents<Components::Updater>().Size(), 2U);
  EXPECT_TRUE(world_->FindComponents<Components::Poolable>().Empty()) << "not a cached kind";
  // Slot 0 is the place in the list of all entities and slot 2 the place in the Sword list. The
  // sword was first everywhere, hence the zeros; -1 marks a slot that is not in use.
  EXPECT_EQ(sword.Index().Indices, (std::array<int, 4>{0, 0, 0, -1}));
}

// Removal fills the gap with the last entry instead of shifting the rest: First, Middle, Last
// becomes First, Last, and the stored index of Last drops from 2 to 1. Every list the unit is in
// needs the same correction.
TEST_F(DefaultEntityManagerTest, RemovingAnEntityMovesTheLastIntoItsPlace) {
  Sword& first = Make<Sword>("First");
  Sword& middle = Make<Sword>("Middle");
  Sword& last = Make<Sword>("Last");
  for (Sword* sword : {&first, &middle, &last}) world_->AddEntity(*sword);
  int ends = 0;
  UpdaterOf(middle).OnEnd([&] { ends += 1; });

  EXPECT_TRUE(world_->RemoveEntity(middle));
  EXPECT_FALSE(world_->RemoveEntity(middle)) << "not registered any more";
  EXPECT_EQ(ends, 1);
  EXPECT_THAT(world_->Entities(), ElementsAre(&first, &last));
  EXPECT_EQ(last.Index().Item(0), 1);
  EXPECT_EQ(last.Index().Item(2), 1) << "its place in the Sword list moved too";
  EXPECT_EQ(middle.Index().Indices, (std::array<int, 4>{-1, -1, -1, -1}));
  EXPECT_EQ(middle.EntityManager(), nullptr);
  // Works only if the index of Last was corrected; with the old value 2 the removal would reach
  // past the end of a list of two.
  EXPECT_TRUE(world_->RemoveEntity(last));
  EXPECT_THAT(world_->Entities(), ElementsAre(&first));
}

TEST_F(DefaultEntityManagerTest, AStepRunsLevelContactsFightsTreesUpdatesThenDestruction) {
  world_->SetLevelManager(std::make_shared<RecordingLevelManager>(&journal_));
  // Added in this order but called in reverse: Tower, the last one added, hears of a contact
  // first.
  for (const char* name : {"Mining", "Soldier", "Damage", "Tower"}) {
    world_->AddListener(std::make_unique<NamedListener>(name, &journal_));
  }
  ScriptedFights& fights = AddFights();
  Sword& ally = Touching<Sword>("A", FactionType::Ally);
  Sword& enemy = Touching<Sword>("B", FactionType::Enemy);
  ally.GetObject().AddComponent<TreeTasks>(&journal_);
  ally.GetObject().AddComponent<stage::BehaviorTreeRunner>("behavior/Example");
  ally.GetObject().AddComponent<Components::HasBehavior>();
  enemy.GetObject().AddComponent<NoteTrigger>("trigger B", &journal_);
  // Only B notes its updates, so the journal has one update line although both units are updated.
  NoteUpdates(enemy);
  world_->AddEntity(ally);
  world_->AddEntity(enemy);
  // Strikes inside the fight phase. The level hears of the death at once, which puts "removeEnemy
  // Unknown" straight after "fight"; B was made without a type, hence Unknown.
  fights.blow = [&] { enemy.KillMe(); };

  Steps(1);

  // One line from the level, eight for the contact (four listeners, two directions) and six for
  // the rest make 15. It asserts because the lines below index into the journal.
  ASSERT_EQ(journal_.size(), 15U) << ::testing::PrintToString(journal_);
  EXPECT_EQ(journal_[0], "level");
  // Physics may report either side of the pair first, so the order is read from the journal:
  // "Tower A>B" gives "A>B", and the other direction must then be "B>A".
  const std::string first = journal_[1].substr(journal_[1].find(' ') + 1);
  const std::string second = first == "A>B" ? "B>A" : "A>B";
  EXPECT_THAT(Journal(journal_.begin() + 1, journal_.begin() + 9),
              ElementsAre("Tower " + first, "Damage " + first, "Soldier " + first, "Mining " + first,
                          "Tower " + second, "Damage " + second, "Soldier " + second, "Mining " + second));
  EXPECT_THAT(Journal(journal_.begin() + 9, journal_.end()),
              ElementsAre("prepare", "fight", "removeEnemy Unknown", "behavior", "update B (dead)", "trigger B"))
      << "killed in the fight, still listed while the trees and updates of the step run";
  EXPECT_THAT(world_->Entities(), ElementsAre(&ally));
  EXPECT_EQ(world_->FindEntities<Soldier>().Size(), 1U);
  EXPECT_EQ(world_->FindComponents<Components::Updater>().Size(), 1U);
  EXPECT_TRUE(enemy.GetObject().DestroyRequested());
}

TEST_F(DefaultEntityManagerTest, AKillDuringTheDestructionPassWaitsForTheNextStep) {
  Sword& first = Make<Sword>("First");
  Sword& second = Make<Sword>("Second");
  // The kill happens while the pass is already under way. Second is dead at once but stays listed,
  // with its trigger silent, until the pass of the following step.
  first.GetObject().AddComponent<NoteTrigger>("first falls", &journal_).then = [&] { second.KillMe(); };
  second.GetObject().AddComponent<NoteTrigger>("second falls", &journal_);
  world_->AddEntity(first);
  world_->AddEntity(second);
  first.KillMe();

  Steps(1);
  EXPECT_THAT(journal_, ElementsAre("first falls"));
  EXPECT_THAT(world_->Entities(), ElementsAre(&second));
  EXPECT_FALSE(second.IsAlive());
  Steps(1);
  EXPECT_THAT(journal_, ElementsAre("first falls", "second falls"));
  EXPECT_TRUE(world_->Entities().empty());
}

TEST_F(DefaultEntityManagerTest, DeathsOfSoldiersAndMinersLeaveTheirFormationAndCounts) {
  world_->SetLevelManager(std::make_shared<RecordingLevelManager>(&journal_));
  world_->SetPositionManager(std::make_shared<RecordingFormation>("ally formation", &journal_));
  world_->SetEnemyPositionManager(std::make_shared<RecordingFormation>("enemy formation", &journal_));
  Sword& sword = Make<Sword>("Sword", FactionType::Enemy, Entities::EntityType::Sword);
  Miner& miner = Make<Miner>("Miner", FactionType::Ally, Entities::EntityType::Miner);
  auto& base = Make<Entities::Base>("Base", FactionType::Ally);
  // The element type is spelled out because pointers to three different classes would not deduce a
  // common one.
  for (Entities::Entity* entity : std::initializer_list<Entities::Entity*>{&sword, &miner, &base}) {
    world_->AddEntity(*entity);
    // No step is run: the formation and then the level are told inside KillMe itself. The base
    // adds no line, as it is neither soldier nor miner.
    entity->KillMe();
  }
  EXPECT_THAT(journal_, ElementsAre("enemy formation Sword", "removeEnemy Sword", "ally formation Miner",
                                    "removeAlly Miner"));
}

TEST_F(DefaultEntityManagerTest, PooledEntitiesComeBackAsTheSameObjectWithNothingOfTheirLastUse) {
  stage::Templates::Register("Test/Arrow", [](stage::Object& root) {
    root.AddComponent<Sword>();
    root.AddComponent<Components::Poolable>("arrow");
    root.AddComponent<Components::Updater>();
    // Gravity 0 is the template's own value, the one a reused arrow must show again after its last
    // use set it to 3.
    root.AddComponent<stage::Rigidbody2D>(stage::BodyType::Dynamic).SetGravityScale(0.0F);
  });
  // Refers to the component on the template object itself, so it is used only while the template
  // is registered.
  const auto& prefab = *stage::Templates::Load("Test/Arrow")->GetComponent<Sword>();
  Sword& arrow = world_->PoolManager().Instantiate(prefab);
  EXPECT_TRUE(arrow.GetObject().GetComponent<Components::Poolable>()->InstantiatedFromPool());
  world_->AddEntity(arrow);
  auto& body = *arrow.GetObject().GetComponent<stage::Rigidbody2D>();
  body.SetGravityScale(3.0F);
  // Left running on purpose: half a second later it would have moved the arrow if the return to
  // the pool had not ended it.
  stage::TweenLocalMoveX(arrow.GetTransform(), 50.0F, 1.0);
  arrow.KillMe();
  // KillMe alone does not give the arrow back; the destruction pass of this step does.
  Steps(1);
  EXPECT_FALSE(arrow.GetObject().ActiveSelf()) << "back in its pool";
  EXPECT_FALSE(arrow.GetObject().DestroyRequested());
  Frame(0.5);
  EXPECT_EQ(arrow.GetTransform().LocalPosition().x, 0.0F) << "the tween of its last use is gone";

  Sword& again = world_->PoolManager().Instantiate(prefab);
  // Same address, so the references to the arrow and to its body taken earlier are still good.
  EXPECT_EQ(&again, &arrow);
  EXPECT_TRUE(again.GetObject().ActiveSelf());
  EXPECT_TRUE(again.IsAlive());
  EXPECT_FLOAT_EQ(body.GravityScale(), 0.0F);
  EXPECT_TRUE(world_->AddEntity(again));
  // Still 1 after two requests: the second was met from the pool without building another copy.
  EXPECT_EQ(world_->Pools().Pool("arrow")->Capacity(), 1U);

  // A copy of the same template that the pool did not make is destroyed, not pooled.
  Sword& stray = stage::Object::Instantiate(prefab);
  world_->AddEntity(stray);
  stray.KillMe();
  Steps(1);
  // The stray carries Poolable too, so having the component is not enough; what counts is whether
  // the pool made the object.
  EXPECT_TRUE(stray.GetObject().DestroyRequested());

  // A pool of its own from the path, filled ahead of the first shot.
  auto reserved = Utils::ComponentPool::FromPath("Test/Arrow");
  // FromPath gives null for a path with no template, as the check on Test/None shows, and the next
  // line dereferences the result.
  ASSERT_NE(reserved, nullptr);
  reserved->Reserve(3);
  EXPECT_EQ(reserved->Capacity(), 3U);
  Entities::Entity& first = reserved->Instantiate();
  reserved->Destroy(first);
  // Returning the same object twice must neither push the active count below 0 nor hand the object
  // out to two users later.
  reserved->Destroy(first);
  EXPECT_EQ(reserved->ActiveCount(), 0U) << "a second return changes nothing";
  EXPECT_EQ(Utils::ComponentPool::FromPath("Test/None"), nullptr);
  stage::Templates::Unregister("Test/Arrow");
}

// The exception is held back until the step is over and then leaves Steps. The journal proves that
// the updates ran, and the missing Fallen proves that the destruction pass did.
TEST_F(DefaultEntityManagerTest, AThrowingListenerLeavesTheRestOfTheStepToRun) {
  class Throws final : public Collision::ICollisionListener {
   public:
    void OnCollisionEntered(Entities::Entity&, Entities::Entity&, stage::Vector2, Manager::IEntityManager&) override {
      throw std::runtime_error("listener fault");
    }
    void OnCollisionExited(Entities::Entity&, Entities::Entity&, Manager::IEntityManager&) override {}
  };
  world_->AddListener(std::make_unique<Throws>());
  Sword& a = Touching<Sword>("A", FactionType::Ally);
  Sword& b = Touching<Sword>("B", FactionType::Enemy);
  Sword& fallen = Make<Sword>("Fallen");
  NoteUpdates(a);
  for (Sword* sword : {&a, &b, &fallen}) world_->AddEntity(*sword);
  fallen.KillMe();

  EXPECT_THROW(Steps(1), std::runtime_error);
  EXPECT_THAT(journal_, ElementsAre("update A")) << "updates and destruction still ran";
  EXPECT_THAT(world_->Entities(), ElementsAre(&a, &b));
}

TEST_F(DefaultEntityManagerTest, EntitiesLetGoOfAWorldThatEndsAndAWorldForgetsDestroyedEntities) {
  Sword& kept = Make<Sword>("Kept");
  Sword& lost = Make<Sword>("Lost");
  world_->AddEntity(kept);
  world_->AddEntity(lost);
  lost.KillMe();
  lost.GetObject().Destroy();
  // A frame rather than a world step, so it is the object's own destruction that takes it off the
  // list, not the destruction pass.
  Frame(0.1);
  EXPECT_THAT(world_->Entities(), ElementsAre(&kept)) << "a scene that unloads takes its entities out";
  EXPECT_TRUE(world_->FindEntities<Sword>().Size() == 1U);
  // A pointer to the lost unit left in any list would be followed here.
  Steps(1);

  // The world goes first while its unit lives on, so it has to clear the unit's pointer back to
  // it; KillMe would otherwise call into a world that is gone.
  world_.reset();
  EXPECT_EQ(kept.EntityManager(), nullptr);
  EXPECT_TRUE(kept.KillMe()) << "without a world it still dies; nothing is left to destroy it";
}

}  // namespace
}  // namespace Engine::testing
