// The online battle scene against a game server on loopback, the opponent played by a test
// client: the start on the server's word, the peer's orders and name, messages that come before
// the battlefield, and the one result however the battle ends. Frames run on the virtual clock;
// only the network is real.
#include "Varnhold/Pvp/Battle/LevelScenePvP.h"

#include <gtest/gtest.h>

#include "Content/Dialogs/Battle/InBattleDialogTemplates.h"
#include "Content/Pvp/PvpDialogTemplates.h"
#include "Content/SmallDialogTemplates.h"
#include "Varnhold/Dialog/Battle/DialogBeginGamePvP.h"
#include "Varnhold/Dialog/Battle/DialogLostConnectionPVP.h"
#include "Varnhold/Dialog/Battle/DialogPause.h"
#include "Varnhold/Manager/Battle/IControlManager.h"
#include "Varnhold/Pvp/Battle/DialogDefeatedPvp.h"
#include "Varnhold/Pvp/Battle/DialogVictoryPvp.h"
#include "Varnhold/Pvp/Battle/EntityPvpManager.h"
#include "Varnhold/Pvp/Battle/LevelViewPvp.h"
#include "Varnhold/Pvp/Battle/MovePvp.h"
#include "Varnhold/Pvp/Lobby/PvpManager.h"
#include "Varnhold/Pvp/RoomDataHelper.h"
#include "game/Varnhold/Pvp/Battle/MatchedPlayers.h"
#include "game/Varnhold/UI/Battle/BattleFixture.h"
#include "stage/core/SceneManager.h"
#include "stage/core/Time.h"
#include "stage/render/TextMesh.h"

namespace Varnhold::Pvp {
namespace {

using Engine::Entities::EntityType;
using Engine::Entities::FactionType;
using Engine::Manager::ControlCommand;
using stage::net::NetEventType;
using stage::net::TypedObject;

class LevelScenePvPTest : public UI::Testing::BattleTest {
 protected:
  // The unit manager must exist before a battlefield is made, and the dialog templates are
  // registered before they are collected and passed to UseUnits. Matching comes last, so each test
  // starts with both players in one room and no scene yet.
  LevelScenePvPTest() {
    stage::Object::Create("EntityPvpManager").AddComponent<EntityPvpManager>();
    Content::RegisterSmallDialogTemplates();
    Content::Dialogs::RegisterInBattleDialogTemplates();
    Content::Pvp::RegisterPvpDialogTemplates();
    std::vector<Manager::TemplateHandle> dialogs = Content::SmallDialogTemplates();
    for (const auto& dialog : Content::Dialogs::InBattleDialogTemplates()) dialogs.push_back(dialog);
    for (const auto& dialog : Content::Pvp::PvpDialogTemplates()) dialogs.push_back(dialog);
    UseUnits({EntityType::Miner, EntityType::Sword}, dialogs);
    players_.Match();
  }
  // A lost connection leaves the time scale at 0, and that value is shared by the whole process.
  // Without the reset the next test's frames would stand still.
  ~LevelScenePvPTest() override { stage::Time::SetTimeScale(1.0); }

  // The scene, not yet past its set-up.
  LevelScenePvP& Create() {
    scene_ = &stage::Object::Create("LevelScene").AddComponent<LevelScenePvP>();
    scene_->canvasDialog = &DialogCanvas();
    return *scene_;
  }
  // The scene past its set-up and started by both sides' "3".
  LevelScenePvP& Started() {
    Create();
    Frames(12);
    players_.SendFromOpponent(RoomCommand::READY_GAME_SCENE);
    EXPECT_TRUE(Until([this] { return scene_->IsStarted(); }));
    return *scene_;
  }
  // Pumps the network and runs frames until the condition holds. Answers over a real connection
  // take an unknown number of frames, so waits on the other side use this, while Frames suits
  // waits on virtual time alone.
  bool Until(const std::function<bool()>& done) {
    return players_.PumpUntil(done, [this] { Frame(); });
  }
  template <typename T>
  [[nodiscard]] static int Count() {
    return static_cast<int>(stage::SceneManager::Main().FindObjectsOfType<T>().size());
  }
  // Needs a scene from Create and enough frames for the battlefield to exist, as both pointers are
  // dereferenced unchecked.
  [[nodiscard]] LevelViewPvp& View() const { return *scene_->GetLevelViewPvp(); }
  // Only sends the request. The scene learns of it later through the server, so a test has to wait
  // for the effect.
  void OpponentLeaves() { players_.opponent.client.Send(stage::net::LeaveRoomRequest{}); }

