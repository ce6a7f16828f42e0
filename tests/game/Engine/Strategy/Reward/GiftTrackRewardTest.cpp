/*
 * Checks how reward texts become reward kinds and boosters, and how the subscription configuration
 * becomes one row of gifts per subscription type. ElementReward keeps the text and works out its
 * kind on request, while DefaultVipManager parses its JSON in the constructor and answers lookups
 * with a pointer, null when there is no row. Bad input is logged and does not stop construction.
 */
#include <gtest/gtest.h>

#include "Engine/Strategy/Reward/DefaultVipManager.h"
#include "stage/base/Log.h"

namespace Engine::Strategy::Subscription {
namespace {

TEST(ElementRewardTest, RewardTextsMapToTheirKinds) {
  struct Case {
    const char* reward;
    RewardType type;
    BoosterType booster;
  };
  // Any text here other than "gold" and "gem" counts as a booster, and an unreadable booster
  // becomes MinerHarder. Gold and gem also answer MinerHarder, so GetRewardType has to be asked
  // before the booster means anything.
  const Case cases[] = {
      {"gold", RewardType::Gold, BoosterType::MinerHarder},      {"gem", RewardType::Gem, BoosterType::MinerHarder},
      {"Griffon", RewardType::Booster, BoosterType::Griffon},    {"Training", RewardType::Booster, BoosterType::Training},
      {"SwordRage", RewardType::Booster, BoosterType::SwordRage}, {"chest", RewardType::Booster, BoosterType::MinerHarder},
      {"Unknown", RewardType::Booster, BoosterType::MinerHarder}, {"", RewardType::Booster, BoosterType::MinerHarder},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reward);
    const ElementReward element{c.reward, 3};
    EXPECT_EQ(element.GetRewardType(), c.type);
    EXPECT_EQ(element.GetBoosterType(), c.booster);
  }
}

TEST(ElementRewardTest, AnUnknownBoosterTextIsLogged) {
  stage::ScopedLogCapture log;
  // The extra parentheses are needed because the preprocessor would split the macro arguments at
  // the comma inside the braces.
  EXPECT_EQ((ElementReward{"chest", 1}.GetBoosterType()), BoosterType::MinerHarder);
  EXPECT_TRUE(log.Sink().Contains("chest"));
}

TEST(DefaultVipManagerTest, RowsKeepTheirGiftsInSlotOrder) {
  const DefaultVipManager manager(R"({"subscriptions":[
      {"type":"normal","elements":[{"reward":"gem","amount":20},{"reward":"Griffon","amount":1}]},
      {"type":"vip","elements":[{"reward":"gold","amount":1500}]}]})");
  const VipReward* normal = manager.GetVipReward(SubscriptionType::Normal);
  ASSERT_NE(normal, nullptr);
  // The size is asserted before the indexing below, which would otherwise read past the end of a
  // short list.
  ASSERT_EQ(normal->Elements.size(), 2u);
  EXPECT_EQ(normal->Elements[0].GetRewardType(), RewardType::Gem);
  EXPECT_EQ(normal->Elements[0].Amount, 20);
  EXPECT_EQ(normal->Elements[1].GetBoosterType(), BoosterType::Griffon);
  EXPECT_EQ(normal->Elements[1].Amount, 1);
  const VipReward* vip = manager.GetVipReward(SubscriptionType::Vip);
  ASSERT_NE(vip, nullptr);
  EXPECT_EQ(vip->Type, SubscriptionType::Vip);
  EXPECT_EQ(vip->Elements.at(0).Amount, 1500);
}

// Rows of the same type are not merged: merging would give three gifts with amount 1 first,
// whereas the later row alone gives two, starting with 2.
TEST(DefaultVipManagerTest, ALaterRowOfTheSameTypeReplacesTheEarlierOne) {
  const DefaultVipManager manager(R"({"subscriptions":[
      {"type":"normal","elements":[{"reward":"gem","amount":1}]},
      {"type":"normal","elements":[{"reward":"gold","amount":2},{"reward":"gold","amount":3}]}]})");
  const VipReward* normal = manager.GetVipReward(SubscriptionType::Normal);
  ASSERT_NE(normal, nullptr);
  ASSERT_EQ(normal->Elements.size(), 2u);
  EXPECT_EQ(normal->Elements[0].Amount, 2);
}

TEST(DefaultVipManagerTest, MissingRowsUnknownTypesAndBadTextsGiveNoRow) {
  stage::ScopedLogCapture log;
  // The unknown type is logged and skipped without losing the row after it. A row with no
  // "elements" still exists with an empty list, which differs from the null of an absent row.
  const DefaultVipManager onlyNormal(R"({"subscriptions":[{"type":"gold-track","elements":[]},{"type":"normal"}]})");
  EXPECT_EQ(onlyNormal.GetVipReward(SubscriptionType::Vip), nullptr);
  ASSERT_NE(onlyNormal.GetVipReward(SubscriptionType::Normal), nullptr);
  EXPECT_TRUE(onlyNormal.GetVipReward(SubscriptionType::Normal)->Elements.empty());
  EXPECT_TRUE(log.Sink().Contains("gold-track"));

  // The text is cut off in the middle of an array. The manager is still built, holds no rows and
  // logs the configuration's name.
  const DefaultVipManager broken("[1,2");
  EXPECT_EQ(broken.GetVipReward(SubscriptionType::Normal), nullptr);
  EXPECT_TRUE(log.Sink().Contains("vip_config"));
}

}  // namespace
}  // namespace Engine::Strategy::Subscription
