// Online battles in the whole game: a game server on loopback and two games, this test's and a
// second one in a forked process, both headless on virtual clocks with the shipped content. Each
// goes through the lobby, is matched with the other and opens the battle under its banner; the
// battle starts when both are ready and ends with one result on each side, paid once. The banner,
// the battle and both result dialogs are shot offscreen at both screen sizes.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "Content/LaunchContent.h"
#include "Content/Pvp/LobbyScene.h"
#include "Engine/Components/DamageReceiver.h"
#include "Engine/Components/Health.h"
#include "Engine/Entities/Statue.h"
#include "Varnhold/Dialog/Battle/DialogBeginGamePvP.h"
#include "Varnhold/Dialog/Battle/DialogLostConnectionPVP.h"
#include "Varnhold/Dialog/Battle/DialogPause.h"
#include "Varnhold/Manager/PlayerData/StoreManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/Manager/Storage/PlayerPrefs.h"
#include "Varnhold/Pvp/Battle/DialogDefeatedPvp.h"
#include "Varnhold/Pvp/Battle/DialogVictoryPvp.h"
#include "Varnhold/Pvp/Battle/LevelScenePvP.h"
#include "Varnhold/Pvp/Battle/LevelViewPvp.h"
#include "Varnhold/Pvp/Lobby/PvpConfig.h"
#include "Varnhold/Pvp/Lobby/PvpManager.h"
#include "Varnhold/UI/Battle/AdSoldiers.h"
#include "Varnhold/UI/Battle/ReforcementButton.h"
#include "app/GameSessionFixture.h"
#include "app/PeerProcess.h"
#include "app/varnhold/GameSession.h"
#include "server/LoopbackServer.h"
#include "stage/base/Clock.h"
#include "stage/core/SceneManager.h"
#include "stage/core/Time.h"

namespace varnhold {
namespace {

using Varnhold::Manager::ServiceLocator;
using Varnhold::Manager::StoreManager;
using Varnhold::Pvp::DialogDefeatedPvp;
using Varnhold::Pvp::DialogVictoryPvp;
using Varnhold::Pvp::LevelScenePvP;

// What the games tell each other on the way.
constexpr const char* kStarted = "started";
constexpr const char* kDone = "done";

struct Screen {
  int widthPx;
  int heightPx;
};

class OnlineBattleFlowTest : public GameSessionTest {
 protected:
  // Waits on the other game run in real time, whose frames of the two games take very different
  // shares: the limit is real time, generous, only a guard against a hang.
  static constexpr std::chrono::seconds kWaitLimit{180};
  using Role = std::function<void(GameSession&, stage::VirtualClock&, PeerProcess&)>;

  OnlineBattleFlowTest() : GameSessionTest("varnhold-online-") {}
  ~OnlineBattleFlowTest() override { Varnhold::Pvp::PvpManager::ResetServers(); }

  // Forks the second game, which plays `second` once it hears the server's port; then starts the
  // server and plays `first` here. Both games are named, shot and sized by `screen`; with no
  // screen they render nothing.
  void PlayBoth(std::optional<Screen> firstScreen, std::optional<Screen> secondScreen, const Role& first,
                const Role& second) {
    PeerProcess peer([&](PeerProcess& parent) {
      const auto port = parent.Line();
      if (!port) return false;
      Play("Bob", secondScreen, static_cast<std::uint16_t>(std::stoi(*port)), parent, second);
      parent.Send(kDone);
      return true;
    });
    server_.emplace(PatientServer());
    peer.Send(std::to_string(server_->Port()));
    Play("Ann", firstScreen, server_->Port(), peer, first);
    // A failed game here leaves the second one waiting: the peer's end stops it.
    if (HasFailure()) return;
    const bool passed = peer.ExitedCleanly();
    EXPECT_TRUE(peer.Heard(kDone)) << "the second game did not play to its end";
    EXPECT_TRUE(passed) << "the second game failed: see its lines above";
  }

