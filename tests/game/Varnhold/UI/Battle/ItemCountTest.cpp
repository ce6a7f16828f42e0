/*
 * Covers the HUD's number counters through GoldBar and SoldierCount: when the text is rewritten,
 * how the population reads against its cap, and the red shake of an alarm. Make builds a counter
 * of either class, and the tests read its text, colour and position.
 */
#include "Varnhold/UI/Battle/ItemCount.h"

#include <gtest/gtest.h>

#include "Varnhold/UI/Battle/GoldBar.h"
#include "Varnhold/UI/Battle/SoldierCount.h"
#include "game/Varnhold/EngineFixture.h"
#include "stage/base/Random.h"
#include "stage/core/Object.h"
#include "stage/core/Transform.h"

namespace Varnhold::UI {
namespace {

class ItemCountTest : public Varnhold::Testing::EngineTest {
 protected:
  // A counter of class T whose number sits at (100, 40) and reads "-" until the code writes it.
  template <typename T>
  T& Make() {
    stage::Object& object = stage::Object::Create("Counter");
    auto& counter = object.AddComponent<T>();
    stage::Object& text = object.AddChild("Amount");
    // Away from the origin, so that a number sent back to zero is not mistaken for one put back in
    // its place.
    text.GetTransform().SetPosition({100.0F, 40.0F, 0.0F});
    counter.displayText = &text.AddComponent<stage::Text>();
    counter.displayText->SetText("-");
    Frame();
    return counter;
  }
  // White has green 1 and red has green 0, so this one channel tells them apart.
  [[nodiscard]] static bool Red(const ItemCount& counter) { return counter.displayText->GetColor().g == 0.0F; }
  [[nodiscard]] static stage::Vector3 Where(const ItemCount& counter) {
    return counter.displayText->GetTransform().Position();
  }

  // A fixed seed for the test's life, so that random offsets repeat from run to run.
  stage::ScopedRandom random_{7};
};

TEST_F(ItemCountTest, AValueEqualToTheOneHeldChangesNothing) {
  GoldBar& gold = Make<GoldBar>();
  gold.SetAmount(0);
  EXPECT_EQ(gold.displayText->GetText(), "-") << "a fresh counter written 0 keeps the scene's text";
  gold.SetAmount(250);
  EXPECT_EQ(gold.displayText->GetText(), "250");
  gold.displayText->SetText("stale");
  gold.SetAmount(250);
  EXPECT_EQ(gold.displayText->GetText(), "stale") << "the same value is not written again";
  gold.SetAmount(251);
  EXPECT_EQ(gold.displayText->GetText(), "251");
}

TEST_F(ItemCountTest, ThePopulationShowsTheCountAgainstTheCap) {
  SoldierCount& population = Make<SoldierCount>();
  population.SetMaxSoldier(30);
  population.SetAmount(12);
  EXPECT_EQ(population.displayText->GetText(), "12 / 30");
  population.SetMaxSoldier(40);
  population.UpdateDisplay();
  EXPECT_EQ(population.displayText->GetText(), "12 / 40");
}

TEST_F(ItemCountTest, AShakeTurnsTheNumberRedAroundItsPlaceThenPutsItBackWhite) {
  GoldBar& gold = Make<GoldBar>();
  const stage::Vector3 start = Where(gold);
  gold.AlarmNotEnough();
  Frames(2);
  EXPECT_TRUE(Red(gold));
  const stage::Vector3 shaken = Where(gold);
  EXPECT_NE(shaken, start);
  // Squared lengths are compared, which needs no root; the 1e-3 takes up float rounding.
  const stage::Vector3 offset = shaken - start;
  EXPECT_LE(offset.x * offset.x + offset.y * offset.y + offset.z * offset.z,
            ItemCount::kShakeDistance * ItemCount::kShakeDistance + 1e-3F);
  Frames(30);
  EXPECT_FALSE(Red(gold));
  EXPECT_EQ(Where(gold), start);
}

TEST_F(ItemCountTest, OverlappingShakesStayRedUntilTheLastEnds) {
  SoldierCount& population = Make<SoldierCount>();
  population.AlarmFull();
  Frames(18);  // 0.3 s into the first shake
  population.AlarmFull();
  // This is 27 frames or 0.45 s after the first alarm, but only 9 frames or 0.15 s after the
  // second. The last check comes 29 frames after the second.
  Frames(9);  // the first has ended, the second runs
  EXPECT_TRUE(Red(population)) << "the second shake restarted the shared timer";
  Frames(20);
  EXPECT_FALSE(Red(population));
  // The second shake began while the first was moving the number, so it must return to the
  // original place and not to where it found it.
  EXPECT_EQ(Where(population), (stage::Vector3{100.0F, 40.0F, 0.0F}));
}

}  // namespace
}  // namespace Varnhold::UI
