// Miners built like the game's template (health, receiver, mover, skeleton, melee dealer and
// weapon, shared tasks, mining) in the tiny battle of WorldTest, with the battle's managers that
// mining reaches: orders, gold, mines, targets and fights. Payments and sounds are written down.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Behavior/CommonBehavior.h"
#include "Engine/Components/CollisionDetector.h"
#include "Engine/Components/DamageReceiver.h"
#include "Engine/Components/HasBehavior.h"
#include "Engine/Components/HasBody.h"
#include "Engine/Components/Health.h"
#include "Engine/Components/MeleeDamageDealer.h"
#include "Engine/Components/Mining.h"
#include "Engine/Components/Move.h"
#include "Engine/Components/Shootable.h"
#include "Engine/Components/SkeletonAnimation.h"
#include "Engine/Entities/Mine.h"
#include "Engine/Manager/DefaultFactionManager.h"
#include "Engine/Manager/DefaultFightManager.h"
#include "Engine/Manager/DefaultGoldManager.h"
#include "Engine/Manager/DefaultMineManager.h"
#include "Varnhold/Manager/Battle/DefaultControlManager.h"
#include "game/Engine/Strategy/RemoteConfigFixture.h"
#include "game/Engine/UnitFixture.h"
#include "stage/anim/SkeletonAnimation.h"
#include "stage/anim/SkeletonData.h"
#include "stage/base/Random.h"
#include "stage/behavior/BehaviorScript.h"
#include "stage/behavior/BehaviorTree.h"
#include "stage/behavior/BehaviorTreeRunner.h"
#include "stage/behavior/TreeTaskRegistry.h"
#include "stage/physics/BoxCollider2D.h"
#include "stage/physics/Rigidbody2D.h"

namespace Engine::testing {

// Every animation a miner plays; the work and the blow each have a "hit".
inline constexpr std::string_view kMinerSkeleton = R"({
  "bones": [{"name": "root"}], "slots": [], "skins": {"default": {}}, "events": ["hit"],
  "animations": {
    "Idle": {"duration": 1}, "GoOut": {"duration": 1}, "GoBack": {"duration": 1},
    "Working": {"duration": 0.5, "events": [{"time": 0.25, "name": "hit"}]},
    "Working1": {"duration": 0.5, "events": [{"time": 0.25, "name": "hit"}]},
    "Attack": {"duration": 0.5, "events": [{"time": 0.25, "name": "hit"}]}
  }
})";

struct MinerDef {
  std::string name = "Miner";
  Entities::FactionType side = Entities::FactionType::Ally;
  stage::Vector3 position{};
  int bagGolds = 10;
  int goldsEachDig = 3;
  float timeForEachDig = 1.0F;
  float speed = 2.0F;
  float maxHealth = 50.0F;
  // A trigger box on its body that meets mines and zones, and the miner tree ticking it.
  bool inPlay = false;
};

struct MineDef {
  float x = 0.0F;
  bool ally = true;
  int gold = 100;
  int maxMiner = 2;
};

class MinerTest : public UnitTest {
 protected:
  using FactionType = Entities::FactionType;

  MinerTest() {
    world_->SetControlManager(allyControl_);
    world_->SetEnemyControlManager(enemyControl_);
    world_->SetGoldManager(std::make_shared<Manager::DefaultGoldManager>(
        [this](FactionType side, int amount) { payments_.emplace_back(side, amount); }, std::array<int, 2>{}));
    world_->SetAllyManager(std::make_shared<Manager::DefaultFactionManager>(*world_, FactionType::Ally));
    world_->SetEnemyManager(std::make_shared<Manager::DefaultFactionManager>(*world_, FactionType::Enemy));
    world_->SetFightManager(std::make_shared<Manager::DefaultFightManager>(Components::SoldierState::Fight));
    world_->SetPrepairManager(std::make_shared<Manager::DefaultFightManager>(Components::SoldierState::Prepair));
  }

  // A mine of the battlefield; call UseMines once they are all placed.
  Entities::Mine& MakeMine(const MineDef& def) {
    Entities::Mine& mine = Make<Entities::Mine>("Mine", FactionType::Unknown, Entities::EntityType::Mine);
    mine.SetIsFromAlly(def.ally);
    mine.SetMaxGold(def.gold);
    mine.SetMaxMiner(def.maxMiner);
    mine.GetTransform().SetLocalPosition({def.x, 0.0F, 0.0F});
    Touchable(mine, {0.5F, 2.0F});
    world_->AddEntity(mine);
    return mine;
  }
  void UseMines() { world_->SetMineManager(std::make_shared<Manager::DefaultMineManager>(*world_)); }

