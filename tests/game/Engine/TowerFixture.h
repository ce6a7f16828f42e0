// A small battlefield for archer-tower garrisons: both sides' order and target managers, the
// fight managers, a tower slot for each side (x 2 for the Ally, -2 for the Enemy: each in front
// of a garrison standing at 0), the damage and tower contact listeners, the bases at
// x -20 and 20, a level view stand-in that switches the side's towers off when a garrison calls
// for it, and an arrow template that flies on a real body and hurts on contact.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Behavior/CommonBehavior.h"
#include "Engine/Collision/DamageListener.h"
#include "Engine/Collision/TowerListener.h"
#include "Engine/Components/ArrowMove.h"
#include "Engine/Components/CollisionDetector.h"
#include "Engine/Components/HasBehavior.h"
#include "Engine/Components/InstantDamageDealer.h"
#include "Engine/Components/Poolable.h"
#include "Engine/Components/RangeDamageDealer.h"
#include "Engine/Components/Shootable.h"
#include "Engine/Components/SkeletonAnimation.h"
#include "Engine/Components/Towering.h"
#include "Engine/Entities/Arrow.h"
#include "Engine/Entities/ArcherTower.h"
#include "Engine/Manager/DefaultFactionManager.h"
#include "Engine/Manager/DefaultFightManager.h"
#include "Engine/Manager/TowerPositionManager.h"
#include "Varnhold/Manager/Battle/DefaultControlManager.h"
#include "game/Engine/UnitFixture.h"
#include "stage/anim/SkeletonAnimation.h"
#include "stage/anim/SkeletonData.h"
#include "stage/base/Random.h"
#include "stage/behavior/BehaviorScript.h"
#include "stage/behavior/BehaviorTree.h"
#include "stage/behavior/BehaviorTreeRunner.h"
#include "stage/behavior/TreeTaskRegistry.h"
#include "stage/core/Templates.h"
#include "stage/physics/BoxCollider2D.h"
#include "stage/physics/Rigidbody2D.h"

namespace Engine::testing {

struct TowerDef {
  Entities::FactionType side = Entities::FactionType::Ally;
  stage::Vector3 position{};
  float range = 6.0F;
  // Seconds between shots.
  float cooldownSeconds = 1.0F;
  // With the garrison's behaviour tree, ticked by the world.
  bool withTree = false;
  // With a skeleton that has the garrison's animations (played by hand through Skeleton()).
  bool withSkeleton = false;
};

class TowerTest : public UnitTest {
 protected:
  static constexpr float kSlotX = 2.0F;
  // +1 for the Ally, -1 for the Enemy: the direction of the side's enemy.
  [[nodiscard]] static float Ahead(Entities::FactionType side) {
    return side == Entities::FactionType::Enemy ? -1.0F : 1.0F;
  }

