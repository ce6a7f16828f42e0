// The small shared components: the behaviour host's fixed step, the base-area test, contact
// filtering of the detector.
#include <gmock/gmock.h>

#include <optional>

#include "Engine/Collision/ICollisionListener.h"
#include "Engine/Components/CollisionDetector.h"
#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/HasBehavior.h"
#include "Engine/Components/SkeletonAnimation.h"
#include "game/Engine/OnlineBattleFixture.h"
#include "game/Engine/WorldFixture.h"
#include "stage/behavior/BehaviorTreeRunner.h"
#include "stage/behavior/ITreeTaskProvider.h"
#include "stage/behavior/TreeTaskRegistry.h"
#include "stage/physics/BoxCollider2D.h"
#include "stage/physics/Rigidbody2D.h"

namespace Engine::testing {
namespace {

using Entities::FactionType;

// Supplies the tasks for the tree and counts its passes through the IsAlive condition. The other
// tasks do nothing.
class CountedTree final : public stage::ComponentOf<CountedTree>, public stage::ITreeTaskProvider {
 public:
  int ticks = 0;
  void RegisterTasks(stage::TreeTaskRegistry& registry) override {
    // Returning false reports a unit that is not alive, while the counter records that the tree
    // asked. The count is read as the number of tree ticks.
    registry.Add("IsAlive", [this] {
      ++ticks;
      return false;
    });
    for (const char* name : {"IsAttackCommand", "FindNearestEnemy"}) registry.Add(name, [] { return false; });
    registry.Add("WaitTime", [](float) {});
    registry.Add("PrepareToFight", [] {});
    registry.Add("Fight", [] {});
  }
};

class SmallComponentsTest : public WorldTest {};

TEST_F(SmallComponentsTest, TheTreeTicksOncePerWholeTimeStepAndKeepsTheRest) {
  stage::Object& unit = Make<Miner>("Unit").GetObject();
  auto& tree = unit.AddComponent<CountedTree>();
  unit.AddComponent<stage::BehaviorTreeRunner>("behavior/Example");
  auto& host = unit.AddComponent<Components::HasBehavior>();
  // The step is about 0.01667 s. The first call uses it up exactly; 0.01 is too little, and the
  // second 0.01 makes 0.02, which gives one tick and leaves about 0.00333. The last call adds
  // about 0.01327, which makes 0.0166, just short of another step.
  host.SetTimeStep(1.0F / 60.0F);
  host.Tick(1.0F / 60.0F);
  EXPECT_EQ(tree.ticks, 1);
  host.Tick(0.01F);
  EXPECT_EQ(tree.ticks, 1);
  host.Tick(0.01F);
  EXPECT_EQ(tree.ticks, 2);
  host.Tick(1.0F / 60.0F - 0.0034F);
  EXPECT_EQ(tree.ticks, 2) << "about 0.0033 s was kept, not enough with this for another tick";
}

// With the centre at 10 the border lies at 10 + 4 = 14. The ally's area ends just before it and
// the enemy's begins on it, so no point belongs to both. For the second player the picture is
// mirrored and the border is 10 - 4 = 6.
TEST_F(SmallComponentsTest, TheBaseAreaReachesFourUnitsPastTheCentre) {
  centre_->GetTransform().SetLocalPosition({10.0F, 0.0F, 0.0F});
  struct Case {
    FactionType side;
    float x;
    bool inArea;
    // 2: the second player of an online battle, whose own side is on the right.
    int player = 1;
  };
  const Case cases[] = {{FactionType::Ally, 13.9F, true},       {FactionType::Ally, 14.0F, false},
                        {FactionType::Enemy, 13.9F, false},     {FactionType::Enemy, 14.0F, true},
                        {FactionType::Ally, 6.1F, true, 2},     {FactionType::Ally, 6.0F, false, 2},
                        {FactionType::Enemy, 6.1F, false, 2},   {FactionType::Enemy, 6.0F, true, 2}};
  for (const Case& c : cases) {
    // The online battle lives for one pass of the loop, so a case for player 2 cannot change the
    // side seen by the cases after it.
    std::optional<OnlineBattle> online;
    if (c.player == 2) online.emplace(2);
    Sword& unit = Make<Sword>("Unit", c.side);
    unit.GetTransform().SetLocalPosition({c.x, 0.0F, 0.0F});
    world_->AddEntity(unit);
    EXPECT_EQ(unit.GetObject().GetComponent<Components::FactionComponent>()->IsInBaseArea(), c.inArea) << c.x;
  }
}

TEST_F(SmallComponentsTest, EnemyUnitsAndStatuesGetTheirSkins) {
  using Entities::EntityType;
  struct Case {
    EntityType type;
    const char* skin;
  };
  for (const Case& c : {Case{EntityType::Minion, "Enemy"}, Case{EntityType::Sword, "Enemy0"},
                        Case{EntityType::Statue, ""}}) {
    // The unit starts without a side and gets its animation component first, so SetFaction is a
    // real change and already finds something to dress. Minion gets a plain name, Sword one with a
    // level, and an enemy Statue none.
    Sword& unit = Make<Sword>("Unit", FactionType::Unknown, c.type);
    auto& skin = unit.GetObject().AddComponent<Components::SkeletonAnimation>();
    unit.GetObject().AddComponent<Components::FactionComponent>().SetFaction(FactionType::Enemy);
    EXPECT_EQ(skin.Skin(), c.skin) << Entities::EntityTypeNames().Name(c.type);
  }
  Sword& statue = Make<Sword>("Statue", FactionType::Ally, EntityType::Statue);
  auto& skin = statue.GetObject().AddComponent<Components::SkeletonAnimation>();
  auto& faction = *statue.GetObject().GetComponent<Components::FactionComponent>();
  // The levels jump up and down on one statue, so each call must replace the skin set before it.
  // Note that -1 gives the same skin as 8, not the lowest one, which belongs to 0.
  for (const auto& [level, name] : {std::pair{8, "statue5"}, std::pair{-1, "statue5"}, std::pair{3, "statue2"},
                                    std::pair{0, "statue1"}, std::pair{7, "statue4"}}) {
    faction.SetStatueSkinWithLevel(level);
    EXPECT_EQ(skin.Skin(), name) << level;
  }
}

// Counts the enters and keeps the last point. Exits are ignored, so moving a unit out of a contact
// does not disturb the count.
class Heard final : public Collision::ICollisionListener {
 public:
  int enters = 0;
  stage::Vector2 lastPoint;
  void OnCollisionEntered(Entities::Entity&, Entities::Entity&, stage::Vector2 point, Manager::IEntityManager&) override {
    ++enters;
    lastPoint = point;
  }
  void OnCollisionExited(Entities::Entity&, Entities::Entity&, Manager::IEntityManager&) override {}
};

TEST_F(SmallComponentsTest, TheDetectorPassesOnlyContactsBetweenLivingEntities) {
  auto heard = std::make_unique<Heard>();
  // The reference is taken before the listener is moved into the world. Moving the pointer leaves
  // the object where it is, so the counters can still be read while the world keeps the listener.
  Heard& log = *heard;
  world_->AddListener(std::move(heard));
  // Each unit gets a body, a trigger box and a detector, but is not added to the world here. The
  // caller decides that, which is how one of them stays unwired.
  const auto unitAt = [this](const std::string& name, float x, float y = 0.0F) -> Sword& {
    Sword& unit = Make<Sword>(name, FactionType::Ally);
    unit.GetTransform().SetLocalPosition({x, y, 0.0F});
    unit.GetObject().AddComponent<stage::Rigidbody2D>(stage::BodyType::Kinematic);
    unit.GetObject().AddComponent<stage::BoxCollider2D>(b2Vec2{1.0F, 1.0F}, true);
    unit.GetObject().AddComponent<Components::CollisionDetector>();
    return unit;
  };
  Sword& a = unitAt("A", 0.0F);
  Sword& dead = unitAt("Dead", 0.3F);
  // A collider that belongs to no entity, touching a unit and one whose detector is not wired.
  stage::Object& rock = stage::Object::Create("Rock");
  rock.GetTransform().SetLocalPosition({-10.0F, 0.0F, 0.0F});
  rock.AddComponent<stage::Rigidbody2D>(stage::BodyType::Static);
  rock.AddComponent<stage::BoxCollider2D>(b2Vec2{1.0F, 1.0F}, true);
  Sword& wired = unitAt("Wired", -10.0F, -0.7F);
  world_->AddEntity(wired);
  unitAt("Unwired", -10.0F, 0.7F);
  world_->AddEntity(a);
  world_->AddEntity(dead);
  // Killed before the first physics step, so the contact with A begins when one side is already
  // dead. Killing it after the step would test a different case.
  dead.KillMe();
  Steps(1);
  EXPECT_EQ(log.enters, 0) << "dead, unregistered or entity-less sides tell nothing";

  Sword& b = unitAt("B", 20.2F);
  // A is moved next to B before the next step, far from the earlier units, so the two meet as a
  // fresh contact between living, registered entities.
  a.GetTransform().SetLocalPosition({20.0F, 0.0F, 0.0F});
  world_->AddEntity(b);
  Steps(1);
  // One touch counts twice because both units carry a detector and each reports its own enter. The
  // tolerance of 0.25 covers either centre, 20.0 or 20.2, so the order of the two reports does not
  // matter.
  EXPECT_EQ(log.enters, 2);
  EXPECT_NEAR(log.lastPoint.x, 20.0F, 0.25F) << "a trigger enter reports the receiver's own centre";
}

}  // namespace
}  // namespace Engine::testing
