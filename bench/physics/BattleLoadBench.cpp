// The per-step cost of a lane battle's physics, behaviour trees and skeletons: units crowded in two
// armies walking through each other with trigger colliders, area markers at both ends, one tree
// and one animated skeleton per unit, all at the battle's fixed step of 1/60 s.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "stage/anim/AnimationState.h"
#include "stage/anim/Skeleton.h"
#include "stage/anim/SkeletonDataCache.h"
#include "stage/base/Random.h"
#include "stage/behavior/BehaviorTree.h"
#include "stage/physics/PhysicsScene.h"

namespace stage {
namespace {

constexpr float kStep = 1.0F / 60.0F;
constexpr float kLaneLength = 24.0F;

// The contact handlers hold the address of contacts, so an Army must not move once filled;
// MakeArmy therefore builds it on the heap. The bodies are declared after the scene and so are
// destroyed before it.
struct Army {
  PhysicsScene scene;
  std::vector<std::unique_ptr<Body>> bodies;
  int contacts = 0;
};

// Half the units walk right, half left, inside a lane 24 x 4: every unit overlaps several others.
std::unique_ptr<Army> MakeArmy(int units) {
  auto army = std::make_unique<Army>();
  // A local generator, independent of the shared one. BM_PlainBox2DStep uses the same seed and
  // draws x and then y in the same order, so both crowds start from the same positions.
  Random random(42);
  for (int i = 0; i < units; ++i) {
    BodyDef def;
    def.type = BodyType::Kinematic;
    def.pose.position = {random.Range(0.0F, kLaneLength), random.Range(0.0F, 4.0F)};
    // Even indices walk right and odd ones left, so the two directions differ by at most one unit.
    def.velocity = {i % 2 == 0 ? 1.5F : -1.5F, 0.0F};
    auto body = army->scene.CreateBody(def);
    body->AddCollider(ColliderDef::Box({0.8F, 1.6F}, true));
    body->SetContactHandler([counter = &army->contacts](const ContactEvent&) { ++*counter; });
    army->bodies.push_back(std::move(body));
  }
  // The markers stand one unit outside the lane, at x = -1 and x = 25, and halfway up its height
  // of 4. They join the same vector as the walkers, so loops over it must tell them apart.
  for (const float x : {-1.0F, kLaneLength + 1.0F}) {
    BodyDef marker;
    marker.type = BodyType::Static;
    marker.pose.position = {x, 2.0F};
    auto body = army->scene.CreateBody(marker);
    body->AddCollider(ColliderDef::Box({2.0F, 6.0F}, true));
    army->bodies.push_back(std::move(body));
  }
  return army;
}

// Walkers turn round at the lane ends, as units ordered back and forth do.
void TurnAtLaneEnds(Army& army) {
  for (const auto& body : army.bodies) {
    // The static end markers are in this vector too and must stay where they are.
    if (body->Type() != BodyType::Kinematic) continue;
    const float x = body->Pose().position.x;
    const b2Vec2 velocity = body->Velocity();
    // Both position and direction are tested, so a unit that has turned but is still outside keeps
    // heading back. At x = 25.5 with speed 1.5 it turns once, then needs about 60 steps of 0.025
    // to re-enter; a test on position alone would flip it at each step.
    if ((x > kLaneLength && velocity.x > 0.0F) || (x < 0.0F && velocity.x < 0.0F)) body->SetVelocity(-velocity);
  }
}

void BM_PhysicsStep(benchmark::State& state) {
  auto army = MakeArmy(static_cast<int>(state.range(0)));
  // One second of warm-up keeps the first burst of contacts, when the overlapping crowd is
  // created, out of the timing. The units do not turn here, so some can end up as far as 1.5
  // outside the lane.
  for (int i = 0; i < 60; ++i) army->scene.Simulate(kStep);
  // Contacts from the warm-up are dropped, because the average below divides by the timed
  // iterations alone.
  army->contacts = 0;
  for (auto _ : state) {
    TurnAtLaneEnds(*army);
    army->scene.Simulate(kStep);
  }
  state.counters["contacts/step"] =
      benchmark::Counter(static_cast<double>(army->contacts), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PhysicsStep)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond);

// The same crowd in plain Box2D (dynamic sensor bodies without gravity), as a yardstick.
void BM_PlainBox2DStep(benchmark::State& state) {
  b2World world({0.0F, -10.0F});
  Random random(42);
  for (int i = 0; i < state.range(0); ++i) {
    b2BodyDef def;
    // Box2D creates contacts only for pairs with at least one dynamic body, so kinematic walkers
    // would never meet each other here. With no gravity and sensor fixtures, the dynamic bodies
    // still keep their course.
    def.type = b2_dynamicBody;
    def.gravityScale = 0.0F;
    def.position = {random.Range(0.0F, kLaneLength), random.Range(0.0F, 4.0F)};
    def.linearVelocity = {i % 2 == 0 ? 1.5F : -1.5F, 0.0F};
    b2PolygonShape box;
    // SetAsBox takes half extents, so this box is 0.8 wide and 1.6 high.
    box.SetAsBox(0.4F, 0.8F);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.isSensor = true;
    // CreateFixture clones the shape, so the local box may go out of scope. The world owns the
    // body and frees it at the end.
    world.CreateBody(&def)->CreateFixture(&fixture);
  }
  for (auto _ : state) {
    for (b2Body* body = world.GetBodyList(); body != nullptr; body = body->GetNext()) {
      const float x = body->GetPosition().x;
      const b2Vec2 velocity = body->GetLinearVelocity();
      if ((x > kLaneLength && velocity.x > 0.0F) || (x < 0.0F && velocity.x < 0.0F)) body->SetLinearVelocity(-velocity);
    }
    // 8 velocity and 3 position iterations.
    world.Step(kStep, 8, 3);
  }
}
BENCHMARK(BM_PlainBox2DStep)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond);

// A soldier-shaped tree: guards on the army order, a fight cycle with a long-running approach
// that a callback completes, and timed waits.
constexpr const char* kSoldierLikeScript = R"({"trees": {
  "Root": {"sequence": [
    {"task": "IsAlive"},
    {"selector": [
      {"while": [{"task": "IsRetreatCommand"}, {"sequence": [{"task": "Retreat"}, {"task": "WaitTime", "args": [1]}]}]},
      {"while": [{"task": "IsAttackCommand"}, {"tree": "Fight"}]},
      {"sequence": [{"task": "MoveToDefensePosition"}, {"task": "WaitTime", "args": [0.5, 1]}]}
    ]}
  ]},
  "Fight": {"selector": [
    {"sequence": [{"task": "FindNearestEnemy"}, {"task": "PrepareToFight"}, {"task": "Fight"}]},
    {"task": "WaitTime", "args": [0.25]}
  ]}
}})";