  // One game, named `name`, from the main menu through the lobby to its started battle, then `role`.
  void Play(const std::string& name, std::optional<Screen> screen, std::uint16_t port, PeerProcess& peer,
            const Role& role) {
    GameSessionSettings settings;
    settings.dataDirectory = dataDirectory_ / name;
    settings.offscreen = screen.has_value();
    if (screen) {
      settings.widthPx = screen->widthPx;
      settings.heightPx = screen->heightPx;
    }
    screen_ = screen;
    RunGame(std::move(settings), [&](GameSession& session, stage::VirtualClock& clock) {
      ASSERT_TRUE(session.LeftTheLauncher());
      coins_ = Coins();
      session_ = &session;
      clock_ = &clock;
      Varnhold::Pvp::PvpConfig config;
      config.server_ips = "127.0.0.1";
      config.server_port = port;
      Varnhold::Pvp::PvpManager::ApplyConfig(config);
      Varnhold::Manager::PlayerPrefs::Primary().SetString("userName", name);
      session.Engine().Scenes().LoadScene(Content::Pvp::kLobbyScene);
      ASSERT_TRUE(Until(&peer, [] { return Scene() != nullptr && Scene()->GetDialogBeginGame() != nullptr; }))
          << session.ActiveSceneName();
      (void)session.RunHeadless(clock, 20);  // the banner faded in
      Shoot("online_begin");
      ASSERT_TRUE(Until(&peer, [] { return Scene() != nullptr && Scene()->IsStarted(); }));
      (void)session.RunHeadless(clock, 240);  // four seconds of battle
      peer.Send(kStarted);
      role(session, clock, peer);
    });
    session_ = nullptr;
    clock_ = nullptr;
  }
  // Frames of this game until `done`; false when time ran out or, with `peer`, the other game has
  // gone first. The first game waits on its peer only for what the second one must do: the
  // second may be done and gone before the first has seen its own result.
  bool Until(PeerProcess* peer, const std::function<bool()>& done) {
    if (session_ == nullptr) return done();
    const auto deadline = std::chrono::steady_clock::now() + kWaitLimit;
    (void)session_->RunHeadless(*clock_, std::numeric_limits<long>::max(), [&] {
      return done() || (peer != nullptr && peer->Gone()) || std::chrono::steady_clock::now() > deadline;
    });
    return done();
  }
  bool Until(PeerProcess& peer, const std::function<bool()>& done) { return Until(&peer, done); }

  [[nodiscard]] static LevelScenePvP* Scene() { return stage::SceneManager::Main().FindFirstObjectOfType<LevelScenePvP>(); }
  template <typename T>
  [[nodiscard]] static int Count() {
    return static_cast<int>(stage::SceneManager::Main().FindObjectsOfType<T>().size());
  }
  [[nodiscard]] static int Coins() { return ServiceLocator::Resolve<StoreManager>().Coins(); }
  [[nodiscard]] static int Matches() { return Varnhold::Manager::PlayerPrefs::Primary().GetInt("match_count"); }
  void Shoot(const std::string& name) const {
    if (!screen_) return;
    GameSessionTest::Shoot(*session_, name + "_" + std::to_string(screen_->widthPx) + "x" +
                                          std::to_string(screen_->heightPx));
  }
  // Blows as a unit of ours would deal them, as hard as the opponent's statue can take, until it
  // starts to fall (its defence may turn one away, and it falls in a later frame).
  void FellTheOpponentsStatue() const {
    Varnhold::Pvp::LevelViewPvp* view = Scene()->GetLevelViewPvp();
    ASSERT_TRUE(view != nullptr && view->AllyStatue && view->EnemyStatue);
    auto* receiver = view->EnemyStatue->GetObject().GetComponent<Engine::Components::DamageReceiver>();
    auto* health = view->EnemyStatue->GetObject().GetComponent<Engine::Components::Health>();
    ASSERT_TRUE(receiver != nullptr && health != nullptr);
    for (int frame = 0; frame < 600 && !Scene()->ResultDecided(); ++frame) {
      if (health->GetCurrentHealth() > 0.0F) receiver->TakeDamage(view->AllyStatue.Get(), health->MaxHealth());
      (void)session_->RunHeadless(*clock_, 1);
    }
    ASSERT_TRUE(Scene()->ResultDecided());
  }

  // Offscreen frames of a whole game take real time, headless ones run far faster than it: the
  // server must take neither game for gone nor for a flood.
  static server::ServerConfig PatientServer() {
    server::ServerConfig config = server::LoopbackConfig();
    config.battleSilenceSeconds = 600.0;
    config.readyTimeoutSeconds = 600.0;
    config.messagesPerSecond = 1.0e6;
    config.messageBurst = 1.0e6;
    return config;
  }

