/*
 * Checks that the gold manager passes earnings to its callback and does not change the balances
 * itself. In Golds, index 0 is the ally's balance and index 1 the enemy's.
 */
#include "Engine/Manager/DefaultGoldManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace Engine::Manager {
namespace {

using Entities::FactionType;

TEST(DefaultGoldManagerTest, EarningsReachTheGoldOnlyThroughTheCallback) {
  std::vector<std::pair<FactionType, int>> paid;
  // The callback needs the manager that is constructed with it, so it captures this pointer by
  // reference; the pointer must be set before Spawn runs the callback.
  IGoldManager* manager = nullptr;
  // What the level view's callback does: credit the side.
  DefaultGoldManager gold(
      [&paid, &manager](FactionType faction, int amount) {
        paid.emplace_back(faction, amount);
        manager->Golds()[faction == FactionType::Ally ? 0 : 1] += amount;
      },
      {500, 600});
  manager = &gold;
  gold.Spawn(FactionType::Enemy, 10);
  EXPECT_EQ(gold.Golds(), (std::array<int, 2>{500, 610}));
  EXPECT_EQ(paid, (std::vector<std::pair<FactionType, int>>{{FactionType::Enemy, 10}}));
}

TEST(DefaultGoldManagerTest, WithoutACallbackEarningsChangeNothing) {
  DefaultGoldManager gold(nullptr, {500, 600});
  gold.Spawn(FactionType::Ally, 10);
  EXPECT_EQ(gold.Golds(), (std::array<int, 2>{500, 600}));
  gold.Golds()[0] -= 100;
  EXPECT_EQ(gold.Golds()[0], 400);
}

}  // namespace
}  // namespace Engine::Manager