struct Unit {
  // Selects a branch of the tree: 0 retreats, 2 attacks, and 1 passes neither guard, so the
  // selector falls through to the defence sequence.
  int command = 0;
  int tick = 0;
  // Filled by the PrepareToFight task and completed from outside the tree by TickCrowd.
  TreeTaskHandle approach;
  float elapsed = 0.0F;
};

// The tasks capture the unit by reference, so it must keep its address and outlive the tree built
// from this registry.
TreeTaskRegistry MakeRegistry(Unit& unit) {
  TreeTaskRegistry registry;
  registry.Add("IsAlive", [] { return true; });
  registry.Add("IsRetreatCommand", [&unit] { return unit.command == 0; });
  registry.Add("IsAttackCommand", [&unit] { return unit.command == 2; });
  registry.Add("Retreat", [] {});
  registry.Add("MoveToDefensePosition", [] {});
  // Fails on each tick divisible by 3, which sends the Fight selector to its 0.25 s wait instead.
  registry.Add("FindNearestEnemy", [&unit] { return unit.tick % 3 != 0; });
  registry.Add("PrepareToFight", [&unit](TreeTask& task) {
    // The handle is taken once, at the start. The task never completes itself, so it stays running
    // until Succeed is called on the handle.
    if (task.IsStarting()) unit.approach = task.Handle();
  });
  registry.Add("Fight", [] {});
  const auto wait = [](TreeTask& task, float seconds) {
    // The time lives in the task's own data and is reset at each start, so a wait can be reused.
    // It counts fixed steps and reads no clock: 0.25 s is about 15 ticks, the starting tick
    // included.
    float& elapsed = task.Data<float>();
    if (task.IsStarting()) elapsed = 0.0F;
    elapsed += kStep;
    if (seconds <= elapsed) task.Succeed();
  };
  registry.Add("WaitTime", wait);
  // Registered under the same name with two numbers, for script entries such as [0.5, 1]. It draws
  // from the shared generator, which is why the benchmarks that tick trees seed it first.
  registry.Add("WaitTime",
               [wait](TreeTask& task, float low, float high) { wait(task, Random::Shared().Range(low, high)); });
  return registry;
}

// Trees refer to units, so the units are declared first and destroyed last. Holding them by
// pointer keeps their addresses fixed while the vector grows.
struct Crowd {
  std::vector<std::unique_ptr<Unit>> units;
  std::vector<std::unique_ptr<BehaviorTree>> trees;
};

std::unique_ptr<Crowd> MakeCrowd(int count) {
  // Parsed once and used for the whole crowd, so the trees differ only in their registries.
  auto script = BehaviorScript::Parse(kSoldierLikeScript, "bench").Value();
  auto crowd = std::make_unique<Crowd>();
  for (int i = 0; i < count; ++i) {
    auto& unit = *crowd->units.emplace_back(std::make_unique<Unit>());
    unit.command = i % 3;
    crowd->trees.push_back(BehaviorTree::Create(script, MakeRegistry(unit)).Value());
  }
  return crowd;
}