  Entities::Miner& MakeMiner(const MinerDef& def) {
    stage::Object& object = stage::Object::Create(def.name);
    object.AddComponent<Components::Updater>();
    object.AddComponent<Components::FactionComponent>().SetFaction(def.side);
    // Before the components that look their entity up when they are made.
    auto& miner = object.AddComponent<Entities::Miner>();
    miner.SetType(Entities::EntityType::Miner);
    object.GetTransform().SetLocalPosition(def.position);
    object.AddComponent<stage::Rigidbody2D>(stage::BodyType::Kinematic);
    if (def.inPlay) {
      object.AddComponent<stage::BoxCollider2D>(b2Vec2{0.5F, 1.0F}, true);
      object.AddComponent<Components::CollisionDetector>();
    }
    object.AddComponent<Components::HasBody>().SetBody(&object.AddChild("Body"));
    auto& skeleton = object.AddComponent<stage::SkeletonAnimation>();
    skeleton.SetSkeletonData(stage::SkeletonData::Parse(kMinerSkeleton, "miner").Value());
    object.AddComponent<Components::SkeletonAnimation>();
    object.AddComponent<Components::Move>().SetSpeed(def.speed);
    auto& health = object.AddComponent<Components::Health>();
    health.SetMaxHealth(def.maxHealth);
    auto& receiver = object.AddComponent<Components::DamageReceiver>();
    auto& faction = *object.GetComponent<Components::FactionComponent>();
    faction.SetReceiver(Components::ReceiverType::Soldier);
    faction.SetHealth(&health);
    faction.SetDamageReceiver(&receiver);
    object.AddComponent<Components::PointComponent>();
    object.AddComponent<Components::MeleeDamageDealer>().SetRange(1.5F);
    auto& shootable = object.AddComponent<Components::Shootable>();
    shootable.Speed = 1.0F;
    shootable.Amount = {10.0F, 10.0F};
    if (def.inPlay) {
      object.AddComponent<stage::BehaviorTreeRunner>("behavior/Miner");
      object.AddComponent<Components::HasBehavior>();
    }
    // After the tree's host, which it finds when it is made.
    object.AddComponent<Behavior::CommonBehavior>();
    auto& mining = object.AddComponent<Components::Mining>();
    mining.SetBagGolds(def.bagGolds);
    mining.SetGoldsEachDig(def.goldsEachDig);
    mining.SetTimeForEachDig(def.timeForEachDig);
    world_->AddEntity(miner);
    return miner;
  }

  // The switches of "behavior_config_v2", read when a miner joins the world.
  static void UseBehaviorConfig(std::string_view text) {
    auto config = std::make_unique<Varnhold::Manager::NullConfigManager>();
    config->SetDefaultString("behavior_config_v2", std::string(text));
    Varnhold::Manager::ServiceLocator::Register<Varnhold::Manager::ConfigManager>(std::move(config));
  }

  // A tree of `script` ("Root" only) bound to the miner's own tasks, ticked by the test.
  static std::unique_ptr<stage::BehaviorTree> TreeOf(Entities::Entity& miner, std::string_view root) {
    stage::TreeTaskRegistry registry;
    for (auto* provider : miner.GetObject().GetComponents<stage::ITreeTaskProvider>()) provider->RegisterTasks(registry);
    auto script = stage::BehaviorScript::Parse(std::string(R"({"trees": {"Root": )") + std::string(root) + "}}", "test");
    return std::move(stage::BehaviorTree::Create(script.Value(), registry).Value());
  }

  static Components::Mining& MiningOf(Entities::Entity& miner) {
    return *miner.GetObject().GetComponent<Components::Mining>();
  }

  // A trigger of the given size on a body of the entity's own object.
  static void Touchable(Entities::Entity& entity, b2Vec2 size) {
    entity.GetObject().AddComponent<stage::Rigidbody2D>(stage::BodyType::Kinematic);
    entity.GetObject().AddComponent<stage::BoxCollider2D>(size, true);
    entity.GetObject().AddComponent<Components::CollisionDetector>();
  }

  // Clears the registry before and after; UseBehaviorConfig replaces its text.
  Strategy::testing::ScopedRemoteText config_{"behavior_config_v2", R"({"miner_attack": 1, "miner_change_soldier": 0})"};
  RecordingAudio audio_;
  stage::ScopedRandom random_{7};
  std::shared_ptr<Varnhold::Manager::DefaultControlManager> allyControl_ =
      std::make_shared<Varnhold::Manager::DefaultControlManager>();
  std::shared_ptr<Varnhold::Manager::DefaultControlManager> enemyControl_ =
      std::make_shared<Varnhold::Manager::DefaultControlManager>();
  std::vector<std::pair<FactionType, int>> payments_;
};

}  // namespace Engine::testing
