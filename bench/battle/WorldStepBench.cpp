// The cost of one battle world step by unit count: registered units with an updater, a walking
// mover, a kinematic body with a trigger collider and a contact detector, two armies crossing one
// lane, with the battle's activities and a contact listener, at the fixed step of 1/60 s.
#include <benchmark/benchmark.h>

#include <memory>

#include "Engine/Activity/BehaviorActivity.h"
#include "Engine/Activity/DestructionActivity.h"
#include "Engine/Activity/FightingActivity.h"
#include "Engine/Activity/UpdateActivity.h"
#include "Engine/Collision/ICollisionListener.h"
#include "Engine/Components/CollisionDetector.h"
#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/Move.h"
#include "Engine/Components/Updater.h"
#include "Engine/Entities/Entity.h"
#include "Engine/Manager/DefaultEntityManager.h"
#include "stage/base/Clock.h"
#include "stage/base/Log.h"
#include "stage/base/Random.h"
#include "stage/core/Engine.h"
#include "stage/core/Object.h"
#include "stage/physics/BoxCollider2D.h"
#include "stage/physics/PhysicsWorld2D.h"
#include "stage/physics/Rigidbody2D.h"

namespace Engine {
namespace {

// The float nearest to 1/60. BehaviorActivity and world.Step both take this constant, so the trees
// and the world advance by the same amount.
constexpr float kStep = 0.016666668F;
constexpr float kLaneLength = 24.0F;

class Walker final : public Entities::EntityOf<Walker> {
 public:
  static constexpr const char* kTypeName = "Walker";
};

class CountingListener final : public Collision::ICollisionListener {
 public:
  // The arguments stay unnamed because only the number of calls matters here.
  void OnCollisionEntered(Entities::Entity&, Entities::Entity&, stage::Vector2, Manager::IEntityManager&) override {
    ++contacts;
  }
  void OnCollisionExited(Entities::Entity&, Entities::Entity&, Manager::IEntityManager&) override { ++contacts; }
  long contacts = 0;
};

void BM_WorldStep(benchmark::State& state) {
  // These guards come before the engine and the world, so they are destroyed after them and stay
  // in force through teardown.
  const stage::ScopedVirtualClock clock;
  stage::ScopedLogCapture quiet;
  stage::ScopedRandom random(42);
  stage::Engine engine;
  auto& physics = stage::Object::Create("Physics").AddComponent<stage::PhysicsWorld2D>();
  Manager::EntityManagerDef def;
  def.physics = &physics;
  Manager::DefaultEntityManager world(def);
  world.AddActivity(std::make_unique<Activity::DestructionActivity>(world));
  world.AddActivity(std::make_unique<Activity::UpdateActivity>(world));
  world.AddActivity(std::make_unique<Activity::BehaviorActivity>(world, kStep));
  world.AddActivity(std::make_unique<Activity::FightingActivity>(world));
  auto listener = std::make_unique<CountingListener>();
  // The reference is taken before the move. Moving a unique_ptr hands over ownership but leaves
  // the object at its address, so the count can still be read after the loop.
  CountingListener& heard = *listener;
  world.AddListener(std::move(listener));

  const auto units = static_cast<int>(state.range(0));
  std::vector<Components::Move*> movers;
  for (int i = 0; i < units; ++i) {
    stage::Object& object = stage::Object::Create("Unit");
    // The seed of 42 makes this layout repeat from run to run: x falls within the 24-long lane and
    // y within a band 4 high.
    object.GetTransform().SetLocalPosition(
        {stage::Random::Shared().Range(0.0F, kLaneLength), stage::Random::Shared().Range(0.0F, 4.0F), 0.0F});
    Walker& walker = object.AddComponent<Walker>();
    object.AddComponent<Components::Updater>();
    object.AddComponent<Components::FactionComponent>().SetFaction(i % 2 == 0 ? Entities::FactionType::Ally
                                                                                : Entities::FactionType::Enemy);
    object.AddComponent<stage::Rigidbody2D>(stage::BodyType::Kinematic);
    object.AddComponent<stage::BoxCollider2D>(b2Vec2{0.8F, 1.6F}, true);
    object.AddComponent<Components::CollisionDetector>();
    auto& move = object.AddComponent<Components::Move>();
    move.SetSpeed(1.0F);
    // The unit is registered once its components are attached, so the world never receives a
    // half-built one.
    world.AddEntity(walker);
    movers.push_back(&move);
  }
  // A separate loop, so both armies are complete before the first order goes out.
  for (Components::Move* move : movers) move->MoveToEnemy();

  int steps = 0;
  for (auto _ : state) {
    world.Step(kStep);
    // Armies turn round at the lane ends, as units ordered back and forth do.
    if (++steps % 240 == 0) {
      for (Components::Move* move : movers) {
        // This runs at multiples of 240 steps, or 4 s of battle. Multiples of 480 send the units
        // forward and the others send them home: 240 home, 480 enemy, 720 home.
        if (steps % 480 == 0) {
          move->MoveToEnemy();
        } else {
          move->MoveBackHome();
        }
      }
    }
  }
  state.counters["units"] = static_cast<double>(units);
  // Entries and exits share one counter, so a pair that meets and parts adds two. The count and
  // the divisor both start afresh in each call of the function, which builds its own world.
  state.counters["contacts/step"] = benchmark::Counter(static_cast<double>(heard.contacts) / steps);
}
BENCHMARK(BM_WorldStep)->Arg(50)->Arg(200)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Engine

BENCHMARK_MAIN();
