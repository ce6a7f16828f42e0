// The battle scene's troop offers on a built battle: the ad-soldier widget switched on by the
// remote switch and following the allied population, the reinforcement call watching the allied
// statue when the level's plan has reinforcements, and the enemy's warning banner.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "Content/Battle/BattleOffersTemplate.h"
#include "Content/Dialogs/Battle/InBattleDialogTemplates.h"
#include "Engine/Entities/Statue.h"
#include "Engine/Manager/ILevelManager.h"
#include "Varnhold/Dialog/Battle/DialogBuyReinforcements.h"
#include "Varnhold/Dialog/Battle/DialogReinforcements.h"
#include "Varnhold/UI/Battle/GameplayBanner.h"
#include "Varnhold/UI/Battle/LevelScene.h"
#include "stage/core/SceneManager.h"

namespace Varnhold::UI::Testing {
namespace {

// Builds a whole battle with its HUD offers instead of stubs. Open sets the remote switches and
// the level and waits for the battle; the helpers then change the allied army or the statue's
// health, and the tests read which widgets are up. The raw pointers belong to objects in the scene
// and are set by Open, so nothing may use them before it.
class LevelSceneOffersTest : public BattleTest {
 protected:
  // A battle scene with both offers, past its late set-up; level 0 has reinforcements, 1 none.
  void Open(int level, const std::string& functionConfig = R"({"ads_soldiers_in_game":1})") {
    // The switches and the level are in place before the scene is created, because its set-up
    // depends on both.
    config_->SetDefaultString("function_config", functionConfig);
    levels_->Setlevel(level);
    Content::Dialogs::RegisterInBattleDialogTemplates();
    UseUnits({EntityType::Miner, EntityType::Sword}, Content::Dialogs::InBattleDialogTemplates());
    stage::Object& hud = stage::Object::Create("HudCanvas");
    const Content::Battle::BattleOffers offers = Content::Battle::BuildBattleOffers(hud);
    widget_ = &offers.adSoldiers;
    call_ = &offers.reinforcements;
    stage::Object& dialogs = DialogCanvas();
    scene_ = &stage::Object::Create("LevelScene").AddComponent<LevelScene>();
    // The scene's fields are filled before the first frame runs, so that its late set-up finds the
    // widgets.
    scene_->canvasDialog = &dialogs;
    scene_->adSoldiersButton = widget_;
    scene_->reforcementButton = call_;
    banner_ = &scene_->GetObject().AddChild("GameplayBanner").AddComponent<GameplayBanner>();
    scene_->gameplayBanner = banner_;
    Frames(12);
    view_ = scene_->GetLevelView();
    ASSERT_NE(view_, nullptr);
  }
  [[nodiscard]] bool WidgetShown() const { return widget_->GetObject().ActiveSelf(); }
  void AddAllies(EntityType kind, int count) {
    for (int i = 0; i < count; ++i) view_->CreateInstantNewEntity(kind, FactionType::Ally, "", std::nullopt);
  }
  void KillAllies(EntityType kind) {
    for (auto* soldier : World().FindEntities<Engine::Entities::Soldier>()) {
      const auto* faction = soldier->GetObject().GetComponent<Engine::Components::FactionComponent>();
      if (soldier->Type() == kind && faction->Faction() == FactionType::Ally) soldier->KillMe();
    }
    // One step by hand lets the battle take in the deaths, so the widget can be checked at once
    // without running a frame.
    view_->Step(LevelView::TimeStep);
  }
  void HurtAllyStatue(float share) {
    auto* health = view_->AllyStatue->GetObject().GetComponent<Engine::Components::Health>();
    // The share is taken of the full health, not of what is left: at 0.6, a statue with a maximum
    // of 500 takes a blow of 300.
    health->TakeDamage(health->GetMaxHealth() * share);
  }

