/*
 * Sets up a statue that pays gold and checks the payment, the spawn position and the spawner it
 * runs. The spawner adds the time it receives to a float owned by the test, so the number of steps
 * that reached it can be read after ownership has moved to the component. A copy of the statue is
 * then compared with the original.
 */
#include "Engine/Components/GoldSpawnable.h"

#include <gtest/gtest.h>

#include "game/Engine/WorldFixture.h"

namespace Engine::testing {
namespace {

using Components::GoldSpawnable;

// Counts the battle time it is given.
class TimedSpawner final : public Strategy::Weapon::IWeapon {
 public:
  // The sum lives outside and must outlive the spawner.
  explicit TimedSpawner(float* seconds) : seconds_(seconds) {}
  [[nodiscard]] Strategy::Weapon::WeaponType Type() const override { return Strategy::Weapon::WeaponType::Spawn; }
  bool BeginShoot(Entities::Entity*) override { return false; }
  bool BeginSpawn() override { return true; }
  bool EndShoot() override { return false; }
  bool EndSpawn() override { return true; }
  void Update(float deltaSeconds) override { *seconds_ += deltaSeconds; }

 private:
  float* seconds_;
};

class GoldSpawnableTest : public WorldTest {};

TEST_F(GoldSpawnableTest, APaymentIsSpeedTimesTheIncomeAndTheSpawnerRunsOnBattleSteps) {
  Sword& statue = Make<Sword>("Statue");
  auto& gold = statue.GetObject().AddComponent<GoldSpawnable>();
  gold.SetAmount(2);
  gold.SetSkillAmount(1);
  EXPECT_EQ(gold.GetGoldsSpawn(), 60);
  // With no position callback set, the answer is the zero vector.
  EXPECT_EQ(gold.SpawnPositions(), (stage::Vector3{}));
  gold.SetSpawnPosition([] { return stage::Vector3{1.0F, 2.0F, 0.0F}; });
  EXPECT_EQ(gold.SpawnPositions(), (stage::Vector3{1.0F, 2.0F, 0.0F}));

  float seconds = 0.0F;
  world_->AddEntity(statue);
  // These two steps run without a spawner and must not be made up for once it is installed.
  Steps(2);
  gold.SetSpawner(std::make_unique<TimedSpawner>(&seconds));
  Steps(3);
  EXPECT_FLOAT_EQ(seconds, 3.0F * kStep) << "only the steps since it was installed";

  auto& copy = *stage::Object::Instantiate(statue.GetObject()).GetComponent<GoldSpawnable>();
  EXPECT_EQ(copy.GetGoldsSpawn(), 60);
  // The copy keeps the payment settings but starts without a spawner, which the original holds
  // through a unique pointer.
  EXPECT_EQ(copy.Spawner(), nullptr);
}

}  // namespace
}  // namespace Engine::testing