  std::optional<server::LoopbackServer> server_;
  GameSession* session_ = nullptr;
  // This game's coins before its battle: a result may come before its role starts.
  int coins_ = 0;
  stage::VirtualClock* clock_ = nullptr;
  std::optional<Screen> screen_;
};

class OnlineBattleScreensTest : public OnlineBattleFlowTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(OnlineBattleScreensTest, ABattlePlayedToItsEndGivesOneWinAndOneDefeatEachPaidOnce) {
  PlayBoth(
      GetParam(), GetParam(),
      [this](GameSession&, stage::VirtualClock& clock, PeerProcess& peer) {
        ASSERT_TRUE(Until(peer, [&] { return peer.Heard(kStarted); }));
        EXPECT_EQ(Count<Varnhold::UI::AdSoldiers>() + Count<Varnhold::UI::ReforcementButton>(), 0)
            << "no offer that pauses the battle";
        Shoot("online_battle");
        FellTheOpponentsStatue();
        ASSERT_TRUE(Until(nullptr, [] { return Count<DialogVictoryPvp>() == 1; }));
        (void)session_->RunHeadless(clock, 120);  // past its fade-in, and time for a second one
        EXPECT_EQ(Count<DialogVictoryPvp>(), 1);
        EXPECT_EQ(Count<DialogDefeatedPvp>(), 0);
        EXPECT_EQ(Coins(), coins_ + LevelScenePvP::kWinCoins) << "paid once";
        EXPECT_EQ(Matches(), 1);
        Shoot("online_victory");
      },
      [this](GameSession& session, stage::VirtualClock& clock, PeerProcess& peer) {
        ASSERT_TRUE(Until(peer, [] { return Count<DialogDefeatedPvp>() == 1; }));
        (void)session.RunHeadless(clock, 120);
        EXPECT_EQ(Count<DialogDefeatedPvp>(), 1);
        EXPECT_EQ(Count<DialogVictoryPvp>(), 0);
        EXPECT_EQ(Coins(), coins_);
        EXPECT_EQ(Matches(), 1);
        Shoot("online_defeat");
        stage::SceneManager::Main().FindFirstObjectOfType<DialogDefeatedPvp>()->GoToLobby();
        EXPECT_TRUE(Until(peer, [&] { return session.ActiveSceneName() == Content::kMainMenuScene; }));
      });
}

INSTANTIATE_TEST_SUITE_P(Screens, OnlineBattleScreensTest, ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.widthPx) + "x" + std::to_string(info.param.heightPx);
                         });

TEST_F(OnlineBattleFlowTest, TheOpponentLeavingMidBattleGivesOneWinPaidOnce) {
  PlayBoth(
      std::nullopt, std::nullopt,
      [this](GameSession&, stage::VirtualClock& clock, PeerProcess&) {
        ASSERT_TRUE(Until(nullptr, [] { return Count<DialogVictoryPvp>() == 1; }));
        EXPECT_TRUE(Scene()->Pause()) << "nothing topples the abandoned statue";
        // The statue falling after all is no second result.
        Scene()->OnStatueStartToFall(Engine::Entities::FactionType::Enemy);
        Scene()->ShowVictory();
        (void)session_->RunHeadless(clock, 120);
        EXPECT_EQ(Count<DialogVictoryPvp>(), 1);
        EXPECT_EQ(Coins(), coins_ + LevelScenePvP::kWinCoins) << "paid once";
        EXPECT_EQ(Matches(), 1);
      },
      [this](GameSession& session, stage::VirtualClock&, PeerProcess& peer) {
        // The second player quits through the pause dialog.
        Scene()->OnPauseButtonClicked();
        auto* pause = stage::SceneManager::Main().FindFirstObjectOfType<Varnhold::Dialog::DialogPause>();
        ASSERT_NE(pause, nullptr);
        pause->OnQuitButtonClicked();
        EXPECT_TRUE(Until(peer, [&] { return session.ActiveSceneName() == Content::kMainMenuScene; }));
        EXPECT_EQ(Count<DialogVictoryPvp>() + Count<DialogDefeatedPvp>(), 0);
      });
}

TEST_F(OnlineBattleFlowTest, ADroppedConnectionGivesTheConnectionLostNotice) {
  const auto lost = [this](GameSession& session, PeerProcess* peer) {
    ASSERT_TRUE(Until(peer, [] { return Count<Varnhold::Dialog::DialogLostConnectionPVP>() == 1; }));
    (void)session.RunHeadless(*clock_, 30);
    EXPECT_EQ(Count<Varnhold::Dialog::DialogLostConnectionPVP>(), 1);
    EXPECT_EQ(stage::Time::TimeScale(), 0.0) << "the battle stops";
    Shoot("online_lost_connection");
    stage::SceneManager::Main().FindFirstObjectOfType<Varnhold::Dialog::DialogLostConnectionPVP>()->OnPlayButtonClicked();
    EXPECT_TRUE(Until(nullptr, [&] { return session.ActiveSceneName() == Content::kMainMenuScene; }));
  };
  PlayBoth(
      Screen{1280, 720}, std::nullopt,
      [&](GameSession& session, stage::VirtualClock&, PeerProcess& peer) {
        ASSERT_TRUE(Until(peer, [&] { return peer.Heard(kStarted); }));
        server_.reset();
        lost(session, nullptr);
      },
      [&](GameSession& session, stage::VirtualClock&, PeerProcess& peer) { lost(session, &peer); });
}

}  // namespace
}  // namespace varnhold
