// Giving a pooled object back: its subtree goes inactive, its use life dies and a new one starts,
// and every component hears that the use ended.
#include <gtest/gtest.h>

#include "EngineFixture.h"

namespace stage::testing {
namespace {

class UseCounter final : public ComponentOf<UseCounter> {
 public:
  int ended = 0;

 protected:
  void OnEndUse() override { ++ended; }
};

class EndUseTest : public EngineTest {};

TEST_F(EndUseTest, EndingAUseDeactivatesTheSubtreeAndRenewsItsUseLife) {
  Object& arrow = Object::Create("Arrow");
  Object& tip = arrow.AddChild("Tip");
  auto& own = arrow.AddComponent<UseCounter>();
  auto& child = tip.AddComponent<UseCounter>();
  const Liveness firstUse = tip.UseLife();
  const Liveness objectLife = arrow.Life();

  arrow.EndUse();

  EXPECT_FALSE(arrow.ActiveSelf());
  EXPECT_EQ(own.ended, 1);
  EXPECT_EQ(child.ended, 1);
  EXPECT_FALSE(firstUse.Alive()) << "what was kept for the last use is gone";
  EXPECT_TRUE(tip.UseLife().Alive()) << "the next use has a life of its own";
  EXPECT_TRUE(objectLife.Alive()) << "the object itself lives on in its pool";

  const Liveness secondUse = arrow.UseLife();
  arrow.Destroy();
  Frame();
  EXPECT_FALSE(secondUse.Alive());
}

}  // namespace
}  // namespace stage::testing
