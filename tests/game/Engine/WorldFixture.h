// A tiny battle per test: an engine on a virtual clock, a physics world, a battle world with the
// battle's order of activities, and entity classes shaped like the game's (a Sword on the game's
// Soldier base, the game's Miner).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Activity/BehaviorActivity.h"
#include "Engine/Activity/DestructionActivity.h"
#include "Engine/Activity/FightingActivity.h"
#include "Engine/Activity/UpdateActivity.h"
#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/Updater.h"
#include "Engine/Entities/Entity.h"
#include "Engine/Entities/Miner.h"
#include "Engine/Entities/Soldier.h"
#include "Engine/Manager/DefaultEntityManager.h"
#include "game/Engine/NullLevelManager.h"
#include "stage/base/Clock.h"
#include "stage/base/Log.h"
#include "stage/core/Engine.h"
#include "stage/core/Object.h"
#include "stage/physics/PhysicsWorld2D.h"
#include "stage/tween/TweenManager.h"

namespace Engine::testing {

// The game's own soldier base, so worlds that mix test units and game code list one Soldier class.
using Soldier = Entities::Soldier;
class Sword final : public Entities::EntityOf<Sword, Soldier> {
 public:
  static constexpr const char* kTypeName = "Sword";
};
using Miner = Entities::Miner;

using Journal = std::vector<std::string>;

class RecordingLevelManager final : public NullLevelManager {
 public:
  explicit RecordingLevelManager(Journal* journal) : journal_(journal) {}
  void UpdateProcess() override { journal_->push_back("level"); }
  void RemoveAlly(Entities::EntityType type) override { journal_->push_back("removeAlly " + Name(type)); }
  void RemoveEnemy(Entities::EntityType type) override { journal_->push_back("removeEnemy " + Name(type)); }

 private:
  static std::string Name(Entities::EntityType type) {
    return std::string(Entities::EntityTypeNames().Name(type));
  }
  Journal* journal_;
};

class WorldTest : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.016666668F;

  WorldTest() {
    stage::TweenManager::Main().KillAll();
    stage::TweenManager::Main().AttachTo(*engine_);
    physics_ = &stage::Object::Create("Physics").AddComponent<stage::PhysicsWorld2D>();
    centre_ = &stage::Object::Create("Centre");
    leftBase_ = &stage::Object::Create("LeftBase");
    rightBase_ = &stage::Object::Create("RightBase");
    Manager::EntityManagerDef def;
    def.physics = physics_;
    def.centerPoint = &centre_->GetTransform();
    def.leftBasePoint = &leftBase_->GetTransform();
    def.rightBasePoint = &rightBase_->GetTransform();
    world_ = std::make_unique<Manager::DefaultEntityManager>(def);
    // The level view's order: the world runs them from the last to the first.
    world_->AddActivity(std::make_unique<Activity::DestructionActivity>(*world_));
    world_->AddActivity(std::make_unique<Activity::UpdateActivity>(*world_));
    world_->AddActivity(std::make_unique<Activity::BehaviorActivity>(*world_, kStep));
    world_->AddActivity(std::make_unique<Activity::FightingActivity>(*world_));
  }
  ~WorldTest() override { stage::TweenManager::Main().KillAll(); }

  // An entity of class T on a new object, with an updater and, when given, a side.
  template <typename T>
  T& Make(const std::string& name, Entities::FactionType side = Entities::FactionType::Unknown,
          Entities::EntityType type = Entities::EntityType::Unknown) {
    stage::Object& object = stage::Object::Create(name);
    T& entity = object.AddComponent<T>();
    entity.SetType(type);
    object.AddComponent<Components::Updater>();
    if (side != Entities::FactionType::Unknown) object.AddComponent<Components::FactionComponent>().SetFaction(side);
    return entity;
  }

  Components::Updater& UpdaterOf(Entities::Entity& entity) {
    return *entity.GetObject().GetComponent<Components::Updater>();
  }

  void Steps(int count) {
    for (int i = 0; i < count; ++i) world_->Step(kStep);
  }
  void Frame(double seconds) {
    clock_.Clock().Advance(seconds);
    engine_->Tick(seconds);
  }

  stage::ScopedVirtualClock clock_;
  stage::ScopedLogCapture log_;
  Journal journal_;
  std::unique_ptr<stage::Engine> engine_ = std::make_unique<stage::Engine>();
  stage::PhysicsWorld2D* physics_ = nullptr;
  stage::Object* centre_ = nullptr;
  stage::Object* leftBase_ = nullptr;
  stage::Object* rightBase_ = nullptr;
  std::unique_ptr<Manager::DefaultEntityManager> world_;
};

}  // namespace Engine::testing
