// The soldiers' small battlefield with the game's own unit classes on it: a skeleton with every
// attack those classes play (their blows half-way), bodies that touch, the damage listener, the
// arrow, heal and blast templates, and a level that summons minions for wizards.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Collision/DamageListener.h"
#include "Engine/Components/ArrowMove.h"
#include "Engine/Components/CollisionDetector.h"
#include "Engine/Components/HealerDamageDealer.h"
#include "Engine/Components/InstantDamageDealer.h"
#include "Engine/Components/MagicDamageDealer.h"
#include "Engine/Components/Poolable.h"
#include "Engine/Components/RangeDamageDealer.h"
#include "Engine/Entities/Arrow.h"
#include "Engine/Entities/Magic.h"
#include "Engine/Strategy/Weapon/UnitWeapons.h"
#include "game/Engine/SoldierFixture.h"
#include "stage/core/Templates.h"
#include "stage/physics/BoxCollider2D.h"

namespace Engine::testing {

// Each hit event marks the moment a blow falls: Attack lasts 0.5 and strikes at 0.25. Slash_combo
// carries three, at 0.2, 0.45 and 0.7, so playing it once raises three hits, while Shot carries
// none and whoever waits for a hit from it waits in vain. An animation that a new unit class plays
// has to be listed here by its exact name.
constexpr const char* kFighterSkeleton = R"({
  "bones": [{"name": "root"}], "slots": [], "events": ["hit"], "skins": {"default": {}, "Enemy0": {}, "Enemy": {}},
  "animations": {
    "Idle": {"duration": 1}, "Run": {"duration": 0.8}, "Running": {"duration": 0.6}, "Walk": {"duration": 1},
    "Move_slowly": {"duration": 1}, "Relax": {"duration": 1}, "Fall": {"duration": 0.5},
    "Thrown": {"duration": 0.5}, "Victory": {"duration": 1}, "Aim2": {"duration": 0.2},
    "Defend": {"duration": 0.3}, "Defense_run1": {"duration": 0.8}, "Defense_run2": {"duration": 0.8},
    "Attack": {"duration": 0.5, "events": [{"time": 0.25, "name": "hit"}]},
    "Slash": {"duration": 0.5, "events": [{"time": 0.25, "name": "hit"}]},
    "Stab": {"duration": 0.5, "events": [{"time": 0.25, "name": "hit"}]},
    "Stab2": {"duration": 0.5, "events": [{"time": 0.25, "name": "hit"}]},
    "Slash_combo": {"duration": 0.9, "events": [{"time": 0.2, "name": "hit"}, {"time": 0.45, "name": "hit"},
                                                {"time": 0.7, "name": "hit"}]},
    "Attack_Running": {"duration": 0.6, "events": [{"time": 0.25, "name": "hit"}]},
    "Shot": {"duration": 0.3}, "Healing": {"duration": 0.5, "events": [{"time": 0.25, "name": "hit"}]},
    "Magic": {"duration": 0.5, "events": [{"time": 0.25, "name": "hit"}]},
    "Magic2": {"duration": 0.5, "events": [{"time": 0.25, "name": "hit"}]},
    "Attack1": {"duration": 0.5, "events": [{"time": 0.25, "name": "hit"}]},
    "Attack2": {"duration": 0.5, "events": [{"time": 0.25, "name": "hit"}]},
    "Attack3": {"duration": 0.5, "events": [{"time": 0.25, "name": "hit"}]},
    "Attack1_1": {"duration": 0.5, "events": [{"time": 0.25, "name": "hit"}]},
    "Attack1_2": {"duration": 0.5, "events": [{"time": 0.25, "name": "hit"}]}
  }
})";

// A level whose army may be full and that summons through the test's builder.
class SummoningLevel final : public NullLevelManager {
 public:
  using Summon = std::function<Entities::Entity*(FactionType, stage::Vector3)>;