  LevelScene* scene_ = nullptr;
  AdSoldiers* widget_ = nullptr;
  ReforcementButton* call_ = nullptr;
  GameplayBanner* banner_ = nullptr;
};

// A remote config and whether the widget is expected; the tests hold both IsEnable and the visible
// state to that one flag.
struct SwitchCase {
  const char* functionConfig;
  bool shown;
};

// Both tests of this suite run with the four configs below: only the number 1 switches the widget
// on, and 0, 2 and an absent member leave it off.
class AdSoldiersSwitchTest : public LevelSceneOffersTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(AdSoldiersSwitchTest, OnlyTheSwitchAtOneShowsTheWidgetEvenWithoutMiners) {
  Open(1, GetParam().functionConfig);
  EXPECT_EQ(widget_->IsEnable(), GetParam().shown);
  EXPECT_EQ(WidgetShown(), GetParam().shown);
  // Losing the last miner makes a widget that is switched on offer miners, so a switch that is off
  // has to win over that too.
  KillAllies(EntityType::Miner);
  EXPECT_EQ(WidgetShown(), GetParam().shown) << "no miner left";
}

INSTANTIATE_TEST_SUITE_P(Switches, AdSoldiersSwitchTest,
                         ::testing::Values(SwitchCase{R"({"ads_soldiers_in_game":1})", true},
                                           SwitchCase{R"({"ads_soldiers_in_game":0})", false},
                                           SwitchCase{R"({"ads_soldiers_in_game":2})", false},
                                           SwitchCase{"{}", false}));

TEST_F(LevelSceneOffersTest, TheWidgetOffersMinersWithoutMinersAndHidesAtThePopulationLimit) {
  Open(1);
  KillAllies(EntityType::Miner);
  EXPECT_TRUE(WidgetShown());
  EXPECT_EQ(widget_->SoldierIndex(), 0) << "miners for an army without any";
  Frame();
  EXPECT_EQ(widget_->SoldierIndex(), 0) << "the first showing keeps the miners' offer";

  AddAllies(EntityType::Miner, 1);
  // Fills the army to one below the limit. With a limit of 20 and 4 soldiers standing it adds 20 -
  // 1 - 4 = 15 swords. The count is read after the miner above has joined, so these two lines must
  // keep their order.
  AddAllies(EntityType::Sword, LevelView::kAdSoldiersLimit - 1 - view_->SoldierCount());
  EXPECT_TRUE(WidgetShown()) << "one below the limit";
  AddAllies(EntityType::Sword, 1);
  EXPECT_EQ(view_->SoldierCount(), LevelView::kAdSoldiersLimit);
  EXPECT_FALSE(WidgetShown()) << "at the limit";
  KillAllies(EntityType::Sword);
  EXPECT_TRUE(WidgetShown()) << "below the limit again";
}

TEST_P(AdSoldiersSwitchTest, TheBoosterLessonHidesTheOfferAndTheTogglesAndGivesBackWhatShowed) {
  Open(1, GetParam().functionConfig);
  stage::Object& speed = stage::Object::Create("SpeedToggle");
  stage::Object& gems = stage::Object::Create("FreeGems");
  scene_->buttonSpeed = &speed;
  scene_->buttonAdsGem = &gems;
  // One control starts shown and the other hidden, so that restoring each to its earlier state can
  // be told from simply showing both.
  gems.SetActive(false);
  scene_->StartTutorial();
  EXPECT_FALSE(speed.ActiveSelf());
  EXPECT_FALSE(WidgetShown());
  KillAllies(EntityType::Miner);
  EXPECT_FALSE(WidgetShown()) << "switched off for the lesson, even without miners";

  scene_->FinishTutorial();
  EXPECT_TRUE(speed.ActiveSelf());
  EXPECT_FALSE(gems.ActiveSelf()) << "hidden before the lesson, it stays hidden";
  EXPECT_EQ(widget_->IsEnable(), GetParam().shown);
  EXPECT_EQ(WidgetShown(), GetParam().shown) << "back only when it was on for this battle";
}

TEST_F(LevelSceneOffersTest, TheCallTakesTheWidgetsPlaceWhenTheStatueIsWeakAndLeavesAtTheEnd) {
  Open(0);
  ASSERT_TRUE(WidgetShown());
  HurtAllyStatue(0.6F);
  EXPECT_TRUE(call_->IsShowing());
  EXPECT_FALSE(WidgetShown());
  // A new soldier changes the population that the widget follows, which is an occasion for it to
  // come back; the call has to keep it down.
  AddAllies(EntityType::Sword, 1);
  EXPECT_FALSE(WidgetShown()) << "not while the call is up";
  scene_->OnLevelCompleted(true);
  EXPECT_FALSE(call_->IsShowing());
}

TEST_F(LevelSceneOffersTest, ALevelWithoutReinforcementsNeverShowsTheCall) {
  Open(1);
  // The same blow as in the test above, so the level's plan is what makes the difference.
  HurtAllyStatue(0.6F);
  EXPECT_FALSE(call_->IsShowing());
  EXPECT_TRUE(WidgetShown());
}

TEST_F(LevelSceneOffersTest, TheEnemysWarningShowsAndGoesASecondAfterItHasShown) {
  Open(1);
  World().LevelManager()->ShowReinforcementsDialog();
  // With frames of 0.05 s the checks fall at 0.5 s, 1.2 s and 1.9 s: the warning is up at the
  // first two and gone at the third.
  Frames(10, 0.05);
  auto* banner = stage::SceneManager::Main().FindFirstObjectOfType<Dialog::DialogReinforcements>();
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->warning->GetText(), "Warning!");
  EXPECT_EQ(banner->call_reinforcements->GetText(), "The enemy has called reinforcements!");
  Frames(14, 0.05);
  EXPECT_NE(stage::SceneManager::Main().FindFirstObjectOfType<Dialog::DialogReinforcements>(), nullptr);
  Frames(14, 0.05);
  EXPECT_EQ(stage::SceneManager::Main().FindFirstObjectOfType<Dialog::DialogReinforcements>(), nullptr);
}

TEST_F(LevelSceneOffersTest, TheGameplayBannerIsOffWhileTheWarningOrTheChoiceIsOpenAndGoesWithTheQuit) {
  // Level 0 is needed for the call, and reinforcement_popup is switched on for the choice dialog
  // opened further down.
  Open(0, R"({"ads_soldiers_in_game":1,"reinforcement_popup":1})");
  World().LevelManager()->ShowReinforcementsDialog();
  Frames(10, 0.05);
  ASSERT_NE(stage::SceneManager::Main().FindFirstObjectOfType<Dialog::DialogReinforcements>(), nullptr);
  EXPECT_FALSE(banner_->Enabled()) << "during the warning";
  // This brings the time to 2 s, past the 1.9 s at which the test above finds the warning gone.
  Frames(30, 0.05);
  ASSERT_EQ(stage::SceneManager::Main().FindFirstObjectOfType<Dialog::DialogReinforcements>(), nullptr);
  EXPECT_TRUE(banner_->Enabled()) << "after the warning";

  // The call comes up only for a weakened statue, so the blow has to precede the click.
  HurtAllyStatue(0.6F);
  call_->OnReinforcementsClicked();
  Frames(6, 0.05);
  auto* choice = stage::SceneManager::Main().FindFirstObjectOfType<Dialog::DialogBuyReinforcements>();
  ASSERT_NE(choice, nullptr);
  EXPECT_FALSE(banner_->Enabled()) << "during the choice";
  choice->OnButtonCloseClicked();
  Frames(8, 0.05);
  EXPECT_TRUE(banner_->Enabled()) << "after the choice";

  // A handle turns false once its object is destroyed, whereas the raw banner_ would go on
  // pointing at it.
  const stage::Handle<GameplayBanner> banner(banner_);
  // The banner's object is a child of the scene's, so quitting must remove the child and leave its
  // parent standing.
  scene_->OnQuit();
  Frame();
  EXPECT_FALSE(banner) << "quitting destroys the banner's object";
  EXPECT_NE(LevelScene::Instance(), nullptr) << "and not the scene's";
}

}  // namespace
}  // namespace Varnhold::UI::Testing
