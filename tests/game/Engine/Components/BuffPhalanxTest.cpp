/*
 * Gives a spearman phalanx talents for various head counts and reads the bonuses they leave in its
 * Shootable. Each talent writes under its own key into the defence and damage maps, which are the
 * state that talents on the same entity share. The tests cover the threshold, several talents side
 * by side and a repeated grant.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "Engine/Components/Shootable.h"
#include "Engine/Components/Updater.h"
#include "Engine/Components/BuffPhalanx.h"
#include "stage/core/Engine.h"
#include "stage/core/Object.h"

namespace Engine::Components {
namespace {

class BuffPhalanxTest : public ::testing::Test {
 protected:
  BuffPhalanxTest() {
    stage::Object& object = stage::Object::Create("Spear");
    spear_ = &object.AddComponent<Entities::Entity>();
    spear_->SetType(Entities::EntityType::Spear);
    object.AddComponent<Updater>();
    shootable_ = &object.AddComponent<Shootable>();
  }

  // Adds a new talent component on every call, so a second call does not raise the count of the
  // first one. What carries over between calls is the content of the Shootable's maps.
  template <typename Talent>
  void Count(std::int32_t spears) {
    auto& talent = spear_->GetObject().AddComponent<Talent>();
    talent.SetSpear(spear_);
    talent.SetCount(spears);
  }

  // Member initialisers run before the constructor body, so the engine exists by the time the
  // first object is created.
  std::unique_ptr<stage::Engine> engine_ = std::make_unique<stage::Engine>();
  Entities::Entity* spear_ = nullptr;
  Shootable* shootable_ = nullptr;
};

TEST_F(BuffPhalanxTest, FiveSpearmenGiveTheFirstTalentFourGiveNothing) {
  Count<BuffPhalanx1>(4);
  EXPECT_TRUE(shootable_->DefenseStats.empty());
  EXPECT_TRUE(shootable_->DamageStats.empty());
  Count<BuffPhalanx1>(5);
  EXPECT_EQ(shootable_->DefenseStats, (std::map<std::string, std::int32_t>{{"phalanx-1", 10}}));
  EXPECT_EQ(shootable_->DamageStats, (std::map<std::string, float>{{"phalanx-1", 10.0F}}));
}

TEST_F(BuffPhalanxTest, FifteenSpearmenGiveAllThreeEachUnderItsKey) {
  Count<BuffPhalanx1>(15);
  Count<BuffPhalanx2>(15);
  Count<BuffPhalanx3>(15);
  EXPECT_EQ(shootable_->DefenseStats,
            (std::map<std::string, std::int32_t>{{"phalanx-1", 10}, {"phalanx-2", 10}, {"phalanx-3", 10}}));
  EXPECT_EQ(shootable_->DamageStats.size(), 3U);
}

TEST_F(BuffPhalanxTest, TheBonusIsGivenOnlyOnce) {
  Count<BuffPhalanx2>(10);
  // A marker value that the talent itself would not write. If the second component granted the
  // bonus again, the 3 would be replaced or added to.
  shootable_->DamageStats["phalanx-2"] = 3.0F;
  Count<BuffPhalanx2>(12);
  EXPECT_EQ(shootable_->DamageStats.at("phalanx-2"), 3.0F);
}

}  // namespace
}  // namespace Engine::Components
