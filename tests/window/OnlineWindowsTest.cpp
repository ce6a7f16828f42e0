// Two players' games in two real windows side by side on one virtual X display, against a game
// server of the test's own on loopback: each goes from the main menu to the lobby and gives its
// name, they are matched, and the online battle runs in both windows until one player's army fells
// the other's statue: the victory in one window, the defeat in the other. Pictures of each step go
// to window-shots/online.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Content/Menu/IconPalette.h"
#include "window/ChildProcess.h"
#include "window/GameWindow.h"
#include "window/Screens.h"
#include "window/VirtualDisplay.h"

namespace varnhold::window {
namespace {

using std::chrono::seconds;

constexpr int kWidthPx = 1280;
constexpr int kHeightPx = 720;

const Paint kSteel(Content::Menu::Palette::kSteel);
const Paint kWhite(stage::Color::White, 2);
const Paint kBlack(stage::Color::Black, 4);
// The swordsman's red tunic on his create button.
const Paint kTunic(Content::Menu::Palette::kRed, 4);

// The lobby's white name field on its parchment question.
std::optional<Box> NameField(const Frame& frame) {
  const auto window = ParchmentWindow(frame);
  if (!window) return std::nullopt;
  const auto field = frame.LargestPatch(kWhite, *window);
  if (!field || field->w < 200 || field->h < 40) return std::nullopt;
  return field;
}

bool NameQuestionShows(const Frame& frame) { return NameField(frame) && DialogButton(frame); }

// The battle screen's attack order: the crossed steel swords in the bottom right corner.
std::optional<Box> AttackOrder(const Frame& frame) {
  const auto swords = frame.LargestPatch(
      kSteel, {frame.Width() * 3 / 4, frame.Height() * 3 / 4, frame.Width() / 4, frame.Height() / 4});
  if (!swords || swords->w < 30) return std::nullopt;
  return swords;
}

// The battle screen over its drawn battlefield (not the black of one still being built), no
// dialog over it.
bool BattleShows(const Frame& frame) {
  const Box field{0, frame.Height() / 4, frame.Width(), frame.Height() / 2};
  return AttackOrder(frame) && !ParchmentWindow(frame) && frame.Count(kBlack, field) * 10 < field.w * field.h;
}

class OnlineWindowsTest : public ::testing::Test {
 protected:
  OnlineWindowsTest()
      : dataDirectory_(std::filesystem::temp_directory_path() / ("varnhold-online-window-" + std::to_string(getpid()))),
        shotDirectory_(std::filesystem::path(VARNHOLD_WINDOW_SHOTS) / "online") {
    std::filesystem::remove_all(dataDirectory_);
    std::filesystem::create_directories(dataDirectory_);
    std::filesystem::remove_all(shotDirectory_);
    std::filesystem::create_directories(shotDirectory_);
  }
  ~OnlineWindowsTest() override { std::filesystem::remove_all(dataDirectory_); }

