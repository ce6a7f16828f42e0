// The upgrade screen built from its scene on a real offscreen screen, over the game's own
// services after a full start-up: what the player sees and what taps on it do.
#include "Content/Upgrade/UpgradeSceneBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Varnhold/Dialog/DialogNotEnough.h"
#include "Varnhold/Dialog/Upgrade/DialogEmpire.h"
#include "Varnhold/Dialog/Upgrade/DialogSkins.h"
#include "Varnhold/Manager/PlayerData/Record.h"
#include "Varnhold/Manager/Upgrade/UpgradeQueue.h"
#include "Varnhold/Scene/Menu/MainMenu.h"
#include "Varnhold/Scene/Upgrade/UpgradeControl.h"
#include "Varnhold/Scene/Upgrade/UpgradeScene.h"
#include "game/Content/StartedScreenFixture.h"

namespace Content::Upgrade {
namespace {

using Engine::Entities::EntityType;
using Varnhold::Scene::UpgradeControl;
using Varnhold::Scene::UpgradeScene;

// Plays through the upgrade screen: choosing a skill, paying for it, waiting or skipping the wait,
// the first-time lesson, and leaving for the menu or a battle. A test calls Start, sets coins,
// gems, points and saved upgrades through the shared services, and then Open, so the scene finds
// that state when it starts. Most steps call the scene's click handlers directly, then compare the
// services and the queue with the panels shown. Waits pass by moving the virtual clock and running
// frames. Tests that cover two sizes call TearDown themselves between the rounds.
class UpgradeSceneTest : public Testing::StartedScreenTest {
 protected:
  // Needs Start first, and the reference it returns lasts until another scene takes this one's
  // place.
  UpgradeScene& Open() {
    auto* scene = OpenScene<UpgradeScene>("UpgradeScene");
    EXPECT_NE(scene, nullptr);
    return *scene;
  }
};

TEST_F(UpgradeSceneTest, AUnitSelectedWithATimedUpgradeRunning) {
  for (const auto& size : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
    Start(size.first, size.second);
    Store().SetCoins(5000);
    Store().SetGems(40);
    Levels().SetUpgradePoints(3);
    UpgradeScene& scene = Open();
    // Selection comes first: the upgrade handler takes no arguments and works on the skill
    // selected last.
    scene.OnSkillClicked(EntityType::Miner, 1, "");
    scene.OnUpgradeButtonClicked();
    Frames(25);
    const auto* queue = scene.upgradeControl->Queue();
    // The paid upgrade waits in the queue instead of finishing at once, while its 400 coins and
    // one of the three points are taken straight away.
    ASSERT_EQ(queue->Entries().size(), 1U);
    EXPECT_EQ(Store().Coins(), 5000 - 400);
    EXPECT_EQ(Levels().UpgradePoints(), 2);
    Shoot("upgrade_" + std::to_string(size.first));
    // Closes this size so that the next Start begins with fresh preferences; otherwise the queued
    // upgrade and the spent coins would carry over.
    TearDown();
  }
}

// A running upgrade saved before the screen opens, started `startedLevel` units in and ending in
// `minutesLeft` minutes.
void SaveRunning(EntityType kind, int index, int startedLevel, double minutesLeft) {
  // A separate queue over the same preferences the scene's own queue reads, so it must be filled
  // after Start, which replaces those preferences, and before Open. The duration is given in
  // hours: 30 minutes become 0.5.
  Varnhold::Manager::UpgradeQueue queue(Varnhold::Manager::PlayerPrefs::Primary());
  ASSERT_TRUE(queue.Add(Varnhold::Manager::UpgradeTimingInfo::Start(kind, index, startedLevel,
                                                                   static_cast<float>(minutesLeft / 60.0),
                                                                   stage::Clocks::Calendar())));
}

// An empty handle counts as not shown. It reads the object's own flag, so an inactive parent does
// not make it false.
bool Shown(const stage::Handle<stage::Object>& object) { return object && object->ActiveSelf(); }

TEST_F(UpgradeSceneTest, AFullQueueTakesNothingForAThirdUpgrade) {
  Start(1280, 720);
  Store().SetCoins(5000);
  Levels().SetUpgradePoints(3);
  UpgradeScene& scene = Open();
  // Two upgrades fill the queue and use two of the three points, leaving one for the attempt that
  // must be turned down.
  for (const int index : {1, 2}) {
    scene.OnSkillClicked(EntityType::Miner, index, "");
    scene.OnUpgradeButtonClicked();
  }
  // Read after both payments, so the check below does not depend on what the two upgrades cost.
  const int coins = Store().Coins();
  scene.OnSkillClicked(EntityType::Statue, 1, "");
  EXPECT_TRUE(Shown(scene.upgradeControl->fullQueuePanel));
  EXPECT_FALSE(Shown(scene.upgradeControl->upgradeButton));
  // The handler is called although its button is hidden: the refusal has to hold in the handler
  // too, not just in what is shown.
  scene.OnUpgradeButtonClicked();
  EXPECT_EQ(Store().Coins(), coins);
  EXPECT_EQ(Levels().UpgradePoints(), 1);
  EXPECT_EQ(scene.upgradeControl->Queue()->Entries().size(), 2U);
}

TEST_F(UpgradeSceneTest, SkipOffersFollowTheTimeLeftAndGemsFinishAtOnce) {
  Start(1280, 720);
  // Half a minute beyond 30 leaves room for the frames that Open runs, so the price is read clear
  // of a whole-minute edge.
  SaveRunning(EntityType::Miner, 1, 4, 30.5);
  Store().SetGems(10);
  UpgradeScene& scene = Open();
  scene.OnSkillClicked(EntityType::Miner, 1, "");
  UpgradeControl& control = *scene.upgradeControl;
  EXPECT_TRUE(Shown(control.timingPanel));
  EXPECT_TRUE(Shown(control.skipByGemsPanel));
  // One gem for each full minute left: 30.5 minutes cost 30, and the 5.5 minutes further down cost
  // 5.
  EXPECT_EQ(control.gemsText->GetText(), "30");
  control.OnSkipByGemButtonClick();  // too few gems: nothing changes
  EXPECT_EQ(Store().Gems(), 10);
  EXPECT_EQ(control.Queue()->Entries().size(), 1U);

  clock_.Clock().Advance(25.0 * 60.0);  // five and a half minutes left: video or gems, no countdown
  // Moving the clock changes nothing on screen by itself; the panels follow as frames run.
  Frames(21);
  EXPECT_FALSE(Shown(control.timingPanel));
  EXPECT_FALSE(Shown(control.skipByGemsPanel));
  EXPECT_TRUE(Shown(control.skipByAdsGemsPanel));
  EXPECT_EQ(control.adsGemsText->GetText(), "5");
  control.OnSkipByGemButtonClick();
  // Ten gems less the price of five. The same click that failed above now pays, empties the queue
  // and brings the upgrade button back.
  EXPECT_EQ(Store().Gems(), 5);
  EXPECT_TRUE(control.Queue()->Entries().empty());
  EXPECT_EQ(Upgrades().GetSkills().at(EntityType::Miner)[1], 2);
  EXPECT_TRUE(Shown(control.upgradeButton));
  EXPECT_FALSE(Shown(control.skipByAdsGemsPanel));
}

TEST_F(UpgradeSceneTest, AFirstUpgradeSkipsFreeAndAWaitCompletesByItself) {
  Start(1280, 720);
  // Two saved upgrades for two kinds of ending: the one started at level 0 may be skipped free,
  // the one started at level 3 is left to run out.
  SaveRunning(EntityType::Sword, 0, 0, 2.0);
  SaveRunning(EntityType::Sword, 1, 3, 1.0);
  UpgradeScene& scene = Open();
  scene.OnSkillClicked(EntityType::Sword, 0, "");
  UpgradeControl& control = *scene.upgradeControl;
  EXPECT_TRUE(Shown(control.skipFreePanel));
  control.OnSkipFreeButtonClick();
  EXPECT_EQ(Upgrades().GetSkills().at(EntityType::Sword)[0], 1);
  EXPECT_TRUE(Shown(control.upgradeButton));

  // The frames run by Open have already taken a little off the one-minute wait, which puts it
  // below the minute.
  scene.OnSkillClicked(EntityType::Sword, 1, "");
  EXPECT_TRUE(Shown(control.skipByAdsPanel));  // under a minute: the video only
  // 61 seconds exceed the whole wait, so it is over however much had passed before. No handler is
  // called after this; the frames alone complete it.
  clock_.Clock().Advance(61.0);
  Frames(21);
  EXPECT_EQ(Upgrades().GetSkills().at(EntityType::Sword)[1], 2);
  EXPECT_TRUE(control.Queue()->Entries().empty());
  EXPECT_TRUE(Shown(control.upgradeButton));
  EXPECT_FALSE(Shown(control.timingPanel));
}

TEST_F(UpgradeSceneTest, UpgradesThatEndedWhileAwayShowTheirNewLevel) {
  Start(1280, 720);
  SaveRunning(EntityType::Statue, 2, 3, 1.0);
  // The one-minute upgrade runs out while no upgrade screen exists, so opening the screen has to
  // complete it.
  clock_.Clock().Advance(120.0);
  UpgradeScene& scene = Open();
  EXPECT_EQ(Upgrades().GetSkills().at(EntityType::Statue)[2], 1);
  // The button's text is compared as well as the stored level, since a screen filled before the
  // completion would still show the old one.
  EXPECT_EQ(scene.GetEntity(EntityType::Statue)->buttons[2]->SkillText->GetText(), "1");
}

TEST_F(UpgradeSceneTest, TheFreeStatueUpgradeCompletesAtOnceWhateverWasSelectedBefore) {
  Start(1280, 720);
  Levels().SetUpgradePoints(1);
  UpgradeScene& scene = Open();
  // One upgrade here and nine in the loop, ten in all, bring the skill to its bound.
  Upgrades().UpgradeSkill(EntityType::Miner, 0);
  for (int i = 0; i < 9; ++i) Upgrades().UpgradeSkill(EntityType::Miner, 0);  // at its bound
  scene.OnSkillClicked(EntityType::Miner, 0, "");
  // The button is switched off by the finished skill first, so the check after selecting the
  // statue proves that it is switched on again.
  EXPECT_FALSE(scene.upgradeButton->Interactable());
  scene.OnSkillClicked(EntityType::Statue, 0, "");
  EXPECT_TRUE(scene.upgradeButton->Interactable());
  EXPECT_TRUE(Shown(scene.skillFree));
  scene.OnUpgradeButtonClicked();
  EXPECT_EQ(Upgrades().GetSkills().at(EntityType::Statue)[0], 1);
  EXPECT_TRUE(scene.upgradeControl->Queue()->Entries().empty());
  // Free of coins and waiting, but not of the point: the single one given above is spent.
  EXPECT_EQ(Levels().UpgradePoints(), 0);
  EXPECT_TRUE(Store().IsHadTutorialUpgrade());
  EXPECT_TRUE(Shown(scene.handOnPlay));
}

TEST_F(UpgradeSceneTest, RedDotsNeedAPointAndCoinsAndHideWhileUpgrading) {
  Start(1280, 720);
  // Between the two prices compared below: 450 covers 300 but not 500.
  Store().SetCoins(450);
  Levels().SetUpgradePoints(0);
  UpgradeScene& scene = Open();
  const auto dot = [&](EntityType kind, int index) {
    return Shown(scene.GetEntity(kind)->buttons[static_cast<std::size_t>(index)]->redDot);
  };
  // The coins would do for this skill; the missing point alone keeps the dot hidden.
  EXPECT_FALSE(dot(EntityType::Miner, 0));
  Levels().SetUpgradePoints(2);
  // The points were changed behind the scene's back, so the dots must be refreshed by hand.
  scene.UpdateAllRedDot();
  EXPECT_TRUE(dot(EntityType::Miner, 0));   // 300 coins
  EXPECT_FALSE(dot(EntityType::Miner, 3));  // 500 coins
  scene.OnSkillClicked(EntityType::Miner, 0, "");
  scene.OnUpgradeButtonClicked();
  scene.UpdateAllRedDot();
  EXPECT_FALSE(dot(EntityType::Miner, 0));
  EXPECT_FALSE(Shown(scene.GetEntity(EntityType::Archer)->buttons[0]->redDot));  // locked row
}

TEST_F(UpgradeSceneTest, BackLoadsTheMenuOnceAndMarksTheReturn) {
  Start(1280, 720);
  UpgradeScene& scene = Open();
  scene.OnBackButtonClicked();
  scene.OnBackButtonClicked();  // a second tap starts no second load
  Frames(3);
  // Sampled three frames in, while the load is still under way and this scene still exists.
  EXPECT_LT(scene.canvasGroup->Alpha(), 1.0F);  // fading with the load
  // From here on `scene` must not be touched: the menu replaces it, as the last check confirms.
  Frames(30);
  auto* menu = stage::SceneManager::Main().FindFirstObjectOfType<Varnhold::Scene::MainMenu>();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->ReturnFromOther());
  EXPECT_EQ(stage::SceneManager::Main().FindFirstObjectOfType<UpgradeScene>(), nullptr);
}

TEST_F(UpgradeSceneTest, PlayBeforeTheFirstLevelOpensTheTutorialWithoutCharging) {
  Start(1280, 720);
  Store().SetCoins(1000);
  // The tutorial flag together with no finished level, asserted below, is the state in which play
  // leads to the tutorial.
  Levels().SetIsPlayingTutorial(true);
  UpgradeScene& scene = Open();
  ASSERT_EQ(Levels().GetLastLevel(), 0);
  scene.OnPlayButtonClicked();
  Frames(60);
  EXPECT_EQ(stage::SceneManager::Main().ActiveScene().Name(), "LevelSceneTutorial");
  EXPECT_EQ(Store().Coins(), 1000);
  EXPECT_TRUE(Store().IsHadShowHand());
}

TEST_F(UpgradeSceneTest, PlayChargesTheLevelOnceTheBattleIsIn) {
  Start(1280, 720);
  Store().SetCoins(1000);
  UpgradeScene& scene = Open();
  // Taken before play, because the price belongs to the level about to be started.
  const int cost = Levels().GetLevelCost();
  scene.OnPlayButtonClicked();
  // A second tap while the battle loads; the coins at the end show a single charge.
  scene.OnPlayButtonClicked();
  Frames(80);
  EXPECT_EQ(stage::SceneManager::Main().ActiveScene().Name(), "LevelScene");
  EXPECT_EQ(Store().Coins(), 1000 - cost);
}

TEST_F(UpgradeSceneTest, AGemOfferOnAWideScreen) {
  Start(2340, 1080);
  Store().SetCoins(2500);
  Store().SetGems(12);
  Levels().SetUpgradePoints(4);
  for (int level = 1; level <= 5; ++level) Levels().FinishLevel(level);
  // With 12 gems in store and over 24 minutes left, the picture shows an offer the player cannot
  // yet afford.
  SaveRunning(EntityType::Spear, 0, 6, 24.6);
  UpgradeScene& scene = Open();
  scene.OnSkillClicked(EntityType::Spear, 0, "");
  Frames(10);
  Shoot("upgrade_gems_2340");
}

TEST_F(UpgradeSceneTest, ARowsSkinButtonOpensItsSkinsAndTheRowWearsTheChoice) {
  for (const auto& size : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
    Start(size.first, size.second);
    // Ten upgrades move the row on to a later skin, so that the first tile in the dialog is a
    // different one to choose.
    for (int i = 0; i < 10; ++i) Upgrades().UpgradeSkill(EntityType::Miner, 0);
    UpgradeScene& scene = Open();
    auto& row = *scene.GetEntity(EntityType::Miner);
    // A copy of the name, kept for comparison after the row has changed.
    const std::string reached = row.SkinName();
    row.buttonSkin->OnClicked();
    Frames(10);
    auto* dialog = stage::SceneManager::Main().FindFirstObjectOfType<Varnhold::Dialog::DialogSkins>();
    ASSERT_NE(dialog, nullptr);
    const auto tiles = dialog->Tiles();
    // With a single tile there would be no other skin to change to.
    ASSERT_GE(tiles.size(), 2U);
    ASSERT_NE(dialog->CurrentSkin(), nullptr);
    EXPECT_EQ(dialog->CurrentSkin()->SkinName(), reached);
    Shoot("upgrade_skins_" + std::to_string(size.first));
    dialog->OnSkinClicked(*tiles[0]);
    const std::string chosen = tiles[0]->SkinName();
    // Guards the test itself: if both names were equal, the checks below would pass without any
    // change.
    ASSERT_NE(chosen, reached);
    EXPECT_EQ(row.SkinName(), reached);  // the row changes when the dialog has closed
    dialog->OnButtonCloseClicked();
    Frames(10);
    EXPECT_EQ(row.SkinName(), chosen);
    TearDown();
  }
}

TEST_F(UpgradeSceneTest, TheEmpireChosenInItsDialogDecidesWhetherTheRowsShow) {
  Start(1280, 720);
  Store().SetCoins(20000);
  UpgradeScene& scene = Open();
  ASSERT_TRUE(Shown(scene.entityLayout));
  scene.OnEmpireButtonClicked();
  Frames(10);
  auto* dialog = stage::SceneManager::Main().FindFirstObjectOfType<Varnhold::Dialog::DialogEmpire>();
  ASSERT_NE(dialog, nullptr);
  // Entries may be empty, hence the check before use. The toggle is found by its object's name
  // "Roman", while the choice is stored as "roman".
  for (const auto& toggle : dialog->m_Toggles) {
    if (toggle && toggle->GetObject().Name() == "Roman") toggle->SetIsOn(true);
  }
  ASSERT_EQ(dialog->SelectedEmpire(), "roman");
  Frames(2);
  Shoot("upgrade_empire_1280");
  // Switching the toggle changes the dialog's selection; the select button is what carries it into
  // the record and the scene.
  dialog->OnSelectButtonClicked();
  Frames(10);
  EXPECT_EQ(Varnhold::Manager::Record::SelectedEmpire(), "roman");
  EXPECT_FALSE(Shown(scene.entityLayout));
}

// With two paid upgrades running the lesson's upgrade still goes through: it is free and needs no
// room in the queue, so the point it takes is never lost.
TEST_F(UpgradeSceneTest, TheUpgradeLessonLeadsFromThePointsToTheFreeStatueUpgrade) {
  for (const auto& size : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
    Start(size.first, size.second);
    // Two running upgrades are as many as the queue takes, so an ordinary third one would be
    // refused.
    SaveRunning(EntityType::Miner, 1, 4, 30.0);
    SaveRunning(EntityType::Sword, 1, 4, 30.0);
    Levels().SetUpgradePoints(1);
    // Set beforehand so that the check after ShowTutorialUpgrade can see the lesson clear it.
    Store().SetIsHadShowHand(true);
    UpgradeScene& scene = Open();
    scene.ShowTutorialUpgrade();
    EXPECT_FALSE(Store().IsHadShowHand());
    auto& points = *scene.widgetTutorialUpgradePoints;
    ASSERT_TRUE(points.GetObject().ActiveSelf());
    EXPECT_FALSE(Shown(points.upgradePoint));  // placed and shown only once the frame is laid out
    Frame();
    EXPECT_TRUE(Shown(points.upgradePoint));
    EXPECT_TRUE(SitsOver(points.upgradePoint, *points.upgradePointOrigin));
    EXPECT_EQ(points.upgradePointText->GetText(), "1");
    Frames(2);
    Shoot("upgrade_lesson_points_" + std::to_string(size.first));

    // Hiding the points widget is what moves the lesson on: the first step appears in the same
    // call.
    points.Hide();
    auto& step1 = *scene.widgetTutorialStep1;
    EXPECT_FALSE(points.GetObject().ActiveSelf());
    ASSERT_TRUE(step1.GetObject().ActiveSelf());
    // Like the pointer before it, this one gets its place when a frame is laid out, so its
    // position is compared after the frame.
    Frame();
    EXPECT_TRUE(SitsOver(step1.skillButton, *step1.skillButtonOrigin));
    // Closes the step, selects the statue's first skill and brings up the last widget, all without
    // a frame in between.
    step1.OnSkillButtonClicked();
    EXPECT_FALSE(step1.GetObject().ActiveSelf());
    EXPECT_EQ(scene.EntityChoice(), EntityType::Statue);
    EXPECT_EQ(scene.SkillChoice(), 0);
    EXPECT_TRUE(Shown(scene.skillFree));

    auto& upgrade = *scene.widgetTutorial;
    ASSERT_TRUE(upgrade.GetObject().ActiveSelf());
    Frame();
    EXPECT_TRUE(SitsOver(upgrade.buttonFree, *upgrade.buttonFreeOrigin));
    EXPECT_TRUE(Shown(scene.upgradeControl->upgradeButton));  // the free upgrade needs no room in the queue
    Frames(2);
    Shoot("upgrade_lesson_free_" + std::to_string(size.first));
    scene.OnTutorialUpgradeClicked();
    EXPECT_FALSE(upgrade.GetObject().ActiveSelf());
    EXPECT_EQ(Upgrades().GetSkills().at(EntityType::Statue)[0], 1);
    EXPECT_EQ(Levels().UpgradePoints(), 0);
    EXPECT_TRUE(Store().IsHadTutorialUpgrade());
    EXPECT_TRUE(Shown(scene.handOnPlay));
    // A new point, so that a missing free offer comes from the lesson being done and not from a
    // lack of points.
    Levels().SetUpgradePoints(1);
    scene.OnSkillClicked(EntityType::Statue, 0, "");
    EXPECT_FALSE(Shown(scene.skillFree));  // free once only
    TearDown();
  }
}

TEST_F(UpgradeSceneTest, WithoutAPointTheLessonEndsUndoneAndCanStartAgain) {
  Start(1280, 720);
  // Walks the same three steps as the lesson above, but with nothing to pay the final upgrade
  // with.
  Levels().SetUpgradePoints(0);
  UpgradeScene& scene = Open();
  scene.ShowTutorialUpgrade();
  Frame();
  scene.widgetTutorialUpgradePoints->Hide();
  Frame();
  scene.widgetTutorialStep1->OnSkillButtonClicked();
  Frame();
  scene.OnTutorialUpgradeClicked();
  Frames(10);
  EXPECT_NE(stage::SceneManager::Main().FindFirstObjectOfType<Varnhold::Dialog::DialogNotEnough>(), nullptr);
  // Left unset, and this is what allows the lesson to be offered again later.
  EXPECT_FALSE(Store().IsHadTutorialUpgrade());
  // A kind without any upgrade has no entry, and at() would throw for it, so a missing entry is
  // read as level 0.
  EXPECT_EQ(Upgrades().GetSkills().count(EntityType::Statue) == 0 ? 0 : Upgrades().GetSkills().at(EntityType::Statue)[0], 0);
  for (const stage::Object* widget : {&scene.widgetTutorialUpgradePoints->GetObject(),
                                      &scene.widgetTutorialStep1->GetObject(), &scene.widgetTutorial->GetObject()}) {
    EXPECT_FALSE(widget->ActiveSelf());
  }
  EXPECT_FALSE(Shown(scene.handOnPlay));
}

// Through the whole stack, the local ad network answering: a video closed early leaves the
// upgrade running and says so; a watched one finishes it.
TEST_F(UpgradeSceneTest, AVideoSkipFinishesTheUpgradeOnlyWhenWatched) {
  // The answers are used in order: the first video is closed early, the second is watched to its
  // end.
  AnswerVideos({stage::sdk::AdShowMode::AutoCancel, stage::sdk::AdShowMode::AutoComplete});
  Start(1280, 720);
  SaveRunning(EntityType::Miner, 1, 4, 5.0);
  UpgradeScene& scene = Open();
  // Frames in which the local network can load a video before the skip asks for one.
  Frames(60);  // the first video loads
  scene.OnSkillClicked(EntityType::Miner, 1, "");
  UpgradeControl& control = *scene.upgradeControl;
  ASSERT_TRUE(Shown(control.skipByAdsGemsPanel));
  control.OnSkipByAdsButtonClick();
  Frames(60);
  auto* message = stage::SceneManager::Main().FindFirstObjectOfType<Varnhold::Dialog::DialogNotEnough>();
  ASSERT_NE(message, nullptr);
  // Taken away at once, so the message is out of the way before the second attempt.
  message->HideImmediately();
  // The cancelled video changed nothing: the upgrade is still queued and no level has been stored
  // for the kind.
  EXPECT_EQ(control.Queue()->Entries().size(), 1U);
  EXPECT_EQ(Upgrades().GetSkills().count(EntityType::Miner), 0U);

  control.OnSkipByAdsButtonClick();
  control.OnSkipByAdsButtonClick();  // one video at a time
  Frames(60);
  EXPECT_TRUE(control.Queue()->Entries().empty());
  EXPECT_EQ(Upgrades().GetSkills().at(EntityType::Miner)[1], 2);  // one step
  EXPECT_TRUE(Shown(control.upgradeButton));
}

}  // namespace
}  // namespace Content::Upgrade
