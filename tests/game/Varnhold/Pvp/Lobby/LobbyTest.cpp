// The lobby scene against the game server on loopback: the probe pass, the name step, the login
// and the match. Frames run on the virtual clock; only the network is real.
#include "Varnhold/Pvp/Lobby/Lobby.h"

#include <gtest/gtest.h>

#include <asio/ip/tcp.hpp>

#include "Content/Pvp/LobbyScene.h"
#include "Varnhold/Manager/Storage/PlayerPrefs.h"
#include "Varnhold/Pvp/Lobby/PvpConfig.h"
#include "Varnhold/Pvp/Lobby/PvpManager.h"
#include "Varnhold/Pvp/Lobby/ServerConnection.h"
#include "Varnhold/Pvp/RoomCommand.h"
#include "game/Varnhold/Analytics/AnalyticsFixture.h"
#include "server/LoopbackServer.h"
#include "stage/core/Engine.h"
#include "stage/core/SceneManager.h"
#include "stage/core/SceneRegistry.h"
#include "stage/tween/TweenManager.h"

namespace Varnhold::Pvp {
namespace {

using stage::net::NetEventType;

class LobbyTest : public Analytics::Testing::AnalyticsFixture {
 protected:
  static constexpr const char* kBattleMarker = "OnlineBattle";

  // The battle scene is replaced by one that holds a single named object, so finding that object
  // tells a test that the lobby has opened the battle, without building a real one.
  LobbyTest() {
    stage::TweenManager::Main().AttachTo(*engine_);
    Content::Pvp::RegisterLobbyScene();
    stage::SceneRegistry::Register(Lobby::kBattleScene, [](stage::Scene& scene) { scene.CreateObject(kBattleMarker); });
  }
  // Tweens and engine go first, while the scenes are still registered and the server still runs.
  // The server addresses are static and would otherwise carry over into the next test.
  ~LobbyTest() override {
    stage::TweenManager::Main().KillAll();
    engine_.reset();
    stage::SceneRegistry::Unregister(Lobby::kBattleScene);
    stage::SceneRegistry::Unregister(Content::Pvp::kLobbyScene);
    PvpManager::ResetServers();
  }

  // Has to run before Open, since the lobby takes its addresses from PvpManager and begins probing
  // by itself. Several addresses are given as one string with commas.
  void UseServers(const std::string& ips, std::uint16_t port) {
    PvpConfig config;
    config.server_ips = ips;
    config.server_port = port;
    PvpManager::ApplyConfig(config);
  }
  // The load takes effect in the frame of no time, so the lobby can be looked up only after it.
  // Opening again replaces lobby_ with the new scene's lobby.
  Lobby& Open() {
    engine_->Scenes().LoadScene(Content::Pvp::kLobbyScene);
    Frame(0.0);
    lobby_ = stage::SceneManager::Main().FindFirstObjectOfType<Lobby>(true);
    EXPECT_NE(lobby_, nullptr);
    return *lobby_;
  }
  // The clock and the engine move by the same amount, so code that reads the time and code that
  // adds up frame lengths agree.
  void Frame(double seconds) {
    clock_.Advance(seconds);
    engine_->Tick(seconds);
  }
  // Frames of no time until the condition holds, for answers that cross the real loopback.
  bool FramesUntil(const std::function<bool()>& done, server::TestPlayer* other = nullptr) {
    // The limit is five seconds of real time, because the virtual clock stands still in this loop.
    // The other player's client is pumped by hand, as no scene drives it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
      Frame(0.0);
      if (other != nullptr) other->client.ProcessEvents();
      if (done()) return true;
      std::this_thread::yield();
    }
    return false;
  }
  // Looks at the panel's own switch and not at its parents; an empty handle counts as not shown.
  [[nodiscard]] static bool Shown(const stage::Handle<stage::Object>& panel) { return panel && panel->ActiveSelf(); }
  [[nodiscard]] static std::string SavedName() { return Manager::PlayerPrefs::Primary().GetString("userName"); }
  [[nodiscard]] bool LoggedIn() const {
    const auto* client = ServerConnection::Connection();
    return client != nullptr && client->MySelf().has_value();
  }
  [[nodiscard]] bool InLobbyRoom() const {
    const auto* client = ServerConnection::Connection();
    return client != nullptr && client->LastJoinedRoom() && client->LastJoinedRoom()->name == Lobby::THE_LOBBY_ROOM_NAME;
  }

