/*
 * Covers what follows a battle's result: the banner, then the pause and the result dialog, where
 * the dialog's buttons lead, and restart and quit without a result. TestLevelScene supplies the
 * hooks that LevelSceneEnd asks for and counts calls, so no real battle runs. The fixture adds a
 * difficulty manager, a scene loader and three stub scenes to the battle dialogs' world. A test
 * reports a result or presses a button, runs frames, and reads the stores, the journal and the
 * scene that was loaded.
 */
#include "Varnhold/UI/Battle/LevelSceneEnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Varnhold/Dialog/Battle/DialogDefeated.h"
#include "Varnhold/Dialog/Battle/DialogDefeatedAnim.h"
#include "Varnhold/Dialog/Battle/DialogVictory.h"
#include "Varnhold/Dialog/Battle/DialogVictoryAnim.h"
#include "Varnhold/Dialog/Menu/DialogShop.h"
#include "Varnhold/Manager/PlayerData/GameDifficultManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/Scene/Menu/MainMenu.h"
#include "Varnhold/Scene/Upgrade/UpgradeScene.h"
#include "game/Varnhold/Dialog/Battle/BattleDialogsWorld.h"
#include "game/Varnhold/Manager/Scenes/SceneLoaderFixture.h"
#include "stage/core/SceneManager.h"
#include "stage/core/SceneRegistry.h"

namespace Varnhold::UI {
namespace {

using Manager::ServiceLocator;

// The end as a level scene would run it: its dialog canvas, a pause flag and its start time.
class TestLevelScene final : public stage::ComponentOf<TestLevelScene>, public LevelSceneEnd {
 public:
  stage::Handle<stage::Canvas> canvas;
  bool paused = false;
  int battleEnded = 0;
  int reinforcementHidden = 0;

 protected:
  [[nodiscard]] stage::Canvas* ResultCanvas() const override { return canvas.Get(); }
  void SetPause(bool pause) override { paused = pause; }
  [[nodiscard]] double BattleStartSeconds() const override { return 0.0; }
  [[nodiscard]] stage::Liveness SceneLife() const override { return Life(); }
  void OnBattleEnded(bool /*win*/) override { ++battleEnded; }
  void HideReinforcementButton() override { ++reinforcementHidden; }
};

class LevelSceneEndTest : public Dialog::Testing::BattleDialogsTest {
 protected:
  void SetUp() override {
    BattleDialogsTest::SetUp();
    auto difficulty = std::make_unique<Manager::GameDifficultManager>();
    ASSERT_TRUE(difficulty->Initialize().Result());
    // The pointer is taken before the move; from then on the locator owns the manager and the
    // tests only read its chains.
    difficulty_ = difficulty.get();
    ServiceLocator::Register<Manager::GameDifficultManager>(std::move(difficulty));
    // The loader finds scenes by name. The menu stub carries a real MainMenu, whose flags the
    // tests read, while the level stub has just the object NewBattle, by which a restart is
    // recognised.
    stage::SceneRegistry::Register(kMainMenuScene, [](stage::Scene& scene) {
      scene.CreateObject("MainMenu").AddComponent<Scene::MainMenu>();
    });
    stage::SceneRegistry::Register(kUpgradeScene, [](stage::Scene& scene) {
      // Only its arrival flag is looked at; the screen itself stays asleep.
      scene.CreateObject("UpgradeScene").AddComponent<Scene::UpgradeScene>().SetEnabled(false);
    });
    stage::SceneRegistry::Register(kLevelScene, [](stage::Scene& scene) { scene.CreateObject("NewBattle"); });
    (void)Manager::Testing::RegisterSceneLoaderWithOverlay();
    // Loading another scene destroys the objects of the old one. The managers and the dialog
    // canvas are kept through it; LevelScene, created below, is not, and the retry test relies on
    // that.
    for (stage::Object* kept : {stage::Object::Find("Managers"), &canvas_->GetObject()}) kept->DontDestroyOnLoad();
    scene_ = &stage::Object::Create("LevelScene").AddComponent<TestLevelScene>();
    scene_->canvas = canvas_;
    levels_->Setlevel(5);
    Frame();
    // Emptied last, so that Logged sees what the test itself causes and nothing from the set-up.
    journal_.clear();
  }
  void TearDown() override {
    // Registrations are static and would outlast the test, so the three names are taken out again.
    for (const char* name : {kMainMenuScene, kUpgradeScene, kLevelScene}) stage::SceneRegistry::Unregister(name);
    BattleDialogsTest::TearDown();
  }
  static constexpr const char* kMainMenuScene = LevelSceneEnd::kMainMenuScene;
  static constexpr const char* kUpgradeScene = LevelSceneEnd::kUpgradeScene;
  static constexpr const char* kLevelScene = LevelSceneEnd::kLevelScene;

