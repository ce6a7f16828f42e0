// The lobby's choice among probed servers.
#include "Varnhold/Pvp/Lobby/LatencyChoice.h"

#include <gtest/gtest.h>

namespace Varnhold::Pvp {
namespace {

using Outcome = LatencyChoice::Outcome;

TEST(LatencyChoiceTest, SmallestAnswerWinsFirstOnTiesAndOpenSlotsWait) {
  struct Case {
    std::vector<std::int32_t> latencies;
    Outcome outcome;
    std::size_t index;
  };
  // A slot holds -1 for a failed probe, 0 for one still open and a positive number for an answer.
  // One open slot is enough to wait, even beside an answer of 80. SlotOf turns a latency of 0 into
  // 1, so an instant answer is not taken for an open slot and still beats 5.
  const std::vector<Case> cases{
      {{120, 120}, Outcome::Chosen, 0},
      {{90, 40, 60}, Outcome::Chosen, 1},
      {{-1, 80}, Outcome::Chosen, 1},
      {{LatencyChoice::SlotOf(0), 5}, Outcome::Chosen, 0},
      {{80, 0}, Outcome::Waiting, 0},
      {{-1, -1, -1}, Outcome::AllFailed, 0},
      {{}, Outcome::AllFailed, 0},
  };
  for (const Case& c : cases) {
    const LatencyChoice choice = LatencyChoice::Check(c.latencies);
    EXPECT_EQ(choice.outcome, c.outcome) << ::testing::PrintToString(c.latencies);
    EXPECT_EQ(choice.index, c.index) << ::testing::PrintToString(c.latencies);
  }
  EXPECT_EQ(LatencyChoice::SlotOf(0), 1);
}

}  // namespace
}  // namespace Varnhold::Pvp