  // Reads the flag afresh on each call, so a test may fill or empty the army in mid-battle.
  [[nodiscard]] bool IsFullOfSoldier() const override { return full; }
  Entities::Entity* CreateInstantNewSoldier(EntityType type, FactionType faction, const std::string& /*label*/,
                                            std::optional<stage::Vector3> position, bool limited) override {
    // Only minions are summoned, and only once a test has set a builder. A full army stops just
    // the limited summons: with full true and limited false the builder still runs.
    if (type != EntityType::Minion || !summon || (limited && full)) return nullptr;
    // A caller that names no position gets a default-built vector. The level keeps no hold on the
    // unit; it hands on whatever pointer the builder returns.
    return summon(faction, position.value_or(stage::Vector3{}));
  }

  bool full = false;
  Summon summon;
};

// Templates are registered by path outside the fixture object, so the constructor and destructor
// must name the same three paths, or a template would outlive its test.
class FighterBattleTest : public SoldierBattleTest {
 protected:
  FighterBattleTest() {
    // The world and the test share this level, so changing full or summon later reaches the
    // running battle.
    world_->SetLevelManager(level_);
    world_->AddListener(std::make_unique<Collision::DamageListener>());
    // Only the arrow flies; the heal and the blast get a skeleton to play instead of a body.
    Effect<Entities::Arrow, Components::InstantDamageDealer>(Strategy::Weapon::kArrowTemplate, true);
    Effect<Entities::Entity, Components::HealerDamageDealer>(Strategy::Weapon::kHealeeTemplate, false);
    Effect<Entities::Magic, Components::MagicDamageDealer>(Strategy::Weapon::kMagicTemplate, false);
  }
  ~FighterBattleTest() override {
    for (const char* path :
         {Strategy::Weapon::kArrowTemplate, Strategy::Weapon::kHealeeTemplate, Strategy::Weapon::kMagicTemplate}) {
      stage::Templates::Unregister(path);
    }
  }

  // A unit of class T that arrows can touch; `def.type` names its kind.
  template <typename T, typename Dealer = Components::MeleeDamageDealer>
  SoldierUnitOf<T, Dealer> MakeFighter(SoldierDef def, bool registered = true) {
    // Overwrites any skeleton the caller put in its own copy of def.
    def.skeleton = kFighterSkeleton;
    return MakeSoldier<T, Dealer>(def, registered);
  }

  // Plays until `done` holds, at most `limit` steps; false when it never did.
  template <typename Predicate>
  bool PlayUntil(Predicate done, int limit = 1200) {
    // The condition is asked before each step, so one that already holds costs no step at all.
    for (int step = 0; step < limit; ++step) {
      if (done()) return true;
      Play(1);
    }
    // Asks once more after the last step; otherwise a condition first met in step 1200 would count
    // as a failure.
    return done();
  }

  // Built before the constructor's body runs, which already passes it to the world.
  std::shared_ptr<SummoningLevel> level_ = std::make_shared<SummoningLevel>();

 private:
  // A pooled projectile or effect; a flying one has a body that touches units.
  template <typename Marker, typename Dealer>
  static void Effect(const char* path, bool flies) {
    // The builder runs after this function has returned, so both values are captured by copy. Of
    // the path only the pointer is copied, so its text must outlive the registration.
    stage::Templates::Register(path, [path, flies](stage::Object& root) {
      root.AddComponent<Marker>();
      root.AddComponent<Components::Poolable>(path);
      root.AddComponent<Components::Updater>();
      root.AddComponent<Components::FactionComponent>();
      root.AddComponent<Components::Shootable>();
      root.AddComponent<Dealer>();
      if (!flies) {
        // Value() takes for granted that the skeleton text parses; a slip in the JSON above shows
        // up when a heal or blast is built.
        root.AddComponent<stage::SkeletonAnimation>().SetSkeletonData(
            stage::SkeletonData::Parse(std::string_view(kFighterSkeleton), "effect").Value());
        root.AddComponent<Components::SkeletonAnimation>();
        return;
      }
      root.AddComponent<stage::Rigidbody2D>(stage::BodyType::Dynamic);
      root.AddComponent<stage::BoxCollider2D>(b2Vec2{0.3F, 0.3F}, true);
      root.AddComponent<Components::CollisionDetector>();
      root.AddComponent<Components::ArrowMove>();
    });
  }
};

}  // namespace Engine::testing