  static constexpr const char* kGarrisonSkeleton = R"({
    "bones": [{"name": "root"}],
    "animations": {"Idle2": {"duration": 1}, "Run": {"duration": 1}, "Shot": {"duration": 0.5},
                   "Aim2": {"duration": 0.5}}
  })";

  TowerTest() {
    // Walking speeds are drawn at random.
    stage::Random::Shared().Seed(7);
    leftBase_->GetTransform().SetLocalPosition({-20.0F, 0.0F, 0.0F});
    rightBase_->GetTransform().SetLocalPosition({20.0F, 0.0F, 0.0F});
    world_->SetLevelManager(std::make_shared<NullLevelManager>());
    world_->SetControlManager(allyControl_);
    world_->SetEnemyControlManager(enemyControl_);
    world_->SetAllyManager(std::make_shared<Manager::DefaultFactionManager>(*world_, Entities::FactionType::Ally));
    world_->SetEnemyManager(std::make_shared<Manager::DefaultFactionManager>(*world_, Entities::FactionType::Enemy));
    world_->SetFightManager(std::make_shared<Manager::DefaultFightManager>(Components::SoldierState::Fight));
    world_->SetPrepairManager(std::make_shared<Manager::DefaultFightManager>(Components::SoldierState::Prepair));
    world_->SetTowerPositionManager(std::make_shared<Manager::TowerPositionManager>(stage::Vector3{kSlotX, 0.0F, 0.0F}));
    world_->SetEnemyTowerPositionManager(
        std::make_shared<Manager::TowerPositionManager>(stage::Vector3{-kSlotX, 0.0F, 0.0F}));
    world_->AddListener(std::make_unique<Collision::DamageListener>());
    world_->AddListener(std::make_unique<Collision::TowerListener>());
    Manager::TowerCallback callback;
    callback.DeactiveArcherTower = [this](Entities::FactionType side) {
      deactivated_.push_back(side);
      for (const stage::Handle<Entities::ArcherTower>& tower : towers_) {
        if (tower) tower->SetIsWait(true);
      }
    };
    world_->SetLevelCallback(std::move(callback));
    stage::Templates::Register(Components::Towering::kArrowTemplate, [](stage::Object& root) {
      root.AddComponent<Entities::Arrow>();
      root.AddComponent<Components::Poolable>("arrow");
      root.AddComponent<Components::Updater>();
      root.AddComponent<Components::FactionComponent>();
      root.AddComponent<Components::Shootable>();
      root.AddComponent<Components::InstantDamageDealer>();
      root.AddComponent<stage::Rigidbody2D>(stage::BodyType::Dynamic);
      root.AddComponent<stage::BoxCollider2D>(b2Vec2{0.3F, 0.3F}, true);
      root.AddComponent<Components::CollisionDetector>();
      root.AddComponent<Components::ArrowMove>();
    });
  }
  ~TowerTest() override { stage::Templates::Unregister(Components::Towering::kArrowTemplate); }

  // A garrison manned and registered, its slot given by the side's tower formation.
  Components::Towering& MakeTower(const TowerDef& def) {
    Entities::ArcherTower& tower = Make<Entities::ArcherTower>("Tower", def.side, Entities::EntityType::ArcherTower);
    stage::Object& object = tower.GetObject();
    object.GetTransform().SetLocalPosition(def.position);
    WithBody(object);
    // The child that turns to face left or right.
    object.AddComponent<Components::HasBody>().SetBody(&object.AddChild("Body"));
    object.AddComponent<Components::Move>().SetSpeed(1.0F);
    auto& shootable = object.AddComponent<Components::Shootable>();
    shootable.Speed = def.cooldownSeconds;
    shootable.Amount = {10.0F, 10.0F};
    object.AddComponent<Components::RangeDamageDealer>().SetRange(def.range);
    if (def.withSkeleton) {
      object.AddComponent<stage::SkeletonAnimation>().SetSkeletonData(
          stage::SkeletonData::Parse(std::string_view(kGarrisonSkeleton), "garrison").Value());
      object.AddComponent<Components::SkeletonAnimation>();
    }
    auto& towering = object.AddComponent<Components::Towering>();
    if (def.withTree) {
      object.AddComponent<stage::BehaviorTreeRunner>("behavior/ArcherTower");
      object.AddComponent<Components::HasBehavior>();
      object.AddComponent<Behavior::CommonBehavior>();
    }
    tower.SetIsWait(false);
    world_->AddEntity(tower);
    Manager::IPositionManager* slots = def.side == Entities::FactionType::Enemy ? world_->EnemyTowerPositionManager()
                                                                                 : world_->TowerPositionManager();
    slots->AddNewSoldier(tower);
    towers_.emplace_back(&tower);
    return towering;
  }

  // A sword of the side that arrows can touch, walking towards its enemy when asked.
  Unit MakeTarget(Entities::FactionType side, stage::Vector3 position) {
    Unit unit = MakeUnit({"Target", side, Entities::EntityType::Sword, Components::ReceiverType::Soldier, 100.0F,
                          position, std::nullopt, true},
                         false);
    WithBody(unit.entity->GetObject());
    unit.entity->GetObject().GetComponent<Components::Move>()->SetSpeed(1.0F);
    world_->AddEntity(*unit.entity);
    return unit;
  }

  static void WithBody(stage::Object& object) {
    object.AddComponent<stage::Rigidbody2D>(stage::BodyType::Kinematic);
    object.AddComponent<stage::BoxCollider2D>(b2Vec2{1.0F, 1.0F}, true);
    object.AddComponent<Components::CollisionDetector>();
  }

  [[nodiscard]] std::vector<Entities::Arrow*> Arrows() const {
    std::vector<Entities::Arrow*> arrows;
    for (Entities::Arrow* arrow : world_->FindEntities<Entities::Arrow>()) arrows.push_back(arrow);
    return arrows;
  }

  // A tree of the one task over the garrison's tasks, to drive that task as its tree would.
  static std::unique_ptr<stage::BehaviorTree> TaskTree(Components::Towering& towering, const std::string& task) {
    stage::TreeTaskRegistry registry;
    towering.RegisterTasks(registry);
    auto script = stage::BehaviorScript::Parse(R"({"trees": {"Root": {"task": ")" + task + R"("}}})", task);
    auto tree = stage::BehaviorTree::Create(script.Value(), registry);
    return std::move(tree.Value());
  }

  void Order(Manager::ControlCommand command, Entities::FactionType side = Entities::FactionType::Ally) {
    (side == Entities::FactionType::Enemy ? enemyControl_ : allyControl_)->SetCommand(command);
  }

  std::shared_ptr<Varnhold::Manager::DefaultControlManager> allyControl_ =
      std::make_shared<Varnhold::Manager::DefaultControlManager>();
  std::shared_ptr<Varnhold::Manager::DefaultControlManager> enemyControl_ =
      std::make_shared<Varnhold::Manager::DefaultControlManager>();
  std::vector<stage::Handle<Entities::ArcherTower>> towers_;
  std::vector<Entities::FactionType> deactivated_;
};

}  // namespace Engine::testing
