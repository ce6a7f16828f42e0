// The end of a campaign battle in the whole game, headless on the virtual clock with the shipped
// content: a won level through its banner to the victory dialog, Next and the main menu; a lost
// level to the defeat dialog, Retry and a fresh battle charged its cost. The won battle is shot
// offscreen on its way for review.
#include <gtest/gtest.h>

#include <string>

#include "Content/LaunchContent.h"
#include "Varnhold/Dialog/Battle/DialogDefeated.h"
#include "Varnhold/Dialog/Battle/DialogVictory.h"
#include "Varnhold/Manager/PlayerData/LevelStoreManager.h"
#include "Varnhold/Manager/PlayerData/StoreManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/UI/Battle/CreateButton.h"
#include "Varnhold/UI/Battle/LevelScene.h"
#include "Varnhold/UI/Battle/SoldierCount.h"
#include "app/GameSessionFixture.h"
#include "app/varnhold/BattleSimulation.h"
#include "app/varnhold/GameSession.h"
#include "stage/base/Clock.h"
#include "stage/base/Liveness.h"
#include "stage/core/SceneManager.h"

namespace varnhold {
namespace {

using Varnhold::Manager::LevelStoreManager;
using Varnhold::Manager::ServiceLocator;
using Varnhold::Manager::StoreManager;
using Varnhold::UI::LevelScene;

// Each test runs a whole session. PlayLevel brings a battle to life, the test body ends it by
// calling the level scene directly, and WaitFor steps frames until the matching dialog is up.
class BattleEndFlowTest : public GameSessionTest {
 protected:
  BattleEndFlowTest() : GameSessionTest("varnhold-battle-end-") {}

