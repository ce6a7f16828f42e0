/*
 * Checks that an opened queue keeps going past items that throw: 2 and 3 fail, 4 still runs, and
 * the caller gets the runtime_error of 2, not the int thrown by 3.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "Omberlyn/Runtime/Manager/GatedQueue.h"

namespace Omberlyn::Internal {
namespace {

TEST(GatedQueueTest, AThrowingItemStrandsNothingBehindIt) {
  std::vector<int> ran;
  GatedQueue<int> queue(8, [&ran](int& item) {
    if (item == 2) throw std::runtime_error("second");
    if (item == 3) throw 3;
    ran.push_back(item);
  });
  for (const int item : {1, 2, 3, 4}) EXPECT_TRUE(queue.Submit(item));
  EXPECT_THROW(queue.Answer(true), std::runtime_error);
  EXPECT_EQ(ran, (std::vector<int>{1, 4}));
  EXPECT_TRUE(queue.Submit(5));
  EXPECT_EQ(ran, (std::vector<int>{1, 4, 5}));
}

}  // namespace
}  // namespace Omberlyn::Internal
