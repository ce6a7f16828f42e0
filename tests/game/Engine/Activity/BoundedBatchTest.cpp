/*
 * Checks that a list longer than one batch is handed out over successive calls until every entry
 * has been served, and that a short list comes back whole and in order.
 */
#include "Engine/Activity/BoundedBatch.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace Engine::Activity {
namespace {

TEST(BoundedBatchTest, AListOverTheLimitIsServedInTurnsWithoutEverOverflowing) {
  std::vector<int> values(1500);
  std::vector<int*> stored;
  for (int& value : values) stored.push_back(&value);
  const Manager::CachedList<int, int> list(&stored);
  BoundedBatch<int> batch;

  std::set<int*> served;
  const std::vector<int*>& first = batch.Take(list);
  EXPECT_EQ(first.size(), BoundedBatch<int>::kMaxInstances);
  served.insert(first.begin(), first.end());
  const std::vector<int*>& second = batch.Take(list);
  EXPECT_EQ(second.size(), BoundedBatch<int>::kMaxInstances);
  served.insert(second.begin(), second.end());
  // The set drops repeats, so 1500 distinct pointers prove that the two batches together covered
  // the list.
  EXPECT_EQ(served.size(), 1500U) << "every entry had its turn within two steps";

  stored.resize(3);
  EXPECT_EQ(batch.Take(list), (std::vector<int*>{&values[0], &values[1], &values[2]})) << "in list order again";
}

}  // namespace
}  // namespace Engine::Activity