  server::LoopbackServer server_;
  std::unique_ptr<stage::Engine> engine_ = std::make_unique<stage::Engine>();
  Lobby* lobby_ = nullptr;
};

// A loopback port that takes connections and never says a word.
struct SilentServer {
  asio::io_context context;
  // Port 0 lets the system pick a free one. Nothing calls accept, yet a connection succeeds,
  // because the system completes it for a listening socket; the probe then waits for an answer
  // that does not come.
  asio::ip::tcp::acceptor acceptor{context, {asio::ip::make_address("127.0.0.1"), 0}};
  [[nodiscard]] std::uint16_t Port() const { return acceptor.local_endpoint().port(); }
};

TEST_F(LobbyTest, ANewPlayerIsAskedForANameAndOnlyATakenNameIsKept) {
  UseServers("127.0.0.1", server_.Port());
  Lobby& lobby = Open();
  ASSERT_TRUE(FramesUntil([&] { return Shown(lobby.inputNamePanel); }));

  // White space alone counts as no name, and the lobby stays without one, so no login can start
  // from these three tries.
  for (const char* blank : {"", "   ", "\t"}) {
    lobby.nameInput->SetText(blank);
    lobby.SaveName();
    EXPECT_TRUE(lobby.MyName().empty()) << "[" << blank << "]";
  }
  // The outer spaces are cut off: the server gets "Ann". The stored name is read before any frame
  // has run, when the login cannot have been answered yet.
  lobby.nameInput->SetText("  Ann  ");
  lobby.SaveName();
  EXPECT_EQ(SavedName(), "") << "kept before the server took it";
  ASSERT_TRUE(FramesUntil([&] { return InLobbyRoom(); }));
  EXPECT_EQ(ServerConnection::Connection()->MySelf()->name, "Ann");
  EXPECT_EQ(SavedName(), "Ann");
  EXPECT_FALSE(Shown(lobby.inputNamePanel));
  EXPECT_EQ(lobby.loggedAsText->GetText(), "Logged in as Ann");
  EXPECT_TRUE(Shown(lobby.findingText));
  // Shown at the login, gone a second later.
  for (int frame = 0; frame < 11; ++frame) Frame(0.1);
  // Eleven frames of 0.1 make 1.1 seconds, a little over the one second. All earlier frames took
  // no time, so none of it had been used up before.
  EXPECT_FALSE(Shown(lobby.connectingPanel));
}

TEST_F(LobbyTest, ARefusedLoginKeepsNoNameAndAsksAgain) {
  UseServers("127.0.0.1", server_.Port());
  Lobby& lobby = Open();
  // Changed before a name is given, because SaveName leads straight to the login that uses it.
  lobby.loginCode = "not the code";
  ASSERT_TRUE(FramesUntil([&] { return Shown(lobby.inputNamePanel); }));
  lobby.nameInput->SetText("Bob");
  lobby.SaveName();
  ASSERT_TRUE(FramesUntil([&] { return Shown(lobby.notifyPanel); }));
  // The comparison with position 0 asks only that the text begins this way; the reason after it
  // comes with the refusal.
  EXPECT_EQ(lobby.notifyText->GetText().rfind("Login error, reason: ", 0), 0U) << lobby.notifyText->GetText();
  EXPECT_EQ(SavedName(), "");

  lobby.OnCloseNotify();
  EXPECT_FALSE(Shown(lobby.notifyPanel));
  EXPECT_TRUE(Shown(lobby.inputNamePanel));
}

TEST_F(LobbyTest, AMatchCountsOnceAndOpensTheBattleTwoSecondsLater) {
  UseServers("127.0.0.1", server_.Port());
  (void)Manager::PlayerPrefs::Primary().SetString("userName", "Cid");
  // A stored name takes the place of the name step, so the lobby goes from the probes to the login
  // without showing the panel.
  Lobby& lobby = Open();
  ASSERT_TRUE(FramesUntil([&] { return InLobbyRoom(); }));
  EXPECT_FALSE(Shown(lobby.inputNamePanel));

  server::TestPlayer opponent;
  ASSERT_TRUE(server::ConnectTo(opponent, server_.Port()));
  opponent.client.Send(server::NamedLogin("Dan"));
  // The opponent must have joined the lobby room before asking for a match. It is passed to
  // FramesUntil, so both players advance in the same loop.
  ASSERT_TRUE(FramesUntil([&] { return opponent.Last(NetEventType::RoomJoin) != nullptr; }, &opponent));
  opponent.client.Send(stage::net::ExtensionRequest{std::string(RoomCommand::QUICK_PLAY), {}, {}});
  ASSERT_TRUE(FramesUntil(
      [&] { return opponent.client.LastJoinedRoom() && opponent.client.LastJoinedRoom()->isGame; }, &opponent));
  // The opponent has no lobby of its own to report that it is ready, so the test sends this for
  // it, addressed to the game room it has just joined.
  opponent.client.Send(
      stage::net::ExtensionRequest{std::string(RoomCommand::READY_LOBBY), {}, opponent.client.LastJoinedRoom()});
  ASSERT_TRUE(FramesUntil([&] { return Shown(lobby.foundPanel); }, &opponent));

  EXPECT_EQ(lobby.foundText->GetText(), "Opponent found!");
  EXPECT_FALSE(Shown(lobby.findingText));
  EXPECT_FALSE(Shown(lobby.homeButton));
  EXPECT_EQ(Manager::Module::User().PlayPvPCount(), 1);
  EXPECT_EQ(analytics_->conversions, std::vector<std::string>{"conversion_pvp_1_times"});
  EXPECT_EQ(ServerConnection::GetOpponentUser()->name, "Dan");
  // The panel appeared in frames of no time, so the two seconds start here. After 19 frames 1.9
  // have passed and the battle must not be open; two more reach 2.1, and the last frame of no time
  // lets the scene load.
  for (int frame = 0; frame < 19; ++frame) Frame(0.1);
  EXPECT_EQ(stage::Object::Find(kBattleMarker), nullptr);
  Frame(0.1);
  Frame(0.1);
  Frame(0.0);
  EXPECT_NE(stage::Object::Find(kBattleMarker), nullptr);
  // The connection outlives the lobby, for the battle.
  EXPECT_TRUE(ServerConnection::Connection()->IsConnected());
}

TEST_F(LobbyTest, BackAfterABattleTheLobbyLogsInAgainOverTheKeptConnection) {
  UseServers("127.0.0.1", server_.Port());
  (void)Manager::PlayerPrefs::Primary().SetString("userName", "Fay");
  Open();
  ASSERT_TRUE(FramesUntil([&] { return InLobbyRoom(); }));
  // Kept for comparison: the second lobby must use this same client and not connect a new one.
  stage::net::Client* kept = ServerConnection::Connection();
  // The battle's end logs out and leaves the client connected.
  stage::SceneRegistry::Register("LobbyTest/Elsewhere", [](stage::Scene&) {});
  // Leaving the scene removes the first lobby but not the shared connection, as happens when a
  // battle is played in between.
  engine_->Scenes().LoadScene("LobbyTest/Elsewhere");
  Frame(0.0);
  kept->Send(stage::net::LogoutRequest{});
  ASSERT_TRUE(FramesUntil([&] {
    // No lobby is there to handle the client's events, so the test does it, until the logout has
    // cleared the client's own user.
    kept->ProcessEvents();
    return !kept->MySelf();
  }));

  Lobby& again = Open();
  ASSERT_TRUE(FramesUntil([&] { return InLobbyRoom(); }));
  EXPECT_EQ(ServerConnection::Connection(), kept);
  EXPECT_EQ(kept->MySelf()->name, "Fay");
  EXPECT_FALSE(Shown(again.inputNamePanel));
  // The fixture unregisters only its own two scenes, so this one is removed here.
  stage::SceneRegistry::Unregister("LobbyTest/Elsewhere");
}

TEST_F(LobbyTest, AFailedProbeDoesNotHoldUpTheOneThatAnswers) {
  // Nothing listens on 127.0.0.2; the server listens on 127.0.0.1 only.
  UseServers("127.0.0.2,127.0.0.1", server_.Port());
  (void)Manager::PlayerPrefs::Primary().SetString("userName", "Eve");
  Lobby& lobby = Open();
  // No frame takes any time: the choice comes from the answers alone.
  ASSERT_TRUE(FramesUntil([&] { return InLobbyRoom(); }));
  // The refused address keeps its place in the list as -1, so the indexes still match the order of
  // the addresses, and the second one is chosen.
  EXPECT_EQ(lobby.Latencies()[0], -1);
  EXPECT_GE(lobby.Latencies()[1], 1);
  ASSERT_FALSE(analytics_->events.empty());
  // The chosen address is reported before anything else, and the client is then set up for that
  // same host.
  EXPECT_EQ(analytics_->events.front().name, "track_server");
  EXPECT_EQ(analytics_->events.front().parameters.front().second.GetStringValue(), "127.0.0.1");
  EXPECT_EQ(ServerConnection::Configure()->host, "127.0.0.1");
}

TEST_F(LobbyTest, ProbesThatNeverAnswerFailAfterTenSecondsAndARetryWaitsTenMore) {
  SilentServer silent;
  // The same silent address twice makes two separate probes, each with its own slot.
  UseServers("127.0.0.1,127.0.0.1", silent.Port());
  Lobby& lobby = Open();
  for (int pass = 0; pass < 2; ++pass) {
    // 39 frames of 0.25 make 9.75 seconds, still without a notice; the next one reaches 10. A
    // quarter has an exact binary form, so the sum has no rounding error and the limit falls on
    // exactly that frame.
    for (int frame = 0; frame < 39; ++frame) Frame(0.25);
    EXPECT_FALSE(Shown(lobby.notifyPanel)) << "pass " << pass;
    Frame(0.25);
    ASSERT_TRUE(Shown(lobby.notifyPanel)) << "pass " << pass;
    EXPECT_EQ(lobby.notifyText->GetText(), Lobby::kFailToConnect);
    EXPECT_EQ(lobby.Latencies(), (std::vector<std::int32_t>{-1, -1}));
    // Closing the notice starts the probes again with a full ten seconds, which is why the second
    // pass can repeat the same count of frames.
    lobby.OnCloseNotify();
  }
  // With every probe failed no server was chosen, so no shared client was made.
  EXPECT_EQ(ServerConnection::Connection(), nullptr);
}

}  // namespace
}  // namespace Varnhold::Pvp