  // Starts the game, opens level 3 with coins for exactly one more battle, waits until the battle
  // runs, then hands over to `play`.
  void PlayLevel(bool offscreen, const Play& play) {
    GameSessionSettings settings;
    settings.offscreen = offscreen;
    RunGame(std::move(settings), [&](GameSession& session, stage::VirtualClock& clock) {
      // A failed ASSERT returns from this lambda alone, so `play` is skipped and the test is
      // marked as failed.
      ASSERT_TRUE(session.LeftTheLauncher());
      auto& levels = ServiceLocator::Resolve<LevelStoreManager>();
      levels.SetIsPlayingTutorial(false);
      levels.Setlevel(3);
      // The cost is asked for after the level is set, so that it is the cost of level 3, and the
      // coins are in place before the scene loads.
      ServiceLocator::Resolve<StoreManager>().SetCoins(levels.GetLevelCost());
      session.Engine().Scenes().LoadScene(Content::kLevelScene);
      (void)session.RunHeadless(clock, kFrameLimit, [] { return BattleSimulation::BattleRunning(); });
      // The wait also ends at the frame limit with its return value dropped, so whether a battle
      // really opened is checked here.
      ASSERT_NE(LevelScene::Instance(), nullptr);
      (void)session.RunHeadless(clock, 240);  // four seconds of battle
      play(session, clock);
    });
  }
  template <typename T>
  static T* Showing() {
    // Null while no such object exists, which makes it usable both as the condition of a wait and
    // as its result.
    return stage::SceneManager::Main().FindFirstObjectOfType<T>();
  }
  template <typename T>
  static T* WaitFor(GameSession& session, stage::VirtualClock& clock) {
    (void)session.RunHeadless(clock, kFrameLimit, [] { return Showing<T>() != nullptr; });
    (void)session.RunHeadless(clock, 30);  // past its fade-in
    // Looked up again after the extra frames instead of kept from the wait, so a dialog that has
    // gone meanwhile gives null. Callers must check for null, which also stands for a dialog that
    // never came.
    return Showing<T>();
  }
};

TEST_F(BattleEndFlowTest, AWonLevelShowsTheVictoryAndNextLeadsToTheMainMenu) {
  PlayLevel(true, [&](GameSession& session, stage::VirtualClock& clock) {
    auto& levels = ServiceLocator::Resolve<LevelStoreManager>();
    auto& store = ServiceLocator::Resolve<StoreManager>();
    // Taken before the victory, as the baseline for the bonus.
    const int coins = store.Coins();
    const auto* population = stage::SceneManager::Main().FindFirstObjectOfType<Varnhold::UI::SoldierCount>();
    ASSERT_NE(population, nullptr);
    EXPECT_GT(population->MaxSoldier(), 0);
    // The label must follow the counts: 2 soldiers of at most 20 read "2 / 20".
    EXPECT_EQ(population->displayText->GetText(),
              std::to_string(population->Amount()) + " / " + std::to_string(population->MaxSoldier()));
    Shoot(session, "battle_flow_hud");
    LevelScene::Instance()->ShowVictory();
    // The second call is deliberate: a repeated victory must neither advance the level nor pay the
    // bonus again.
    LevelScene::Instance()->ShowVictory();
    auto* victory = WaitFor<Varnhold::Dialog::DialogVictory>(session, clock);
    ASSERT_NE(victory, nullptr);
    EXPECT_TRUE(LevelScene::Instance()->Pause());
    for (const auto* button : LevelScene::Instance()->createButtons) EXPECT_FALSE(button->button->Interactable());
    // Level 3 plus one; counting both calls would give 5.
    EXPECT_EQ(levels.GetLastLevel(), 4);
    EXPECT_EQ(store.Coins(), coins + levels.GetBonusCoins(true));
    // Only a few seconds of battle have run, so the win must earn the stars for a fast one.
    EXPECT_EQ(victory->starScore, Varnhold::Dialog::DialogVictory::kFastStars);
    Shoot(session, "battle_flow_victory");
    victory->OnNextLevelClicked();
    (void)session.RunHeadless(clock, kFrameLimit, [&] { return session.ActiveSceneName() == "MainMenu"; });
    // Checked again because the wait also returns when the frame limit is reached in another
    // scene.
    EXPECT_EQ(session.ActiveSceneName(), "MainMenu");
    // Leaving through Next must not advance the campaign a second time.
    EXPECT_EQ(levels.GetLastLevel(), 4) << "advanced once";
  });
}

TEST_F(BattleEndFlowTest, ALostLevelShowsTheDefeatAndRetryStartsAFreshBattle) {
  PlayLevel(false, [&](GameSession& session, stage::VirtualClock& clock) {
    auto& levels = ServiceLocator::Resolve<LevelStoreManager>();
    auto& store = ServiceLocator::Resolve<StoreManager>();
    // Retry replaces the scene, and a new one could be allocated at the old address, so comparing
    // pointers would prove nothing. The first scene's liveness tells the two apart; the wait below
    // captures it by value.
    const stage::Liveness first = LevelScene::Instance()->Life();
    LevelScene::Instance()->ShowDefeated();
    auto* defeat = WaitFor<Varnhold::Dialog::DialogDefeated>(session, clock);
    ASSERT_NE(defeat, nullptr);
    // A loss leaves the campaign at the level that was played.
    EXPECT_EQ(levels.GetLastLevel(), 3);
    EXPECT_TRUE(store.IsHadDefeated());
    defeat->OnRetryButtonClicked();
    (void)session.RunHeadless(clock, kFrameLimit, [first] {
      // Read afresh on each frame, as there may be no instance between the two scenes. The wait is
      // over once the old scene is dead and the new one has its level view.
      const LevelScene* scene = LevelScene::Instance();
      return !first.Alive() && scene != nullptr && scene->GetLevelView() != nullptr;
    });
    ASSERT_NE(LevelScene::Instance(), nullptr);
    EXPECT_FALSE(LevelScene::Instance()->Completed()) << "a fresh battle";
    // PlayLevel set the coins to exactly the cost, so this also covers the boundary: a balance
    // equal to the price is enough and leaves zero.
    EXPECT_EQ(store.Coins(), 0) << "coins equal to the cost pay for it";
  });
}

}  // namespace
}  // namespace varnhold