  // The result reported, its banner run out and the result dialog shown.
  void End(bool win) {
    scene_->OnLevelCompleted(win);
    // About 1.33 s at 60 frames a second. The win test splits the same 80 frames into 6 and 74 to
    // look at the scene while the banner still plays.
    Frames(80);
  }
  template <typename T>
  [[nodiscard]] static T* Find() {
    return stage::SceneManager::Main().FindFirstObjectOfType<T>();
  }
  template <typename T>
  [[nodiscard]] static T* FindAsleep() {
    // The true widens the search to components that are switched off, such as the upgrade stub.
    return stage::SceneManager::Main().FindFirstObjectOfType<T>(true);
  }

  TestLevelScene* scene_ = nullptr;
  Manager::GameDifficultManager* difficulty_ = nullptr;
};

TEST_F(LevelSceneEndTest, AWinSoundsBannersThenPausesAndShowsTheVictoryWithItsCoins) {
  store_->SetCoins(100);
  // Read before the result, so that the step from level 5 to 6 cannot affect the expected sum.
  const std::int32_t bonus = levels_->GetBonusCoins(true);
  scene_->OnLevelCompleted(true);
  EXPECT_TRUE(Logged("sound 27"));
  EXPECT_EQ(scene_->battleEnded, 1);
  Frames(6);
  EXPECT_NE(Find<Dialog::DialogVictoryAnim>(), nullptr);
  EXPECT_FALSE(scene_->paused) << "the banner plays over the winners' pose";
  Frames(74);
  EXPECT_TRUE(scene_->paused);
  ASSERT_NE(Find<Dialog::DialogVictory>(), nullptr);
  EXPECT_EQ(store_->Coins(), 100 + bonus);
  EXPECT_EQ(levels_->GetLastLevel(), 6);
  EXPECT_EQ(difficulty_->WinChain(), 1);
  EXPECT_EQ(scene_->reinforcementHidden, 1);
  EXPECT_TRUE(Logged("sound 25"));
  EXPECT_TRUE(Logged("reason=complete_level_soft_currency"));
}

TEST_F(LevelSceneEndTest, TheBattleEndsOnceWhateverResultsFollow) {
  store_->SetCoins(100);
  const std::int32_t bonus = levels_->GetBonusCoins(true);
  scene_->OnLevelCompleted(true);
  // The repeats come at two moments: at once, before any frame has run, and 40 frames later with
  // the opposite outcome. Paying twice would give 100 plus two bonuses, and advancing twice would
  // give level 7.
  scene_->OnLevelCompleted(true);  // a second statue in the same frame
  Frames(40);
  scene_->OnLevelCompleted(false);  // a boss falling after the statue
  Frames(60);
  EXPECT_EQ(store_->Coins(), 100 + bonus);
  EXPECT_EQ(levels_->GetLastLevel(), 6) << "no level skipped";
  EXPECT_EQ(stage::SceneManager::Main().FindObjectsOfType<Dialog::DialogVictory>().size(), 1U);
  EXPECT_EQ(Find<Dialog::DialogDefeated>(), nullptr);
  EXPECT_TRUE(scene_->Completed());
  EXPECT_EQ(scene_->battleEnded, 1);
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "sound 27"), 1);
}

TEST_F(LevelSceneEndTest, AWinSendsTheLevelConversionsThatApply) {
  // The flags say whether conversion_complete_lv_N and conversion_complete_level_N are expected.
  // Level 1 sends both, level 11 only the second and level 101 neither, and a tutorial battle
  // sends neither even at level 3.
  struct Case {
    std::int32_t level;
    bool tutorial;
    bool lv;
    bool levelN;
  };
  for (const Case& c : std::vector<Case>{{1, false, true, true}, {11, false, false, true}, {101, false, false, false},
                                         {3, true, false, false}}) {
    // Each case has a scene of its own, so no ended battle carries over, and the dialog is opened
    // directly without waiting for the banner.
    TestLevelScene& scene = stage::Object::Create("Scene").AddComponent<TestLevelScene>();
    scene.canvas = canvas_;
    levels_->Setlevel(c.level);
    levels_->SetIsPlayingTutorial(c.tutorial);
    journal_.clear();
    scene.ShowDialogLevelComplete(true);
    const std::string n = std::to_string(c.level);
    EXPECT_EQ(Logged("conversion_complete_lv_" + n), c.lv) << c.level;
    EXPECT_EQ(Logged("conversion_complete_level_" + n), c.levelN) << c.level;
    // The dialog has to be gone before the next case, or Find could return the old one.
    Find<Dialog::DialogVictory>()->HideImmediately();
    scene.GetObject().Destroy();
    Frame();
  }
}

// The parameter is the level won, replacing the fixture's 5. Level 1 is the special case: Next
// hands the menu the upgrade lesson and no popup, whereas level 2 gives the popup and no lesson.
class NextAfterLevelTest : public LevelSceneEndTest, public ::testing::WithParamInterface<std::int32_t> {};

