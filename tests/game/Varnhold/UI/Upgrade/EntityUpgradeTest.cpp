/*
 * Checks how an upgrade row dresses its preview for the current skin: which asset it uses, the
 * scale and place of statues, the red dot on the skins button, and the sound on a change. The row
 * asks the skin manager during Init and SetSkin, so a test sets the name or red dot in skins_
 * before either call. Sounds end up in journal_ through a recording audio service.
 */
#include "Varnhold/UI/Upgrade/EntityUpgrade.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Varnhold/Analytics/AnalyticsFixture.h"
#include "game/Varnhold/Dialog/DialogRecorders.h"
#include "game/Varnhold/EngineFixture.h"
#include "Engine/Strategy/Skill/DefaultSkillManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/core/Object.h"
#include "stage/core/Transform.h"

namespace Varnhold::UI {
namespace {

using Engine::Entities::EntityType;

// Hands out the skin names the test queues, whatever the total.
class ScriptedSkins final : public Manager::ISkinManager {
 public:
  [[nodiscard]] stage::Task<bool> Initialize() override { return stage::Task<bool>::FromResult(true); }
  [[nodiscard]] std::vector<std::string> GenerateSkinNames(EntityType, Engine::Entities::FactionType) const override {
    return {};
  }
  [[nodiscard]] std::vector<std::string> GenerateSkinDisplayName(EntityType) const override { return {}; }
  [[nodiscard]] std::string GetSkinName(std::int32_t, const Engine::Strategy::Skill::ISkillManager&, EntityType,
                                        Engine::Entities::FactionType) override {
    // The total passed in is ignored, so the numbers given to SetSkin do not choose the look;
    // `name` alone does.
    return name;
  }
  // Only the red dot can be changed by a test; both indices stay 0.
  [[nodiscard]] Manager::SkinIndex GetSkinIndex(EntityType) const override { return {0, 0, redDot}; }
  bool UpdateCurrentIndex(EntityType, std::int32_t) override { return false; }
  void ClearRedDot(EntityType) override {}
  [[nodiscard]] std::int32_t GetMaxLevel(EntityType, const Engine::Strategy::Skill::ISkillManager&) const override {
    return 0;
  }
  std::string name;
  bool redDot = false;
};

// An upgrade manager that never changes: a default skill table, level 1 for each of the five
// skills and a total of 0, whatever the entity. It keeps upgrades from influencing the row.
class NoUpgrades final : public Manager::UpgradeManager {
 public:
  [[nodiscard]] stage::Task<bool> Initialize() override { return stage::Task<bool>::FromResult(true); }
  [[nodiscard]] const Manager::SkillTable& GetSkills() const override { return table_; }
  [[nodiscard]] Manager::SkillLevels GetStepSkill(EntityType) const override { return {1, 1, 1, 1, 1}; }
  void UpgradeSkill(EntityType, std::int32_t) override {}
  [[nodiscard]] std::int32_t GetTotalSkill(EntityType) const override { return 0; }

 private:
  Manager::SkillTable table_;
};

class EntityUpgradeTest : public Testing::EngineTest {
 protected:
  EntityUpgradeTest() {
    // Clears what was registered before, so that the row finds the recording audio service and no
    // other.
    Manager::ServiceLocator::Reset();
    Manager::ServiceLocator::Register<Dialog::Testing::RecordingAudio>(
        std::make_unique<Dialog::Testing::RecordingAudio>(journal_));
  }
  // A destructor's body runs before the members are destroyed, so the audio service is let go
  // while the journal_ it writes to still exists.
  ~EntityUpgradeTest() override { Manager::ServiceLocator::Reset(); }