  // The game server on a free loopback port; the port, or 0 when it did not come up.
  int StartServer() {
    ChildProcess::Definition definition;
    definition.program = VARNHOLD_SERVER_PROGRAM;
    definition.arguments = {"--port", "0", "--bind", "127.0.0.1"};
    definition.outputFile = dataDirectory_ / "server.txt";
    server_ = std::make_unique<ChildProcess>(definition);
    // It says "listening on port N" once it listens.
    const std::string listening = "listening on port ";
    for (int i = 0; i < 100 && server_->Running(); ++i) {
      std::ifstream file(definition.outputFile);
      std::stringstream text;
      text << file.rdbuf();
      const std::string all = text.str();
      if (const auto at = all.find(listening); at != std::string::npos) {
        return std::atoi(all.c_str() + at + listening.size());
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return 0;
  }

  // The online settings the games are served: the test's server, online play open at once.
  void WriteRemoteConfig(int port) const {
    std::ofstream file(RemoteConfig());
    file << R"({"pvp_config_v2": "{\"enable\":true,\"server_ip\":\"127.0.0.1\",\"server_ips\":\"127.0.0.1\",)"
         << R"(\"level_unlock\":0,\"server_port\":)" << port << R"(}"})";
  }
  [[nodiscard]] std::filesystem::path RemoteConfig() const { return dataDirectory_ / "remote-config.json"; }

  // The player's game at its main menu, its window at `leftPx` of the screen. A first launch goes
  // to the tutorial and fetches the online settings; they hold from the next launch, which opens
  // on the main menu (its rate question closed).
  std::unique_ptr<GameWindow> OpenAtMainMenu(const VirtualDisplay& display, const std::string& player, int leftPx) {
    const auto data = dataDirectory_ / player;
    const std::vector<std::string> arguments{"--remote-config", RemoteConfig().string()};
    {
      GameWindow first({display.Name(), data, shotDirectory_, player + "-first-", arguments});
      EXPECT_TRUE(first.Open(seconds(60))) << first.Failure();
      EXPECT_TRUE(first.WaitFor("tutorial welcome", TapToContinueShows, seconds(120))) << first.Failure();
      EXPECT_EQ(first.Quit(), 0);
    }
    auto game = std::make_unique<GameWindow>(
        GameWindowDefinition{display.Name(), data, shotDirectory_, player + "-", arguments});
    EXPECT_TRUE(game->Open(seconds(60))) << game->Failure();
    game->Move(leftPx, 0);
    auto frame = game->WaitFor(
        "main menu", [](const Frame& f) { return MainMenuShows(f) || HasCloseButton(f); }, seconds(120));
    EXPECT_TRUE(frame) << game->Failure();
    if (frame && HasCloseButton(*frame)) {
      EXPECT_TRUE(game->TapUntil(*CloseButton(*frame), HasCloseButton, "main menu", MainMenuShows, seconds(30)))
          << game->Failure();
    }
    return game;
  }

  std::filesystem::path dataDirectory_;
  std::filesystem::path shotDirectory_;
  std::unique_ptr<ChildProcess> server_;
};

TEST_F(OnlineWindowsTest, TwoPlayersMeetInTheLobbyAndPlayTheOnlineBattleToItsResult) {
  VirtualDisplay display(2 * kWidthPx, kHeightPx, shotDirectory_ / "xvfb.txt");
  ASSERT_TRUE(display.Ready()) << display.Error();
  const int port = StartServer();
  ASSERT_GT(port, 0) << "the game server did not start";
  WriteRemoteConfig(port);

  std::vector<std::unique_ptr<GameWindow>> games;
  for (const std::string player : {"ann", "bob"}) {
    games.push_back(OpenAtMainMenu(display, player, static_cast<int>(games.size()) * kWidthPx));
    ASSERT_FALSE(HasFatalFailure());
    GameWindow& game = *games.back();
    // The menu's buttons may still be coming in when the menu is first seen.
    const auto onlineButton = [](const Frame& f) {
      return f.LargestPatch(kSteel, {kWidthPx / 2, 0, kWidthPx / 2, kHeightPx});
    };
    const auto menu = game.WaitFor(
        "the main menu's online button", [&](const Frame& f) { return onlineButton(f).has_value(); }, seconds(30));
    ASSERT_TRUE(menu) << game.Failure();
    auto frame =
        game.TapUntil(*onlineButton(*menu), MainMenuShows, "lobby's name question", NameQuestionShows, seconds(60));
    ASSERT_TRUE(frame) << game.Failure();
    game.TapCenterOf(*NameField(*frame));
    ASSERT_TRUE(game.Watch(seconds(1))) << game.Failure();
    game.Type(player);
    ASSERT_TRUE(game.Watch(seconds(1))) << game.Failure();
    frame = game.Capture();
    ASSERT_TRUE(game.Shoot(*frame, "1-name")) << game.Failure();
    game.TapCenterOf(*DialogButton(*frame));
  }
  // The lobby looks for an opponent (or has found one), then both go into the battle.
  for (auto& game : games) {
    auto frame = game->WaitFor(
        "lobby", [](const Frame& f) { return BattleShows(f) || ParchmentWindow(f); }, seconds(90));
    ASSERT_TRUE(frame) << game->Failure();
    ASSERT_TRUE(game->Shoot(*frame, "2-lobby")) << game->Failure();
  }
  for (auto& game : games) {
    auto frame = game->WaitFor("online battle", BattleShows, seconds(60));
    ASSERT_TRUE(frame) << game->Failure();
    ASSERT_TRUE(game->Shoot(*frame, "3-battle")) << game->Failure();
  }
  // Both play on: the battle is still there a few seconds later in either window.
  ASSERT_TRUE(games[0]->Watch(seconds(8))) << games[0]->Failure();
  for (auto& game : games) {
    auto frame = game->WaitFor("online battle going on", BattleShows, seconds(10));
    ASSERT_TRUE(frame) << game->Failure();
    ASSERT_TRUE(game->Shoot(*frame, "4-battle-on")) << game->Failure();
  }
  // Ann trains swordsmen as her gold allows and sends them at Bob's statue; Bob does nothing.
  GameWindow& ann = *games[0];
  GameWindow& bob = *games[1];
  const Frame battle = ann.Capture();
  const auto attack = AttackOrder(battle);
  const auto sword = battle.LargestPatch(kTunic, {0, kHeightPx / 2, kWidthPx / 2, kHeightPx / 2});
  ASSERT_TRUE(attack && sword) << "Ann's attack order and swordsman";
  const auto deadline = std::chrono::steady_clock::now() + seconds(300);
  Frame annSees;
  Frame bobSees;
  for (int round = 0; !(ParchmentWindow(annSees) && ParchmentWindow(bobSees)); ++round) {
    if (std::chrono::steady_clock::now() > deadline) {
      (void)ann.Shoot(annSees, "failed-battle");
      (void)bob.Shoot(bobSees, "failed-battle");
      FAIL() << "the battle did not end within 300 s; the last pictures are ann-failed-battle.png and "
                "bob-failed-battle.png";
    }
    ann.TapCenterOf(*sword);
    if (round % 5 == 0) ann.TapCenterOf(*attack);
    if (round == 20) {
      ASSERT_TRUE(ann.Shoot(ann.Capture(), "5-attack")) << ann.Failure();
    }
    ASSERT_TRUE(ann.Watch(seconds(1))) << ann.Failure();
    annSees = ann.Capture();
    bobSees = bob.Capture();
  }
  // The statue's fall: Ann's victory, with its green way home, and Bob's defeat.
  ASSERT_TRUE(ann.Shoot(annSees, "6-victory")) << ann.Failure();
  ASSERT_TRUE(bob.Shoot(bobSees, "6-defeat")) << bob.Failure();
  EXPECT_TRUE(HasDialogButton(annSees));
  EXPECT_FALSE(HasDialogButton(bobSees));
  for (auto& game : games) EXPECT_EQ(game->Quit(), 0);
}

}  // namespace
}  // namespace varnhold::window