TEST_P(NextAfterLevelTest, NextLeadsToTheMainMenuWithTheUpgradeLessonOnlyAfterTheFirstLevel) {
  const std::int32_t level = GetParam();
  levels_->Setlevel(level);
  End(true);
  Find<Dialog::DialogVictory>()->OnNextLevelClicked();
  Frames(10);
  Scene::MainMenu* menu = Find<Scene::MainMenu>();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->WillShowTutorialUpgrade(), level == 1);
  EXPECT_EQ(menu->WillShowPopup(), level != 1);
  EXPECT_FALSE(menu->ReturnFromOther());
  EXPECT_TRUE(Logged("button_name=Next Button"));
}

INSTANTIATE_TEST_SUITE_P(Levels, NextAfterLevelTest, ::testing::Values(1, 2));

TEST_F(LevelSceneEndTest, ALossMarksTheDefeatAndHomeOpensTheMenuWithTheUpgradeLesson) {
  // Both values start above zero, so that coins left alone (still 100) and a bonus cleared (10 to
  // 0) can be told from stores that were never filled.
  store_->SetCoins(100);
  bonuses_->SetBonusSwordman(10);
  End(false);
  EXPECT_TRUE(Logged("sound 28"));
  EXPECT_TRUE(Logged("sound 26"));
  auto* defeat = Find<Dialog::DialogDefeated>();
  ASSERT_NE(defeat, nullptr);
  EXPECT_TRUE(store_->IsHadDefeated());
  EXPECT_EQ(store_->Coins(), 100);
  EXPECT_EQ(levels_->GetLastLevel(), 5);
  EXPECT_EQ(bonuses_->BonusSwordman(), 0) << "a bonus not called in lapses";
  EXPECT_EQ(difficulty_->LoseChain(), 1);
  defeat->OnHomeButtonClicked();
  Frames(10);
  Scene::MainMenu* menu = Find<Scene::MainMenu>();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->WillShowTutorialUpgrade());
  EXPECT_TRUE(Logged("button_name=Home Button"));
}

TEST_F(LevelSceneEndTest, UpgradeAfterALossOpensTheUpgradeScreenWithItsPopups) {
  End(false);
  Find<Dialog::DialogDefeated>()->OnUpgradeButtonClicked();
  Frames(10);
  auto* upgrade = FindAsleep<Scene::UpgradeScene>();
  ASSERT_NE(upgrade, nullptr);
  EXPECT_TRUE(upgrade->WillShowPopup());
}

TEST_F(LevelSceneEndTest, RetryWithCoinsEqualToTheCostLoadsAFreshBattleAndLeavesNothing) {
  End(false);
  // Exactly the price is the edge case: the retry goes through and leaves 0 coins. The two restart
  // tests below start one coin short and are refused.
  store_->SetCoins(levels_->GetLevelCost());
  Find<Dialog::DialogDefeated>()->OnRetryButtonClicked();
  Frames(80);
  EXPECT_NE(stage::Object::Find("NewBattle"), nullptr);
  EXPECT_EQ(stage::Object::Find("LevelScene"), nullptr) << "the old battle is gone";
  EXPECT_EQ(store_->Coins(), 0);
  EXPECT_TRUE(Logged("button_name=Restart Button"));
}

TEST_F(LevelSceneEndTest, ARestartWithoutCoinsShowsWhyThenTheShopAndResumes) {
  store_->SetCoins(levels_->GetLevelCost() - 1);
  scene_->OnRestart();
  EXPECT_TRUE(scene_->paused);
  Frames(6);
  // The shop opens only once the message about the missing coins has been closed, and the pause
  // has to last through both.
  CloseMessage();
  auto* shop = Find<Dialog::DialogShop>();
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(scene_->paused) << "paused behind the shop";
  Frames(4);
  shop->OnButtonCloseClicked();
  Frames(8);
  EXPECT_FALSE(scene_->paused);
  EXPECT_EQ(stage::Object::Find("NewBattle"), nullptr);
}

TEST_F(LevelSceneEndTest, ARestartWithoutCoinsBeforeTheShopOpensResumesAfterTheMessage) {
  // At this level the shop is not yet offered, so closing the message is the last step at which
  // the pause can be lifted.
  levels_->Setlevel(Manager::LevelStoreManager::ShopUnlock);
  store_->SetCoins(levels_->GetLevelCost() - 1);
  scene_->OnRestart();
  Frames(6);
  CloseMessage();
  EXPECT_EQ(Find<Dialog::DialogShop>(), nullptr);
  EXPECT_FALSE(scene_->paused) << "never left paused with nothing on screen";
}

TEST_F(LevelSceneEndTest, QuitLeadsToTheMainMenuWithItsPopups) {
  // No result has been reported here, so the menu opens with its popups, unlike the way home after
  // a loss, which leads to the upgrade lesson.
  scene_->OnQuit();
  Frames(12);
  Scene::MainMenu* menu = Find<Scene::MainMenu>();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->WillShowPopup());
  EXPECT_TRUE(Logged("category=display_pause button_name=Quit Button"));
}

}  // namespace
}  // namespace Varnhold::UI