  // A row with the parts that Init needs, not yet initialised, so that a test can set up the skins
  // first.
  EntityUpgrade& Row(EntityType kind) {
    stage::Object& object = stage::Object::Create("Row");
    auto& row = object.AddComponent<EntityUpgrade>();
    row.entityType = kind;
    // Plain marker names: the tests only compare which of the two ends up as the preview's sprite.
    row.dataAsset = "own";
    row.vikingAsset = "viking";
    stage::Object& preview = stage::Object::Create("Preview");
    // A place that differs from zero on both axes, so the statue test can tell that x is replaced
    // while y is kept.
    preview.GetTransform().SetLocalPosition({5.0F, 7.0F, 0.0F});
    row.skeletonGraphic = &preview.AddComponent<stage::Image>();
    stage::Object& skinButton = stage::Object::Create("ButtonSkin");
    row.buttonSkin = &skinButton.AddComponent<ButtonSkin>();
    row.buttonSkin->redDot = &stage::Object::Create("RedDot");
    return row;
  }
  void Init(EntityUpgrade& row) { row.Init(levels_, skillManager_, upgrades_, skins_); }

  Dialog::Testing::Journal journal_;
  ScriptedSkins skins_;
  Engine::Strategy::Skill::DefaultSkillManager skillManager_{Engine::Strategy::Skill::SkillConfig{}};
  Analytics::Testing::FakeLevelStore levels_;
  NoUpgrades upgrades_;
};

// The name decides the asset: "viking2" selects the viking one, while "Level0" and "Level3" give
// the row's own.
TEST_F(EntityUpgradeTest, TheSwordWearsTheVikingLookForVikingSkinsAndBack) {
  EntityUpgrade& row = Row(EntityType::Sword);
  skins_.name = "Level0";
  Init(row);
  EXPECT_EQ(row.skeletonGraphic->Sprite(), "own");
  EXPECT_TRUE(journal_.empty());  // the first set-up plays no sound
  skins_.name = "viking2";
  row.SetSkin(3);
  EXPECT_EQ(row.skeletonGraphic->Sprite(), "viking");
  skins_.name = "Level3";
  row.SetSkin(4);
  EXPECT_EQ(row.skeletonGraphic->Sprite(), "own");
  row.SetSkin(4);  // the same skin again: no sound
  // Init and three SetSkin calls give two sounds: one for the change to "viking2" and one for the
  // change to "Level3".
  EXPECT_EQ(journal_, (Dialog::Testing::Journal{"sound 12", "sound 12"}));
}

TEST_F(EntityUpgradeTest, StatueSkinsSetTheirOwnScaleAndPlace) {
  struct Case {
    const char* skin;
    float scale, x;
  };
  // For example "statue4" is drawn at scale 0.26 and moved from x = 5 to x = 20, while "statue5"
  // gets 0.34 and 34. In all three cases y stays at the 7 set in Row.
  for (const Case& c : {Case{"statue4", 0.26F, 20.0F}, Case{"statue5", 0.34F, 34.0F}, Case{"statue1", 0.3F, 34.0F}}) {
    // A new row for each case, so no scale or place is carried over from the case before.
    EntityUpgrade& row = Row(EntityType::Statue);
    skins_.name = c.skin;
    Init(row);
    const stage::Transform& preview = row.skeletonGraphic->GetTransform();
    EXPECT_FLOAT_EQ(preview.LocalScale().x, c.scale) << c.skin;
    EXPECT_FLOAT_EQ(preview.LocalPosition().x, c.x) << c.skin;
    EXPECT_FLOAT_EQ(preview.LocalPosition().y, 7.0F) << c.skin;
  }
}

TEST_F(EntityUpgradeTest, TheSkinsButtonShowsANewlyReachedSkin) {
  EntityUpgrade& row = Row(EntityType::Miner);
  skins_.redDot = true;
  Init(row);
  EXPECT_TRUE(row.buttonSkin->redDot->ActiveSelf());
  skins_.redDot = false;
  // Reads the red dot again, so a row already set up loses its mark without another Init.
  row.SetSkin(0);
  EXPECT_FALSE(row.buttonSkin->redDot->ActiveSelf());
}

}  // namespace
}  // namespace Varnhold::UI