  Testing::MatchedPlayers players_;
  // Owned by its stage object and null until Create has run.
  LevelScenePvP* scene_ = nullptr;
};

TEST_F(LevelScenePvPTest, TheBattleWaitsForTheServersStartAndTakesThePeersOrdersAndName) {
  LevelScenePvP& scene = Create();
  Frames(12);
  ASSERT_NE(scene.GetLevelViewPvp(), nullptr);
  EXPECT_TRUE(scene.Pause()) << "held until both are ready";
  // The button must do nothing here: a pause dialog closed before the start could release a battle
  // that is still held.
  scene.OnPauseButtonClicked();
  EXPECT_EQ(Count<Dialog::DialogPause>(), 0) << "no pause before the start";
  ASSERT_NE(scene.GetDialogBeginGame(), nullptr);
  EXPECT_EQ(scene.GetDialogBeginGame()->title->GetText(), "Destroy the enemy statue!");
  // This side has reported ready on its own by now, so the opponent's word is the second of the
  // two and the server starts the battle.
  players_.SendFromOpponent(RoomCommand::READY_GAME_SCENE);
  ASSERT_TRUE(Until([&] { return scene.IsStarted(); }));
  EXPECT_FALSE(scene.Pause());
  ASSERT_TRUE(Until([&] { return scene.GetDialogBeginGame() == nullptr; })) << "the start closes the opened banner";

  struct Order {
    std::int32_t f;
    ControlCommand expected;
  };
  // On the wire 2 is attack, 1 defence and 0 retreat, and 3 reads as retreat as well.
  for (const Order& c : {Order{2, ControlCommand::Attack}, Order{0, ControlCommand::Retreat},
                         Order{3, ControlCommand::Retreat}, Order{1, ControlCommand::Defense}}) {
    TypedObject order;
    order.PutInt(RoomField::CONTROL_COMMAND_TYPE, c.f);
    players_.SendFromOpponent(RoomCommand::CHANGE_CONTROL_COMMAND, order);
    // The name is sent after the order and serves as a marker: messages arrive in the order sent,
    // so once "Bob" shows, the order before it has been handled.
    players_.SendFromOpponent(RoomCommand::SEND_NAME, TypedObject().PutUtfString(RoomField::OPPONENT_NAME, "Bob"));
    ASSERT_TRUE(Until([&] { return View().enemyName->Text() == "Bob"; }));
    EXPECT_EQ(View().entityManager()->EnemyControlManager()->Command(), c.expected) << c.f;
    // Emptied so that the next round waits for its own name and does not pass on the text left
    // from this one.
    View().enemyName->SetText("");
  }
  scene.OnAttackButtonClicked();
  ASSERT_TRUE(Until([&] { return players_.Received(RoomCommand::CHANGE_CONTROL_COMMAND) != nullptr; }));
  // The own order leaves with the same numbering as the peer's, 2 for attack; otherwise the two
  // devices would read each other's orders differently.
  EXPECT_EQ(players_.Received(RoomCommand::CHANGE_CONTROL_COMMAND)->params.GetInt(RoomField::CONTROL_COMMAND_TYPE), 2);
}

TEST_F(LevelScenePvPTest, TheOpeningBannerTappedAwayLeavesTheBattleHeldUntilBothAreReady) {
  LevelScenePvP& scene = Create();
  // More frames than in the other tests, because the banner has to finish opening before it is
  // tapped; DidOpen below confirms it.
  Frames(30);
  Dialog::DialogBeginGamePvP* banner = scene.GetDialogBeginGame();
  ASSERT_NE(banner, nullptr);
  ASSERT_TRUE(banner->DidOpen());
  banner->OnClickOutSide();
  ASSERT_TRUE(Until([&] { return scene.GetDialogBeginGame() == nullptr; }));
  // Closing the banner by hand is not a start. Only the server's word releases the battle, or one
  // side would play ahead of the other.
  EXPECT_TRUE(scene.Pause());
  players_.SendFromOpponent(RoomCommand::READY_GAME_SCENE);
  ASSERT_TRUE(Until([&] { return scene.IsStarted(); })) << "the banner's ready reached the server all the same";
  EXPECT_FALSE(scene.Pause());
}

TEST_F(LevelScenePvPTest, TheOpeningBannersWayOutLeavesTheRoom) {
  LevelScenePvP& scene = Create();
  Frames(12);
  ASSERT_NE(scene.GetDialogBeginGame(), nullptr);
  scene.GetDialogBeginGame()->Exit();
  // The exit is judged from the opponent's end, which proves that the request really passed
  // through the server.
  ASSERT_TRUE(Until([&] { return players_.opponent.Count(NetEventType::UserExitRoom) == 1; }));
  EXPECT_TRUE(scene.GetIsEnd());
}

TEST_F(LevelScenePvPTest, WhatThePeerSaysBeforeTheBattlefieldExistsIsAppliedOnceItDoes) {
  int arrived = 0;
  // Counts the server messages that reach this client, so the test knows both have arrived while
  // the battlefield is still missing.
  Testing::MatchedPlayers::Own().AddEventListener(NetEventType::ExtensionResponse, [&arrived](const stage::net::NetEvent&) { ++arrived; });
  LevelScenePvP& scene = Create();
  TypedObject unit = RoomDataHelper::CreateSpawnData(EntityType::Sword, FactionType::Enemy);
  // The id is the one chosen by the peer. The unit must be registered under it, as later reports
  // about the unit carry nothing else to find it by.
  RoomDataHelper::PutEntityID(unit, "PEERUNIT");
  players_.SendFromOpponent(RoomCommand::CREATE_ENTITY_FROM_CLIENT, unit);
  players_.SendFromOpponent(RoomCommand::SEND_NAME, TypedObject().PutUtfString(RoomField::OPPONENT_NAME, "Bob"));
  // Frames of no time: the battlefield comes a tenth of a second after the start.
  ASSERT_TRUE(players_.PumpUntil([&] { return arrived == 2; }, [this] { Frame(0.0); }));
  ASSERT_EQ(scene.GetLevelViewPvp(), nullptr);
  // Virtual time moves again, the battlefield is built, and the messages held back until now are
  // applied to it.
  Frames(12);
  ASSERT_NE(scene.GetLevelViewPvp(), nullptr);
  EXPECT_TRUE(EntityPvpManager::Instance()->IsInDictionary("PEERUNIT"));
  EXPECT_EQ(View().enemyName->Text(), "Bob");
}

TEST_F(LevelScenePvPTest, TheOpponentLeavingGivesOneWinPaidOnceAndNothingAfter) {
  LevelScenePvP& scene = Started();
  // Read after the start, so that the difference below is the reward alone.
  const int coins = store_->Coins();
  OpponentLeaves();
  ASSERT_TRUE(Until([] { return Count<DialogVictoryPvp>() == 1; }));
  EXPECT_TRUE(scene.Pause()) << "nothing topples the abandoned statue";
  EXPECT_EQ(store_->Coins(), coins + LevelScenePvP::kWinCoins);
  // The statue falling after all, and the late reports of both sides.
  scene.OnStatueStartToFall(FactionType::Enemy);
  scene.OnLevelCompleted(true);
  scene.ShowDialogLevelComplete(true);
  // Gives a second dialog or payment time to appear before the counts are taken.
  Frames(30);
  EXPECT_EQ(Count<DialogVictoryPvp>(), 1);
  EXPECT_EQ(Count<DialogDefeatedPvp>(), 0);
  EXPECT_EQ(store_->Coins(), coins + LevelScenePvP::kWinCoins);
  EXPECT_EQ(Manager::PlayerPrefs::Primary().GetInt(PvpManager::match_count_save_key), 1);
  // A second later the room is left and the user logged out.
  ASSERT_TRUE(Until([] { return !Testing::MatchedPlayers::Own().MySelf().has_value(); }));
}

TEST_F(LevelScenePvPTest, AfterTheOwnStatueBeganToFallTheOpponentLeavingChangesNothing) {
  LevelScenePvP& scene = Started();
  // From this moment the defeat is settled, though its dialog waits for OnLevelCompleted. A win
  // handed out for the opponent's exit would contradict it.
  scene.OnStatueStartToFall(FactionType::Ally);
  OpponentLeaves();
  // Waits until this client knows that the opponent is gone. Without it the absence of a victory
  // dialog could just mean that the news had not come yet.
  ASSERT_TRUE(Until([] { return Testing::MatchedPlayers::Own().LastJoinedRoom()->UserList().size() == 1; }));
  Frames(30);
  EXPECT_EQ(Count<DialogVictoryPvp>(), 0);
  scene.OnLevelCompleted(false);
  ASSERT_TRUE(Until([] { return Count<DialogDefeatedPvp>() == 1; }));
  EXPECT_EQ(Count<DialogVictoryPvp>(), 0);
}

TEST_F(LevelScenePvPTest, QuittingTwiceLeavesTheRoomOnce) {
  LevelScenePvP& scene = Started();
  scene.OnQuit();
  scene.OnQuit();
  // The wait accepts more than one exit, so that a second one is reported by the exact count below
  // and not as a wait that never ends.
  ASSERT_TRUE(Until([&] { return players_.opponent.Count(NetEventType::UserExitRoom) >= 1; }));
  Frames(10);
  EXPECT_EQ(players_.opponent.Count(NetEventType::UserExitRoom), 1);
  EXPECT_TRUE(scene.GetIsEnd());
}

TEST_F(LevelScenePvPTest, ADroppedConnectionStopsTheBattleWithOneDialog) {
  Started();
  Testing::MatchedPlayers::Own().Disconnect();
  // Every unit made from here on asks for the side.
  for (int reader = 0; reader < 3; ++reader) EXPECT_EQ(View().PlayerId(), PlayerID::PLAYER1);
  Frames(10);
  // The loss can be noticed by each call that asks for the side, yet the player must see a single
  // dialog.
  EXPECT_EQ(Count<Dialog::DialogLostConnectionPVP>(), 1);
  // The battle is frozen through the time scale, so whatever runs on scaled time stops behind the
  // dialog.
  EXPECT_EQ(stage::Time::TimeScale(), 0.0);
}

}  // namespace
}  // namespace Varnhold::Pvp
