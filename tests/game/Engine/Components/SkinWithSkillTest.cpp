// Upgrade skins: the skin service names the skin for the upgrade total, "viking" skins switch the
// skeleton to its alternative data, and a kind without skins keeps the one it wears.
#include <gtest/gtest.h>

#include <stdexcept>

#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/SkeletonAnimation.h"
#include "Engine/Strategy/Skill/ISkillManager.h"
#include "Varnhold/Manager/PlayerData/ISkinManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "game/Engine/WorldFixture.h"
#include "stage/anim/SkeletonAnimation.h"
#include "stage/anim/SkeletonData.h"

namespace Engine::testing {
namespace {

using Entities::EntityType;
using Entities::FactionType;

// Stands in for the skill service where only an object to pass along is needed. The lookups answer
// with neutral values: an empty list, null or 0.
class NoSkills final : public Strategy::Skill::ISkillManager {
 public:
  // Throwing makes a test fail visibly if the code under test starts to read the stats, instead of
  // letting it compute with invented ones.
  Stats& AllyStats() override { throw std::logic_error("not used"); }
  Stats& EnemyStats() override { throw std::logic_error("not used"); }
  const Strategy::Skill::SkillList& AllySkillList() const override { return list_; }
  const Strategy::Skill::EntitySkill* GetEntitySkill(EntityType) const override { return nullptr; }
  void ApplyEnemySkill(Entities::Entity&) const override {}
  void ApplyAllySkill(Entities::Entity&) const override {}
  std::int32_t GetTotalSkill(EntityType, FactionType) const override { return 0; }

 private:
  Strategy::Skill::SkillList list_;
};

// Sword tiers are viking skins; a Healer has no skin table.
class SkinTable final : public Varnhold::Manager::ISkinManager {
 public:
  stage::Task<bool> Initialize() override { co_return true; }
  std::vector<std::string> GenerateSkinNames(EntityType, FactionType) const override { return {}; }
  std::vector<std::string> GenerateSkinDisplayName(EntityType) const override { return {}; }
  // The name is built from the total alone, so 2 gives "viking2". The skill manager and the side
  // are ignored, and a Healer is answered with an exception instead of an empty name.
  std::string GetSkinName(std::int32_t total, const Strategy::Skill::ISkillManager&, EntityType type,
                          FactionType) override {
    if (type == EntityType::Healer) throw std::invalid_argument("no skins for Healer");
    return "viking" + std::to_string(total);
  }
  Varnhold::Manager::SkinIndex GetSkinIndex(EntityType) const override { return {}; }
  bool UpdateCurrentIndex(EntityType, std::int32_t) override { return false; }
  void ClearRedDot(EntityType) override {}
  std::int32_t GetMaxLevel(EntityType, const Strategy::Skill::ISkillManager&) const override { return 0; }
};

// The two data sets differ just in the skin "viking2". Finding that skin on the skeleton therefore
// tells which of the two is loaded.
constexpr const char* kPlain = R"({"bones": [{"name": "root"}], "slots": [], "skins": {"default": {}},
                                   "animations": {"Idle": {"duration": 1}}})";
constexpr const char* kViking = R"({"bones": [{"name": "root"}], "slots": [], "skins": {"default": {}, "viking2": {}},
                                    "animations": {"Idle": {"duration": 1}}})";

class SkinWithSkillTest : public WorldTest {
 protected:
  // The locator is given the fixture's own table together with a watch on its life, so the
  // registration is tied to this one test and not to the whole run.
  SkinWithSkillTest() {
    Varnhold::Manager::ServiceLocator::Register<Varnhold::Manager::ISkinManager>(skins_, life_.Watch());
    world_->SetskillManager(std::make_shared<NoSkills>());
  }
  // The skeleton starts with the plain data and the viking data is only handed over for later use.
  // Both are set before the unit joins the world, so the switch itself is left to the call under
  // test.
  Components::SkeletonAnimation& Unit(EntityType type) {
    Sword& unit = Make<Sword>("Unit", FactionType::Ally, type);
    auto& skeleton = unit.GetObject().AddComponent<stage::SkeletonAnimation>();
    skeleton.SetSkeletonData(stage::SkeletonData::Parse(std::string_view(kPlain), "plain").Value());
    auto& animation = unit.GetObject().AddComponent<Components::SkeletonAnimation>();
    animation.SetVikingData(stage::SkeletonData::Parse(std::string_view(kViking), "viking").Value());
    world_->AddEntity(unit);
    return animation;
  }

  SkinTable skins_;
  // Declared after the table on purpose of order: members are destroyed in reverse, so the watch
  // expires before the table it guards is gone.
  stage::LifeAnchor life_;
};

TEST_F(SkinWithSkillTest, AVikingSkinSwitchesToTheAlternativeSkeleton) {
  Components::SkeletonAnimation& sword = Unit(EntityType::Sword);
  sword.GetObject().GetComponent<Components::FactionComponent>()->SetSkinWithSkill(2);
  EXPECT_EQ(sword.Skin(), "viking2");
  // The skin's name alone would not prove the switch, since the component also reports names its
  // skeleton does not have. The data behind the skeleton is asked instead: the plain set would
  // return null here.
  EXPECT_NE(sword.GetObject().GetComponent<stage::SkeletonAnimation>()->GetSkeleton()->Data().FindSkin("viking2"), nullptr)
      << "the alternative data, which has the skin";
}

TEST_F(SkinWithSkillTest, AKindWithoutSkinsKeepsItsSkin) {
  Components::SkeletonAnimation& healer = Unit(EntityType::Healer);
  // A known skin is put on first, so that "unchanged" can be checked. The table throws for a
  // Healer whatever the total, and SetSkinWithSkill has to absorb that and leave the skin as it
  // was.
  healer.SetSkin("default");
  EXPECT_NO_THROW(healer.GetObject().GetComponent<Components::FactionComponent>()->SetSkinWithSkill(3));
  EXPECT_EQ(healer.Skin(), "default");
}

}  // namespace
}  // namespace Engine::testing
