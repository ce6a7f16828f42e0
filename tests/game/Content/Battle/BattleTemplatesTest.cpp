// The battle templates: every path the game names is registered, and each template carries the
// components its readers write to, checked by putting it to work in a small battle.
#include "Content/Battle/BattleTemplates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Content/Battle/AmbushSpeakerTemplate.h"
#include "Content/Battle/BackgroundTemplates.h"
#include "Content/Battle/EnemyControlTemplates.h"
#include "Content/Battle/FloatingTextTemplates.h"
#include "Content/Battle/GhostTemplates.h"
#include "Content/Battle/MineTemplates.h"
#include "Content/Battle/ProjectileTemplates.h"
#include "Content/Battle/StatueTemplates.h"
#include "Content/Battle/UnitLooks.h"
#include "Engine/Components/AmbushAmbientSpeaker.h"
#include "Engine/Components/CastDamageDealer.h"
#include "Engine/Components/DamageReceiver.h"
#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/HealerDamageDealer.h"
#include "Engine/Components/Health.h"
#include "Engine/Components/InstantDamageDealer.h"
#include "Engine/Components/MagicDamageDealer.h"
#include "Engine/Components/SkeletonAnimation.h"
#include "Engine/Entities/Arrow.h"
#include "Engine/Entities/Ghost.h"
#include "Engine/Entities/Healee.h"
#include "Engine/Entities/Magic.h"
#include "Engine/Entities/Mine.h"
#include "Engine/Entities/Ray.h"
#include "Engine/Entities/Statue.h"
#include "Engine/Strategy/Provider/FactionSetup.h"
#include "Engine/Strategy/Provider/PoolableProvider.h"
#include "Engine/Strategy/Weapon/UnitWeapons.h"
#include "Engine/UI/DamageTextPool.h"
#include "Engine/UI/HealthBar.h"
#include "game/Engine/WorldFixture.h"
#include "stage/core/Templates.h"
#include "stage/core/Transform.h"
#include "stage/render/SpriteRenderer.h"

namespace Content {
namespace {

// The object at a path below `root` ("HealthBar/Fill"); null when there is none.
const stage::Object* Child(const stage::Object& root, std::string_view path) {
  // Find takes the whole slash-separated path, so a caller can reach a nested part in one call or
  // go down step by step, as the statue test does with HealthBar and then Fill.
  const stage::Transform* found = root.GetTransform().Find(path);
  return found != nullptr ? &found->GetObject() : nullptr;
}

using Engine::Entities::EntityType;
using Engine::Entities::FactionType;

// Gives each test a fresh world with the battle templates registered. Tests that need an entity on
// a side use Place or a PoolableProvider; those that only inspect a template load it or make a
// bare copy.
class BattleTemplatesTest : public Engine::testing::WorldTest {
 protected:
  BattleTemplatesTest() { RegisterBattleTemplates(); }

