// A small battlefield for soldiers: bases at x -10 and 10 about a centre at 0, both sides' control,
// faction and fight managers, and melee soldiers built like the game's templates (body, skeleton,
// mover, health, receiver, melee dealer, stats, soldiering, knock-back, shared tasks), optionally
// driven by a tree script from assets/behavior/.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Behavior/CommonBehavior.h"
#include "Engine/Collision/SoldierListener.h"
#include "Engine/Components/BeatenComponent.h"
#include "Engine/Components/CollisionDetector.h"
#include "Engine/Components/DamageReceiver.h"
#include "Engine/Components/HasBehavior.h"
#include "Engine/Components/HasBody.h"
#include "Engine/Components/Health.h"
#include "Engine/Components/MeleeDamageDealer.h"
#include "Engine/Components/Move.h"
#include "Engine/Components/Shootable.h"
#include "Engine/Components/SkeletonAnimation.h"
#include "Engine/Components/Soldiering.h"
#include "Engine/Entities/Base.h"
#include "Engine/Entities/RearArea.h"
#include "Engine/Manager/DefaultFactionManager.h"
#include "Engine/Manager/DefaultFightManager.h"
#include "Engine/Strategy/Reloader/AutoReloader.h"
#include "Engine/Strategy/Weapon/MeleeWeapon.h"
#include "Varnhold/Manager/Battle/DefaultControlManager.h"
#include "game/Engine/WorldFixture.h"
#include "stage/anim/SkeletonAnimation.h"
#include "stage/anim/SkeletonData.h"
#include "stage/base/Random.h"
#include "stage/behavior/BehaviorTreeRunner.h"
#include "stage/physics/BoxCollider2D.h"
#include "stage/physics/Rigidbody2D.h"

namespace Engine::testing {

// Every animation a melee soldier plays; the attack's blow lands half-way.
constexpr const char* kSoldierSkeleton = R"({
  "bones": [{"name": "root"}], "slots": [], "events": ["hit"], "skins": {"default": {}},
  "animations": {
    "Idle": {"duration": 1}, "Run": {"duration": 0.8}, "Running": {"duration": 0.6},
    "Move_slowly": {"duration": 1}, "Relax": {"duration": 1}, "Fall": {"duration": 0.5},
    "Thrown": {"duration": 0.5}, "Victory": {"duration": 1},
    "Attack": {"duration": 0.5, "events": [{"time": 0.25, "name": "hit"}]}
  }
})";

// The least a melee unit class does: one attack per reload, its blow on the hit event and
// OnAfterShoot at its end.
class MeleeSoldier final : public Entities::EntityOf<MeleeSoldier, Soldier> {
 public:
  static constexpr const char* kTypeName = "MeleeSoldier";

  void SetupWeapon() override {
    Components::Shootable* stats = shootable();
    auto weapon = std::make_unique<Strategy::Weapon::MeleeWeapon>(
        Strategy::Weapon::WeaponType::Melee, std::make_unique<Strategy::Reloader::AutoReloader>(stats->Speed), stats);
    weapon->SetOnShoot([this] { OnShoot(); });
    stats->SetWeapon(std::move(weapon));
  }
  void AnimationMove() override { PlayLocal(Components::ActionAnimation::Run, true); }
  void AnimationRunning() override { PlayLocal(Components::ActionAnimation::Running, true); }
  void AnimationMoveSlowly() override { PlayLocal(Components::ActionAnimation::Move_slowly, true); }

  int blows = 0;

 private:
  void OnShoot() {
    if (!HasLiveEnemy()) {
      shootable()->Weapon()->EndShoot();
      StopFightingImmediately();
      return;
    }
    skeletonAnimation()->SetAnimation(
        Components::ActionAnimation::Attack, false,
        [this] {
          Entities::Entity* enemy = Enemy();
          auto* target = enemy != nullptr ? enemy->GetObject().GetComponent<Components::DamageReceiver>() : nullptr;
          if (target == nullptr || !enemy->IsAlive()) return;
          ++blows;
          dealer()->AddReceiver(*target, shootable()->GetDamage());
        },
        [this] { OnAfterShoot(); }, 0.0F);
  }
};

struct SoldierDef {
  std::string name = "Soldier";
  Entities::FactionType side = Entities::FactionType::Ally;
  stage::Vector3 position{};
  float maxHealth = 100.0F;
  float damage = 10.0F;
  float attackSeconds = 1.0F;
  float sight = 6.0F;
  float speed = 2.0F;
  // A script under assets/behavior/ ("behavior/Soldier"); none leaves the tasks to the test.
  std::string script{};
  Entities::EntityType type = Entities::EntityType::Sword;
  // The skeleton's JSON: every animation the unit class plays, with their "hit" events.
  std::string_view skeleton = kSoldierSkeleton;
};

// A soldier of class T (a game unit class or MeleeSoldier) fighting with a dealer of that kind.
template <typename T, typename Dealer = Components::MeleeDamageDealer>
struct SoldierUnitOf {
  T* soldier = nullptr;
  Components::Soldiering* soldiering = nullptr;
  Components::Health* health = nullptr;
  Components::Move* move = nullptr;
  Dealer* dealer = nullptr;
  Components::DamageReceiver* receiver = nullptr;
  Components::FactionComponent* faction = nullptr;

  [[nodiscard]] float X() const { return soldier->GetTransform().LocalPosition().x; }
  [[nodiscard]] Components::SoldierState State() const { return soldiering->State; }
};
using SoldierUnit = SoldierUnitOf<MeleeSoldier>;

