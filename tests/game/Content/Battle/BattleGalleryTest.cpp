// The battlefield's objects drawn together offscreen over a background: both statues with their
// bars after a blow, a mine, a flying arrow, the statue's laser, a floating damage number and
// two miners, written as PNG at both screen sizes.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Content/Battle/BackgroundTemplates.h"
#include "Content/Battle/BattleTemplates.h"
#include "Content/Battle/FloatingTextTemplates.h"
#include "Content/Battle/MineTemplates.h"
#include "Content/Battle/StatueTemplates.h"
#include "Content/Battle/UnitParts.h"
#include "Engine/Components/DamageReceiver.h"
#include "Engine/Components/Health.h"
#include "Engine/Components/SkeletonAnimation.h"
#include "Engine/Entities/Mine.h"
#include "Engine/Entities/Statue.h"
#include "Engine/Strategy/Provider/FactionSetup.h"
#include "Engine/Strategy/Weapon/UnitWeapons.h"
#include "Engine/UI/DamageTextPool.h"
#include "game/Engine/WorldFixture.h"
#include "stage/core/Templates.h"
#include "stage/core/Transform.h"
#include "stage/render/OffscreenBackend.h"
#include "stage/render/RenderSystem.h"
#include "stage/render/TextMesh.h"

namespace Content {
namespace {

using Engine::Entities::FactionType;

// Builds three scenes from the registered templates and saves each as a picture, once per screen
// size. The fixture attaches an offscreen renderer to the world's engine and registers the
// templates, after which the tests place copies, pick skins, run frames and save. Only the first
// scene also plays out a fight and checks a value, the damage number; the other two check just
// that the picture was written, so their content has to be judged by eye.
struct Screen {
  int widthPx;
  int heightPx;
};

class BattleGalleryTest : public Engine::testing::WorldTest, public ::testing::WithParamInterface<Screen> {
 protected:
  // The world fixture's base is constructed before render_, so engine_ already exists when the
  // renderer is attached to it.
  BattleGalleryTest() : render_(stage::OffscreenBackend::Open(GetParam().widthPx, GetParam().heightPx)) {
    render_.AttachTo(*engine_);
    RegisterBattleTemplates();
  }

  stage::Object& Put(const std::string& path, stage::Vector3 at) {
    stage::Handle<stage::Object> object = stage::Templates::Instantiate(path);
    EXPECT_TRUE(object) << path;
    object->GetTransform().SetLocalPosition(at);
    return *object;
  }

  // Makes a statue that can take a blow: side and receiver type are set before it joins the world,
  // and the maximum health of 1000 gives the damage in the test a known scale.
  Engine::Entities::Entity& Statue(FactionType side, const char* skin, float x) {
    stage::Object& object = Put(kStatueTemplate, {x, 0.0F, 0.0F});
    // A negative x scale mirrors the enemy's statue so that it faces the player's.
    if (side == FactionType::Enemy) object.GetTransform().SetLocalScale({-1.0F, 1.0F, 1.0F});
    auto& statue = *object.GetComponent<Engine::Entities::Entity>();
    Engine::Strategy::Provider::SetUpFaction(statue, side, Engine::Components::ReceiverType::Statue);
    object.GetComponent<Engine::Components::Health>()->SetMaxHealth(1000.0F);
    object.GetComponent<Engine::Components::SkeletonAnimation>()->SetSkin(skin);
    world_->AddEntity(statue);
    return statue;
  }