  // A template's copy on the battlefield, on a side, registered as the level view registers it.
  Engine::Entities::Entity& Place(const char* path, FactionType side, Engine::Components::ReceiverType receiver) {
    stage::Handle<stage::Object> object = stage::Templates::Instantiate(path);
    // An empty handle gives a null entity, so a path that is not registered and a template without
    // an Entity are reported by the same check, with the path.
    auto* entity = object ? object->GetComponent<Engine::Entities::Entity>() : nullptr;
    EXPECT_NE(entity, nullptr) << path;
    // The side and receiver type are set before AddEntity, so the world is never given an entity
    // without them.
    Engine::Strategy::Provider::SetUpFaction(*entity, side, receiver);
    world_->AddEntity(*entity);
    return *entity;
  }
};

TEST_F(BattleTemplatesTest, EveryPathTheGameNamesIsRegistered) {
  // The paths come from the constants the game code itself uses, so renaming one there without
  // registering the new name fails here. Ghosts and background layers are added below from their
  // own tables, so new kinds or indexes are covered without editing this list.
  std::vector<std::string> paths = {Engine::Strategy::Weapon::kArrowTemplate,
                                    Engine::Strategy::Weapon::kHealeeTemplate,
                                    Engine::Strategy::Weapon::kMagicTemplate,
                                    Engine::Entities::Statue::kLaserRayTemplate,
                                    Engine::Components::AmbushAmbientSpeaker::kTemplatePath,
                                    kStatueTemplate,
                                    kBossLevelStatueTemplate,
                                    kMineTemplate,
                                    kAllyMineTemplate,
                                    kDamageTextTemplate,
                                    kGoldTextTemplate,
                                    kDamageTextPoolTemplate,
                                    kEnemyControlDualTemplate,
                                    kEnemyControlDefenseTemplate};
  for (const UnitLook& look : UnitLooks()) paths.push_back(GhostTemplatePath(look.kind));
  for (int index = 1; index <= kBackgroundCount; ++index) {
    for (int layer = 1; layer <= 4; ++layer) paths.push_back(BackgroundLayerPath(layer, index));
  }
  for (const std::string& path : paths) EXPECT_NE(stage::Templates::Load(path), nullptr) << path;
  // A template can load and still have logged an error on the way, so the log is searched as well
  // as the pointers.
  for (const stage::LogRecord& record : log_.Sink().Records()) {
    EXPECT_NE(record.level, stage::LogLevel::Error) << record.text;
  }
}

TEST_F(BattleTemplatesTest, TheTemplateServiceListsTheStatueUnderItsKind) {
  const auto list = EntityTemplates();
  // Searches by type and not by position, so the order of the list does not matter.
  const auto statue = std::find_if(list.begin(), list.end(), [](const auto& row) { return row.type == EntityType::Statue; });
  ASSERT_NE(statue, list.end());
  ASSERT_TRUE(statue->enity);
  EXPECT_NE(statue->enity->GetComponent<Engine::Entities::Statue>(), nullptr);
}

// Creates each shot through PoolableProvider, not straight from the template, and checks that the
// result has both its own entity type and the matching damage dealer. A template with the right
// shot but another dealer fails.
TEST_F(BattleTemplatesTest, PooledShotsComeFromTheBattlesPoolWithTheDealerTheirHitUses) {
  struct Case {
    const char* path;
    // Each row brings its own predicate because the component types are template arguments and
    // cannot be stored as plain data in the table.
    std::function<bool(const stage::Object&)> isRight;
  };
  const Case cases[] = {
      {Engine::Strategy::Weapon::kArrowTemplate,
       [](const stage::Object& o) {
         return o.GetComponent<Engine::Entities::Arrow>() && o.GetComponent<Engine::Components::InstantDamageDealer>();
       }},
      {Engine::Strategy::Weapon::kHealeeTemplate,
       [](const stage::Object& o) {
         return o.GetComponent<Engine::Entities::Healee>() && o.GetComponent<Engine::Components::HealerDamageDealer>();
       }},
      {Engine::Strategy::Weapon::kMagicTemplate,
       [](const stage::Object& o) {
         return o.GetComponent<Engine::Entities::Magic>() && o.GetComponent<Engine::Components::MagicDamageDealer>();
       }},
      {Engine::Entities::Statue::kLaserRayTemplate,
       [](const stage::Object& o) {
         return o.GetComponent<Engine::Entities::Ray>() && o.GetComponent<Engine::Components::CastDamageDealer>();
       }},
  };
  for (const Case& c : cases) {
    Engine::Strategy::Provider::PoolableProvider provider(c.path);
    Engine::Entities::Entity* shot = provider.CreateInstance(world_.get(), FactionType::Enemy, nullptr);
    ASSERT_NE(shot, nullptr) << c.path;
    EXPECT_TRUE(c.isRight(shot->GetObject())) << c.path;
    // The provider is asked for an enemy shot, and the shot must carry that side without the test
    // setting it.
    EXPECT_EQ(shot->GetObject().GetComponent<Engine::Components::FactionComponent>()->Faction(), FactionType::Enemy);
  }
}

TEST_F(BattleTemplatesTest, TheLaserReachesItsFullLengthWithNothingInTheWay) {
  Engine::Strategy::Provider::PoolableProvider provider(Engine::Entities::Statue::kLaserRayTemplate);
  Engine::Entities::Entity* shot = provider.CreateInstance(world_.get(), FactionType::Ally, nullptr);
  ASSERT_NE(shot, nullptr);
  // CreateInstance is followed by an explicit AddEntity here, so that the steps below run with the
  // ray in the world.
  world_->AddEntity(*shot);
  Steps(2);
  auto& ray = *shot->GetObject().GetComponent<Engine::Entities::Ray>();
  // No other entity was added by this test, so nothing shortens the ray and it must reach the
  // limit.
  EXPECT_FLOAT_EQ(ray.Length(), kLaserMaxLength);
  const stage::Object* head = Child(shot->GetObject(), "Head");
  ASSERT_NE(head, nullptr);
  // The ray extends along its local y axis, so the head has to sit at a y equal to the length;
  // otherwise the tip would be drawn apart from the beam.
  EXPECT_FLOAT_EQ(head->GetTransform().LocalPosition().y, kLaserMaxLength);
}

TEST_F(BattleTemplatesTest, AStatueBlowShowsItsSidesBarAtTheHealthLeft) {
  auto& statue = Place(kStatueTemplate, FactionType::Ally, Engine::Components::ReceiverType::Statue);
  auto& health = *statue.GetObject().GetComponent<Engine::Components::Health>();
  health.SetMaxHealth(1000.0F);
  // The dealer is on the opposite side from the statue, which makes this a blow from an enemy.
  Engine::Entities::Entity& dealer = Make<Engine::testing::Sword>("Dealer", FactionType::Enemy);
  world_->AddEntity(dealer);
  Steps(1);
  statue.GetObject().GetComponent<Engine::Components::DamageReceiver>()->TakeDamage(&dealer, 250.0F);

  EXPECT_FLOAT_EQ(health.GetCurrentHealth(), 750.0F);
  const stage::Object* barObject = Child(statue.GetObject(), "HealthBar");
  ASSERT_NE(barObject, nullptr);
  EXPECT_TRUE(barObject->ActiveSelf());
  const auto& bar = *barObject->GetComponent<Engine::UI::HealthBar>();
  // 1000 less 250 leaves 750, and 750 / 1000 is the 0.75 the bar must show.
  EXPECT_FLOAT_EQ(bar.Progress(), 0.75F);
  const auto* fill = Child(*barObject, "Fill")->GetComponent<stage::SpriteRenderer>();
  // The sprite's colour depends on the side: this statue is an ally, so its fill is the green one.
  EXPECT_EQ(fill->SpritePath(), std::string(Engine::UI::HealthBar::kSpritePrefix) + "green");
}

TEST_F(BattleTemplatesTest, TheMinesPileShrinksWithItsStockAndEachHalfHasItsMine) {
  // Pairs each path with the answer expected from IsFromAlly, so swapping the two templates fails
  // even though both are valid mines.
  for (const auto& [path, ally] : {std::pair{kMineTemplate, false}, std::pair{kAllyMineTemplate, true}}) {
    stage::Handle<stage::Object> object = stage::Templates::Instantiate(path);
    ASSERT_TRUE(object) << path;
    auto& mine = *object->GetComponent<Engine::Entities::Mine>();
    EXPECT_EQ(mine.IsFromAlly(), ally);
    EXPECT_EQ(mine.Type(), EntityType::Mine);
    mine.SetMaxGold(400);
    mine.TakeGold(100);
    // The pile's scale is the share of stock left: 400 less 100 is 300, and 300 / 400 is 0.75. The
    // maximum is set first because the share is measured against it.
    EXPECT_FLOAT_EQ(Child(*object, "Gold")->GetTransform().LocalScale().x, 0.75F) << path;
  }
}

TEST_F(BattleTemplatesTest, EveryGhostPlaysItsKindsSkeletonWithAFall) {
  for (const UnitLook& look : UnitLooks()) {
    // This inspects the template itself and makes no copy, so nothing is added to the world.
    const Engine::Entities::Ghost* ghost = GhostTemplate(look.kind);
    ASSERT_NE(ghost, nullptr) << look.skeleton;
    const auto* animation = ghost->GetObject().GetComponent<Engine::Components::SkeletonAnimation>();
    ASSERT_NE(animation, nullptr) << look.skeleton;
    using Engine::Components::ActionAnimation;
    // Skeletons differ in what they call the fall, so either animation is enough; a ghost with
    // neither has no death to play.
    EXPECT_TRUE(animation->HadAnimation(ActionAnimation::Die) || animation->HadAnimation(ActionAnimation::Die1))
        << look.skeleton;
  }
}

TEST_F(BattleTemplatesTest, TheDamageTextPoolHandsOutCopiesOfTheDamageText) {
  stage::Handle<stage::Object> object = stage::Templates::Instantiate(kDamageTextPoolTemplate);
  ASSERT_TRUE(object);
  // A frame runs before the pool is looked up through Instance().
  Frame(0.02);
  Engine::UI::DamageTextPool* pool = Engine::UI::DamageTextPool::Instance();
  // The shared instance must be the very pool made above; otherwise the child count at the end
  // would be taken from a different object.
  ASSERT_EQ(pool, object->GetComponent<Engine::UI::DamageTextPool>());
  stage::TextMesh* text = pool->Instantiate({1.0F, 2.0F, 0.0F});
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetObject().GetTransform().Position().x, 1.0F);
  // Counted after a text was handed out: the total still equals the pool's fixed amount, so the
  // text stayed a child of the pool and no extra copy was made for it.
  EXPECT_EQ(object->GetTransform().ChildCount(), static_cast<std::size_t>(kDamageTextPoolAmount));
}

}  // namespace
}  // namespace Content