// One battle step of the trees: orders change now and then, approaches end from "arrival".
void TickCrowd(Crowd& crowd, int step) {
  for (std::size_t i = 0; i < crowd.trees.size(); ++i) {
    Unit& unit = *crowd.units[i];
    unit.tick = step;
    // The index shifts the moment of change, so orders do not all change in one step: unit 0
    // changes at step 240, unit 1 at 239. Each unit moves to its next order every 240 steps.
    if ((step + static_cast<int>(i)) % 240 == 0) unit.command = (unit.command + 1) % 3;
    // Called before the tick, so the tree can move on in this same step. It is called whether or
    // not an approach is running at the time.
    if ((step + static_cast<int>(i)) % 20 == 0) unit.approach.Succeed();
    crowd.trees[i]->Tick();
  }
}

void BM_TreesTick(benchmark::State& state) {
  const ScopedRandom seeded(7);
  auto crowd = MakeCrowd(static_cast<int>(state.range(0)));
  int step = 0;
  for (auto _ : state) TickCrowd(*crowd, ++step);
}
BENCHMARK(BM_TreesTick)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond);

void BM_PhysicsAndTrees(benchmark::State& state) {
  const ScopedRandom seeded(7);
  // MakeArmy has its own seed, so this crowd is laid out as in BM_PhysicsStep. There is no warm-up
  // here, and the first contacts are part of the timing.
  auto army = MakeArmy(static_cast<int>(state.range(0)));
  auto crowd = MakeCrowd(static_cast<int>(state.range(0)));
  int step = 0;
  for (auto _ : state) {
    TurnAtLaneEnds(*army);
    army->scene.Simulate(kStep);
    TickCrowd(*crowd, ++step);
  }
}
BENCHMARK(BM_PhysicsAndTrees)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond);

// One skeleton per unit, each walking, as the placeholder unit kinds do in a battle.
struct Poses {
  std::vector<std::unique_ptr<Skeleton>> skeletons;
  std::vector<std::unique_ptr<AnimationState>> states;
};

// Returns null as soon as one skeleton fails to load, and callers then skip the benchmark.
// Skeletons and states are matched by index, each pair built from the same data.
std::unique_ptr<Poses> MakePoses(int count) {
  auto poses = std::make_unique<Poses>();
  const char* kinds[] = {"Skeletons/Sword", "Skeletons/Archer", "Skeletons/Miner", "Skeletons/Spear"};
  for (int i = 0; i < count; ++i) {
    auto data = SkeletonDataCache::Load(kinds[i % 4]);
    if (!data) return nullptr;
    poses->skeletons.push_back(std::make_unique<Skeleton>(data.Value()));
    auto& state = *poses->states.emplace_back(std::make_unique<AnimationState>(data.Value()));
    state.SetAnimation("Walk", true);
    state.Update(kStep * static_cast<float>(i));  // out of step with each other, as in a battle
  }
  return poses;
}

void StepPoses(Poses& poses) {
  for (std::size_t i = 0; i < poses.states.size(); ++i) {
    // The order matters: time advances first, then the animation is applied to the skeleton, and
    // only then are the world transforms worked out from the new pose.
    poses.states[i]->Update(kStep);
    poses.states[i]->Apply(*poses.skeletons[i]);
    poses.skeletons[i]->UpdateWorldTransform();
  }
}

void BM_SkeletonsStep(benchmark::State& state) {
  auto poses = MakePoses(static_cast<int>(state.range(0)));
  if (!poses) {
    state.SkipWithError("placeholder skeletons not generated");
    return;
  }
  for (auto _ : state) StepPoses(*poses);
}
BENCHMARK(BM_SkeletonsStep)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond);

void BM_BattleStep(benchmark::State& state) {
  const ScopedRandom seeded(7);
  auto army = MakeArmy(static_cast<int>(state.range(0)));
  auto crowd = MakeCrowd(static_cast<int>(state.range(0)));
  auto poses = MakePoses(static_cast<int>(state.range(0)));
  if (!poses) {
    state.SkipWithError("placeholder skeletons not generated");
    return;
  }
  int step = 0;
  for (auto _ : state) {
    // The same calls as in the separate benchmarks, in one iteration, so the result can be set
    // against the sum of theirs.
    TurnAtLaneEnds(*army);
    army->scene.Simulate(kStep);
    TickCrowd(*crowd, ++step);
    StepPoses(*poses);
  }
}
BENCHMARK(BM_BattleStep)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace stage

BENCHMARK_MAIN();