class SoldierBattleTest : public WorldTest {
 protected:
  static constexpr float kBaseX = 10.0F;

  SoldierBattleTest() {
    leftBase_->GetTransform().SetLocalPosition({-kBaseX, 0.0F, 0.0F});
    rightBase_->GetTransform().SetLocalPosition({kBaseX, 0.0F, 0.0F});
    world_->SetControlManager(allyControl_);
    world_->SetEnemyControlManager(enemyControl_);
    world_->SetAllyManager(std::make_shared<Manager::DefaultFactionManager>(*world_, Entities::FactionType::Ally));
    world_->SetEnemyManager(std::make_shared<Manager::DefaultFactionManager>(*world_, Entities::FactionType::Enemy));
    world_->SetPrepairManager(std::make_shared<Manager::DefaultFightManager>(Components::SoldierState::Prepair));
    world_->SetFightManager(std::make_shared<Manager::DefaultFightManager>(Components::SoldierState::Fight));
  }

  template <typename T = MeleeSoldier, typename Dealer = Components::MeleeDamageDealer>
  SoldierUnitOf<T, Dealer> MakeSoldier(const SoldierDef& def, bool registered = true) {
    stage::Object& object = stage::Object::Create(def.name);
    object.GetTransform().SetLocalPosition(def.position);
    object.AddComponent<Components::Updater>();
    SoldierUnitOf<T, Dealer> unit;
    // First, as in the templates: the other components find their entity when they are made.
    unit.soldier = &object.AddComponent<T>();
    unit.soldier->SetType(def.type);
    object.AddComponent<stage::Rigidbody2D>(stage::BodyType::Kinematic);
    // A unit is about as tall as a unit of length and half as wide.
    object.AddComponent<stage::BoxCollider2D>(b2Vec2{0.5F, 1.0F}, true);
    object.AddComponent<Components::CollisionDetector>();
    object.AddComponent<Components::HasBody>().SetBody(&object.AddChild("Body"));
    auto& skeleton = object.AddComponent<stage::SkeletonAnimation>();
    skeleton.SetSkeletonData(stage::SkeletonData::Parse(def.skeleton, "soldier").Value());
    object.AddComponent<Components::SkeletonAnimation>();
    unit.faction = &object.AddComponent<Components::FactionComponent>();
    unit.faction->SetFaction(def.side);
    unit.faction->SetReceiver(Components::ReceiverType::Soldier);
    unit.move = &object.AddComponent<Components::Move>();
    unit.move->SetSpeed(def.speed);
    auto& stats = object.AddComponent<Components::Shootable>();
    stats.Speed = def.attackSeconds;
    stats.Amount = {def.damage, def.damage};
    unit.health = &object.AddComponent<Components::Health>();
    unit.health->SetMaxHealth(def.maxHealth);
    unit.receiver = &object.AddComponent<Components::DamageReceiver>();
    unit.faction->SetHealth(unit.health);
    unit.faction->SetDamageReceiver(unit.receiver);
    unit.dealer = &object.AddComponent<Dealer>();
    unit.dealer->SetRange(def.sight);
    unit.soldiering = &object.AddComponent<Components::Soldiering>();
    object.AddComponent<Components::BeatenComponent>();
    if (!def.script.empty()) {
      object.AddComponent<stage::BehaviorTreeRunner>(def.script);
      object.AddComponent<Components::HasBehavior>();
    }
    // After the tree's host, which it finds when it is made: its waits count the host's steps.
    object.AddComponent<Behavior::CommonBehavior>();
    if (registered) world_->AddEntity(*unit.soldier);
    return unit;
  }

  // The battlefield's markers as the soldiers meet them: each side's base zone about its base line
  // and its rear area behind it, and the soldiers' contact listener.
  void AddMarkers() {
    world_->AddListener(std::make_unique<Collision::SoldierListener>());
    Zone<Entities::Base>("AllyBase", Entities::FactionType::Ally, -kBaseX);
    Zone<Entities::Base>("EnemyBase", Entities::FactionType::Enemy, kBaseX);
    Zone<Entities::RearArea>("AllyRear", Entities::FactionType::Ally, -kBaseX - kZoneWidth);
    Zone<Entities::RearArea>("EnemyRear", Entities::FactionType::Enemy, kBaseX + kZoneWidth);
  }

  // World steps with the engine's frames (animations, tweens) in between.
  void Play(int steps) {
    for (int i = 0; i < steps; ++i) {
      world_->Step(kStep);
      Frame(kStep);
    }
  }

  static constexpr float kZoneWidth = 2.0F;

  template <typename T>
  T& Zone(const std::string& name, Entities::FactionType side, float x) {
    T& zone = Make<T>(name, side);
    zone.GetTransform().SetLocalPosition({x, 0.0F, 0.0F});
    zone.GetObject().template AddComponent<stage::Rigidbody2D>(stage::BodyType::Static);
    zone.GetObject().template AddComponent<stage::BoxCollider2D>(b2Vec2{kZoneWidth, 20.0F}, true);
    zone.GetObject().template AddComponent<Components::CollisionDetector>();
    world_->AddEntity(zone);
    return zone;
  }

  stage::ScopedRandom random_{7};
  std::shared_ptr<Varnhold::Manager::DefaultControlManager> allyControl_ =
      std::make_shared<Varnhold::Manager::DefaultControlManager>();
  std::shared_ptr<Varnhold::Manager::DefaultControlManager> enemyControl_ =
      std::make_shared<Varnhold::Manager::DefaultControlManager>();
};

}  // namespace Engine::testing
