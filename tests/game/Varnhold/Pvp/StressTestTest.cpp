// The load-test harness against the real server in test mode, on loopback. Its routines run on the
// time the test hands to Update; only the network is real.
#include "Varnhold/Pvp/StressTest.h"

#include <gtest/gtest.h>

#include "server/LoopbackServer.h"
#include "stage/base/Random.h"

namespace Varnhold::Pvp {
namespace {

using stage::net::NetEventType;

// Pairs one harness with its own server. Tests move the harness's routines by passing seconds to
// Update, and wait for network replies with frames of zero length.
class StressTestTest : public ::testing::Test {
 protected:
  StressTestTest() : harness_({"127.0.0.1", server_.Port(), std::string(kZoneName)}) {}

  // Runs frames of no time until the condition holds.
  bool FramesUntil(const std::function<bool()>& done) {
    // The deadline uses the real clock because replies cross a real socket; harness time stands
    // still during the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
      harness_.Update(0.0);
      if (done()) {
        return true;
      }
      std::this_thread::yield();
    }
    return false;
  }

  // True for an empty list as well, so check that the clients exist before relying on it.
  [[nodiscard]] bool AllLoggedIn() const {
    const auto clients = harness_.GameClients();
    return std::all_of(clients.begin(), clients.end(), [](auto* c) { return c->MySelf().has_value(); });
  }
  [[nodiscard]] bool InGameRoom(std::size_t index) const {
    const auto clients = harness_.GameClients();
    // The index is tested first, so a player not yet created counts as not being in a room.
    return index < clients.size() && clients[index]->LastJoinedRoom() && clients[index]->LastJoinedRoom()->isGame;
  }

  // Declaration order matters: the harness is built from the server's port, so the server must
  // come before it, and is destroyed after it.
  stage::ScopedRandom random_{5};
  server::LoopbackServer server_{server::LoopbackConfig(true)};
  StressTest harness_;
};

TEST_F(StressTestTest, ThreePlayersAreCreatedFifthsOfASecondApart) {
  ASSERT_TRUE(harness_.StartTest("3"));
  harness_.Update(0.0);
  EXPECT_EQ(harness_.GameClients().size(), 1U);
  // At 0.1 s the second player is not due yet; at 0.2 s it is. By 0.6 s there are three, and no
  // fourth follows.
  harness_.Update(0.1);
  EXPECT_EQ(harness_.GameClients().size(), 1U);
  harness_.Update(0.1);
  EXPECT_EQ(harness_.GameClients().size(), 2U);
  harness_.Update(0.2);
  harness_.Update(0.2);
  EXPECT_EQ(harness_.GameClients().size(), 3U);
  ASSERT_TRUE(FramesUntil([&] { return AllLoggedIn(); }));
  EXPECT_EQ(harness_.PlayerText(), "Players: 3");
}

TEST_F(StressTestTest, FirstPlayerCreatesARoomSecondJoinsAndUnitsStream) {
  ASSERT_TRUE(harness_.StartTest("2"));
  harness_.Update(0.0);
  ASSERT_TRUE(FramesUntil([&] { return InGameRoom(0); }));
  EXPECT_EQ(harness_.GameClients()[0]->LastJoinedRoom()->name, harness_.GameClients()[0]->MySelf()->name + "'s room");
  harness_.Update(0.2);
  ASSERT_TRUE(FramesUntil([&] { return InGameRoom(1); }));
  const auto clients = harness_.GameClients();
  EXPECT_EQ(clients[0]->LastJoinedRoom()->id, clients[1]->LastJoinedRoom()->id);
  EXPECT_EQ(harness_.RoomText(), "Rooms: 1");

  // "2" leads to 40 spawns per player, each answered to both: 80 fake units on each side.
  ASSERT_TRUE(FramesUntil([&] { return harness_.FakeUnitCount() == 160; }));
  int bundles = 0;
  std::size_t unitsInLast = 0;
  // The listener sits on the second client, so it counts what actually arrives there. It refers to
  // the two locals above, so frames must run only while they exist.
  clients[1]->AddEventListener(NetEventType::ExtensionResponse, [&](const stage::net::NetEvent& event) {
    if (event.cmd == "17") {
      ++bundles;
      unitsInLast = event.params.GetObjectArray(RoomField::BUNDLE_LIST_OBJECT)->size();
    }
  });
  // One step of 0.2 s makes a bundle due; the zero-length frames after it deliver it without
  // making another due.
  harness_.Update(0.2);
  ASSERT_TRUE(FramesUntil([&] { return bundles == 1; }));
  EXPECT_EQ(unitsInLast, 80U);
}

TEST_F(StressTestTest, PlayerCountMustBeAWholeNumberWithinTheCap) {
  // Covers no digits, zero, a negative, trailing text, a count just past the cap and a number too
  // large for 32 bits.
  for (const char* bad : {"", "abc", "0", "-2", "3x", "5001", "99999999999"}) {
    EXPECT_FALSE(harness_.StartTest(bad)) << bad;
  }
  // The first player of an accepted start appears at once, so a full second would reveal a routine
  // left behind by a refused one.
  harness_.Update(1.0);
  EXPECT_TRUE(harness_.GameClients().empty());
}

}  // namespace
}  // namespace Varnhold::Pvp