  // Belongs to the derived fixture, so it is destroyed before the engine held by the base.
  stage::RenderSystem render_;
};

TEST_P(BattleGalleryTest, TheBattlefieldsObjectsAreDrawnReadably) {
  render_.Camera().SetOrthographicSize(4.5F);
  render_.Camera().SetPosition({4.0F, 3.0F});
  for (int layer = 1; layer <= 4; ++layer) Put(BackgroundLayerPath(layer, 2), {});
  Engine::Entities::Entity& ally = Statue(FactionType::Ally, "Level1", -3.0F);
  Engine::Entities::Entity& enemy = Statue(FactionType::Enemy, "Enemy", 11.0F);
  auto& mine = *Put(kAllyMineTemplate, {3.0F, 0.0F, 0.0F}).GetComponent<Engine::Entities::Mine>();
  mine.SetMaxGold(1000);
  // Leaves 700 of 1000, so the mine is shown partly used up instead of full.
  mine.TakeGold(300);
  // The arrow is only placed and tilted. It gets no side and is not added to the world, unlike the
  // ray below.
  Put(Engine::Strategy::Weapon::kArrowTemplate, {6.0F, 3.2F, 0.0F}).GetTransform().SetLocalEulerAngles({0, 0, -12.0F});
  stage::Object& ray = Put(Engine::Entities::Statue::kLaserRayTemplate, {-3.2F, 3.7F, 0.0F});
  Engine::Strategy::Provider::SetUpFaction(*ray.GetComponent<Engine::Entities::Entity>(), FactionType::Ally,
                                           Engine::Components::ReceiverType::NotReceiver);
  world_->AddEntity(*ray.GetComponent<Engine::Entities::Entity>());
  for (const auto& [x, skin] : {std::pair{1.0F, "Level0"}, std::pair{7.5F, "Enemy"}}) {
    stage::Object& miner = Put(UnitTemplatePath(Engine::Entities::EntityType::Miner), {x, 0.0F, 0.0F});
    miner.GetComponent<Engine::Components::SkeletonAnimation>()->SetSkin(skin);
    // Mirrors just the miner at 7.5, the one with the enemy skin; the miner at 1.0 stays
    // unmirrored.
    if (x > 5.0F) miner.GetTransform().SetLocalScale({-1.0F, 1.0F, 1.0F});
  }
  // The pool is in the scene, and has had a frame and some steps, before the blows that need it
  // for their numbers.
  Put(kDamageTextPoolTemplate, {});
  Frame(0.02);
  Steps(30);

  // Each statue is named as the dealer of the other's damage. From 1000 health the ally's is left
  // with 650 and the enemy's with 880, so the two bars differ visibly.
  ally.GetObject().GetComponent<Engine::Components::DamageReceiver>()->TakeDamage(&enemy, 350.0F);
  enemy.GetObject().GetComponent<Engine::Components::DamageReceiver>()->TakeDamage(&ally, 120.0F);
  Frame(0.3);
  const stage::TextMesh* number = nullptr;
  for (stage::TextMesh* text : Engine::UI::DamageTextPool::Instance()->GetObject().GetComponentsInChildren<stage::TextMesh>()) {
    // Texts that are not active are passed over, and the last active one found is kept. The check
    // below expects it to be the enemy statue's 120, not the ally's 350.
    if (text->GetObject().ActiveSelf()) number = text;
  }
  ASSERT_NE(number, nullptr) << "a blow shows its number";
  EXPECT_EQ(number->Text(), "120");

  const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "battle-gallery";
  std::filesystem::create_directories(folder);
  const std::string name = "battlefield-" + std::to_string(GetParam().widthPx) + ".png";
  EXPECT_TRUE(static_cast<bool>(render_.SaveScreenshot((folder / name).string()))) << name;
}

// Every unit kind from its template, the player's facing right in its first tier and the enemy's
// facing left below it.
TEST_P(BattleGalleryTest, EveryUnitKindIsDrawnInBothSidesColours) {
  render_.Camera().SetOrthographicSize(3.9F);
  render_.Camera().SetPosition({6.6F, 1.4F});
  for (int layer = 1; layer <= 4; ++layer) Put(BackgroundLayerPath(layer, 1), {});
  using Engine::Entities::EntityType;
  const EntityType kinds[] = {EntityType::Miner, EntityType::Sword,  EntityType::Archer,      EntityType::Spear,
                              EntityType::Wizard, EntityType::Giant, EntityType::Healer,      EntityType::Minion,
                              EntityType::Boss,   EntityType::SpearLegend};
  float x = -0.2F;
  for (const EntityType kind : kinds) {
    const float width = kind == EntityType::Boss || kind == EntityType::Giant ? 2.2F : 1.1F;
    // Half the width is added before placing and half after, which centres each unit in its own
    // slot. From -0.2 the miner stands at 0.35 and the sword at 1.45; the giant, with its 2.2
    // slot, stands at 6.4. The row ends at 13.0, so the camera's x of 6.6 is near its middle.
    x += width * 0.5F;
    for (const bool ally : {true, false}) {
      stage::Object& unit = Put(UnitTemplatePath(kind), {x, ally ? 1.2F : -1.4F, 0.0F});
      auto& look = *unit.GetComponent<Engine::Components::SkeletonAnimation>();
      // The legend spear wears the same skin in both rows; the other kinds change skin with the
      // side.
      look.SetSkin(kind == EntityType::SpearLegend ? "Legend" : ally ? "Level0" : "Enemy");
      if (!ally) unit.GetTransform().SetLocalScale({-1.0F, 1.0F, 1.0F});
    }
    x += width * 0.5F;
  }
  Frame(0.3);
  const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "battle-gallery";
  std::filesystem::create_directories(folder);
  const std::string name = "units-" + std::to_string(GetParam().widthPx) + ".png";
  EXPECT_TRUE(static_cast<bool>(render_.SaveScreenshot((folder / name).string()))) << name;
}

// One kind through its skins: the player's tiers and looks, then the enemy's, the viking ones on
// the viking skeleton as the game switches to it.
TEST_P(BattleGalleryTest, ASwordsSkinsAreToldApart) {
  render_.Camera().SetOrthographicSize(2.9F);
  render_.Camera().SetPosition({4.4F, 1.6F});
  for (int layer = 1; layer <= 4; ++layer) Put(BackgroundLayerPath(layer, 4), {});
  const char* skins[] = {"Level0", "Level1", "Level2", "Level3", "egypt1", "ice2", "japan3", "lama0",
                         "viking1", "Enemy",  "Enemy2", "Enemy_egypt3", "Enemy_ice1", "Enemy_viking2"};
  float x = 0.0F;
  for (const char* skin : skins) {
    stage::Object& unit = Put(UnitTemplatePath(Engine::Entities::EntityType::Sword), {x, 0.6F, 0.0F});
    auto& look = *unit.GetComponent<Engine::Components::SkeletonAnimation>();
    // Matches viking1 as well as Enemy_viking2. The asset is switched before SetSkin, so that the
    // skin is chosen on the skeleton it belongs to.
    if (std::string(skin).find("viking") != std::string::npos) look.SetVikingAsset();
    look.SetSkin(skin);
    // Fourteen skins at this spacing put the last one at 8.84, which makes 4.42 the middle of the
    // row, close to the camera's x.
    x += 0.68F;
  }
  Frame(0.3);
  const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "battle-gallery";
  std::filesystem::create_directories(folder);
  const std::string name = "sword-skins-" + std::to_string(GetParam().widthPx) + ".png";
  EXPECT_TRUE(static_cast<bool>(render_.SaveScreenshot((folder / name).string()))) << name;
}

INSTANTIATE_TEST_SUITE_P(Screens, BattleGalleryTest, ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}));

}  // namespace
}  // namespace Content
