/*
 * Builds a real main menu on a test canvas and checks which dialogs open on arrival, where its
 * buttons lead and what they charge. A test first sets the saved state through the level, store
 * and booster managers, then calls Enter, which creates the menu, passes it the arrival flags and
 * runs one frame. The outcome is read from the journal, from the objects in the loaded scene or
 * from the managers. Launch stands for a new run of the app, so two entries without a Launch
 * between them belong to the same run.
 */
#include "Varnhold/Scene/Menu/MainMenu.h"

#include <gmock/gmock.h>

#include <tuple>

#include "Content/LaunchArt.h"
#include "Content/Menu/BoosterPanel.h"
#include "Varnhold/Dialog/Battle/DialogNewTroop.h"
#include "Varnhold/Dialog/DialogRate.h"
#include "Varnhold/Manager/Notifications/INotificationManager.h"
#include "Varnhold/Manager/Platform/InAppUpdate.h"
#include "Varnhold/Manager/PlayerData/HourlyDataManager.h"
#include "Varnhold/Manager/PlayerData/Record.h"
#include "game/Varnhold/Manager/Scenes/SceneLoaderFixture.h"
#include "Varnhold/Manager/Scenes/DefaultSceneLoader.h"
#include "Varnhold/Manager/Scenes/Loading.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "game/Varnhold/Manager/Startup/RegisterStarted.h"
#include "Varnhold/Manager/Storage/SaveKeys.h"
#include "Varnhold/Scene/Menu/UpgradeSceneArrival.h"
#include "game/Varnhold/UI/Menu/MenuWorld.h"
#include "stage/base/Json.h"
#include "stage/core/SceneRegistry.h"
#include "stage/ui/CanvasGroup.h"

namespace Varnhold::Scene {
namespace {

using Engine::Entities::EntityType;
using Engine::Strategy::BoosterType;
using Manager::ServiceLocator;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The upgrade screen as the menu meets it: what it was asked before it started.
class UpgradeArrivalProbe final : public stage::ComponentOf<UpgradeArrivalProbe, UpgradeSceneArrival> {
 public:
  void ShowTutorialUpgrade() override { asked = "tutorial"; }
  void ShowHandOnPlay() override { asked = "hand"; }
  // Stays empty when the menu asks for nothing; a later request replaces an earlier one.
  std::string asked;
};

// Accepts each reminder call and does nothing, so the hourly gift can run without scheduling real
// notifications. Initialize hands back a task that is already finished.
class SilentReminders final : public Manager::INotificationManager {
 public:
  stage::Task<bool> Initialize() override { return stage::Task<bool>::FromResult(true); }
  void RetentionReminder() override {}
  void AddHourlyGiftNotification(float) override {}
  void AddUpgradeNotification(int, float) override {}
  void RemoveNotification(int) override {}
};

// Registers tiny scenes under the names the menu loads, so a scene change can be recognised by a
// single object: Battle, Tutorial or the probe in the upgrade scene.
class MainMenuTest : public UI::Testing::MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    // Loading this scene drops the previous menu and its dialogs, while objects kept across scenes
    // stay.
    stage::SceneRegistry::Register("MenuTest/Empty", [](stage::Scene&) {});
    stage::SceneRegistry::Register(MainMenu::kLevelScene, [](stage::Scene& scene) { scene.CreateObject("Battle"); });
    stage::SceneRegistry::Register(MainMenu::kTutorialScene,
                                   [](stage::Scene& scene) { scene.CreateObject("Tutorial"); });
    stage::SceneRegistry::Register(MainMenu::kUpgradeScene, [](stage::Scene& scene) {
      scene.CreateObject("UpgradeScene").AddComponent<UpgradeArrivalProbe>();
    });
    loader_ = &Manager::Testing::RegisterSceneLoaderWithOverlay();
    // The template service lives on the launch scene's manager object, kept across scenes.
    stage::Object::Find("Managers")->DontDestroyOnLoad();
  }
  // The registry is static and would carry these scenes into the next test. The loop may meet a
  // name that is already gone, because one test unregisters the level scene itself.
  void TearDown() override {
    for (const char* scene :
         {"MenuTest/Empty", MainMenu::kLevelScene, MainMenu::kTutorialScene, MainMenu::kUpgradeScene}) {
      stage::SceneRegistry::Unregister(scene);
    }
    MenuTest::TearDown();
  }

  // A new run of the app: the launch count after it is `session`.
  void Launch(std::int32_t session) {
    // Only Session is rewritten, the rest of the stored record is kept; without a record the text
    // "{}" gives an empty object to start from.
    auto record = stage::ParseJson(data_.GetString(std::string(Manager::SaveKeys::kStoreManager), "{}")).Value();
    // One lower, because the store manager counts the launch as it starts: Launch(4) stores 3 and
    // the manager comes up with 4.
    record["Session"] = session - 1;
    data_.SetString(std::string(Manager::SaveKeys::kStoreManager), stage::DumpCompact(record));
    // From here on store_ is the manager of the new run, so a test must call Launch before it sets
    // flags such as the rating through store_.
    store_ = &Manager::Testing::RegisterStarted<Manager::DefaultStoreManager>(data_, config_);
  }

  // The hourly gift as the launch scene leaves it: a fresh chain whose first slot is free.
  void StartHourlyGift() {
    ServiceLocator::Register<Manager::DefaultDataManager>(
        std::make_unique<Manager::DefaultDataManager>(std::make_unique<Manager::LocalSecondDataStorage>()));
    ServiceLocator::Register<SilentReminders>(std::make_unique<SilentReminders>());
    stage::Object& holder = stage::Object::Create("HourlyGift");
    // The locator is given a reference to the component on this object, so the object has to
    // survive the scene loads between two entries.
    holder.DontDestroyOnLoad();
    // Three default rewards are enough for a chain: the tests look at whether the dialog opens,
    // not at what it gives.
    auto& hourly = holder.AddComponent<Manager::HourlyDataManager>(std::vector<Manager::HourlyRewardInfo>(3));
    ASSERT_TRUE(hourly.Initialize().Result());
    // The first read of a new run renews the chain; the free slot comes with the read after it.
    hourly.GetDataFromSaved();
    ServiceLocator::Register<Manager::HourlyDataManager>(hourly);
  }

  // The flags in the order of the brace lists below: {false, false, true} is a return from another
  // screen, {false, true, false} sets only the popup flag and {} leaves all three off.
  struct Arrival {
    bool tutorialUpgrade = false;
    bool popup = false;
    bool fromOther = false;
  };
  // Builds a new dialog canvas, booster panel and menu on each call. The references and the flags
  // go in before the first frame, because the menu acts on them as soon as that frame runs.
  MainMenu& Enter(Arrival arrival) {
    canvas_ = &Dialog::Testing::CreateDialogCanvas();
    stage::Object& screen = stage::Object::Create("MenuCanvas");
    Content::Art::MakeCanvas(screen, 0);
    UI::ShopBooster& panel = Content::Menu::BuildBoosterPanel(screen);
    auto& menu = stage::Object::Create("MainMenu").AddComponent<MainMenu>();
    menu.canvasDialog = canvas_;
    menu.shopBooster = &panel;
    menu.SetWillShowTutorialUpgrade(arrival.tutorialUpgrade);
    menu.SetWillShowPopup(arrival.popup);
    menu.SetReturnFromOther(arrival.fromOther);
    // Drops the lines written while building, and those of an earlier entry, so Popups reports
    // only this arrival.
    journal_.clear();
    Frame();
    return menu;
  }
  // The dialogs shown, in order: the rating dialog and the new-troop showcase by their class names,
  // then the stand-ins by name.
  std::vector<std::string> Popups() {
    std::vector<std::string> shown;
    for (const std::string& line : journal_) {
      // The prefix "show " is five characters long: "show DialogSubscriptionGift" becomes
      // "DialogSubscriptionGift".
      if (line.rfind("show ", 0) == 0) shown.push_back(line.substr(5));
    }
    if (stage::SceneManager::Main().FindFirstObjectOfType<Dialog::DialogNewTroop>() != nullptr) {
      shown.insert(shown.begin(), "DialogNewTroop");
    }
    // Also inserted at the front and after the showcase, so with both open the list reads
    // DialogRate, DialogNewTroop. These two places are fixed by the insertions and do not tell
    // which dialog opened first.
    if (!stage::SceneManager::Main().FindObjectsOfType<Dialog::DialogRate>().empty()) {
      shown.insert(shown.begin(), "DialogRate");
    }
    return shown;
  }
  // The ten frames let the menu react to the closing before the next check. The journal is not
  // cleared, so the closed dialog stays in the list that Popups returns.
  void CloseShown(const std::string& name) {
    Shown(name)->Hide();
    Frames(10);
  }

  Manager::DefaultSceneLoader* loader_ = nullptr;
};

// Each row is a run of its own. An unlocked troop alone does not open the showcase: Archer is
// waiting in both of the first two rows, but the return from the tutorial shows nothing, while the
// arrival with the popup flag after winning level 3 shows the rating and the showcase.
TEST_F(MainMenuTest, ThePopupChainFollowsHowThePlayerArrived) {
  struct Case {
    const char* name;
    std::int32_t session;
    std::int32_t lastLevel;
    bool won;
    bool rated;
    Arrival arrival;
    EntityType newTroop;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases{
      {"first session, back from the tutorial", 1, 1, false, false, {false, false, true}, EntityType::Archer, {}},
      {"first session, won level 3",
       1,
       3,
       true,
       false,
       {false, true, false},
       EntityType::Archer,
       {"DialogRate", "DialogNewTroop"}},
      {"second launch", 2, 2, false, false, {}, EntityType::Unknown, {"DialogRate"}},
      {"fourth launch", 4, 5, false, false, {}, EntityType::Spear, {"DialogSubscriptionGift"}},
      {"rated player after a loss", 2, 5, false, true, {false, true, false}, EntityType::Unknown, {}},
      {"after a win with a new troop", 5, 6, true, true, {false, true, false}, EntityType::Giant, {"DialogNewTroop"}},
      {"back from the upgrade screen", 5, 6, false, true, {false, false, true}, EntityType::Giant, {}},
      {"upgrade lesson requested", 2, 3, true, false, {true, false, false}, EntityType::Giant, {}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // Without this the dialogs of the previous row would still be found by type and counted for
    // this one.
    stage::SceneManager::Main().LoadScene("MenuTest/Empty");
    Frame();
    // Comes before the setters, since it replaces the store manager that SetIsHadRating has to
    // reach.
    Launch(row.session);
    levels_->Setlevel(row.lastLevel);
    if (row.won) levels_->FinishLevel(row.lastLevel);
    store_->SetIsHadRating(row.rated);
    levels_->SetNewTroopUnlock(row.newTroop);
    Enter(row.arrival);
    EXPECT_THAT(Popups(), ElementsAreArray(row.expected));
    // True for the rows that expect the showcase, either as the second of two dialogs or alone.
    // There the waiting troop must be cleared, or the same showcase would be due again on the next
    // visit.
    if (row.expected.size() > 1 || (row.expected.size() == 1 && row.expected[0] == "DialogNewTroop")) {
      EXPECT_EQ(levels_->NewTroopUnlock(), EntityType::Unknown);
    }
  }
}

// Both kinds arrive in the same way, after a win by a player who has already rated, so the kind
// alone decides whether a showcase opens.
TEST_F(MainMenuTest, TheNewTroopShowcaseShowsTheUnlockedKindAndAKindWithoutOneOpensNothing) {
  struct Case {
    EntityType troop;
    const char* name;  // empty: no showcase
  };
  for (const Case& row : {Case{EntityType::Wizard, "Wizard"}, Case{EntityType::Miner, ""}}) {
    SCOPED_TRACE(static_cast<int>(row.troop));
    stage::SceneManager::Main().LoadScene("MenuTest/Empty");
    Frame();
    Launch(5);
    levels_->Setlevel(6);
    levels_->FinishLevel(6);
    store_->SetIsHadRating(true);
    levels_->SetNewTroopUnlock(row.troop);
    Enter({false, true, false});
    auto* showcase = stage::SceneManager::Main().FindFirstObjectOfType<Dialog::DialogNewTroop>();
    if (*row.name != '\0') {
      ASSERT_NE(showcase, nullptr);
      EXPECT_EQ(showcase->nameText->GetText(), row.name);
    } else {
      EXPECT_EQ(showcase, nullptr);
    }
    // Expected in both rows: the sound plays and the waiting troop is cleared even when there is
    // no showcase to open.
    EXPECT_THAT(Lines("sound"), ::testing::Contains("sound 25"));
    EXPECT_EQ(levels_->NewTroopUnlock(), EntityType::Unknown);
  }
}

// There is no Launch before the second entry, so it belongs to the same run and the rating must
// not come back.
TEST_F(MainMenuTest, TheRatingOpensOncePerRun) {
  Launch(2);
  Enter({});
  EXPECT_THAT(Popups(), ElementsAre("DialogRate"));
  stage::SceneManager::Main().LoadScene("MenuTest/Empty");
  Frame();
  Enter({false, false, true});
  EXPECT_THAT(Popups(), IsEmpty());
}

// The closed dialog stays in the journal, so an unchanged list means that nothing followed it; an
// hourly gift would show up as a second entry.
TEST_F(MainMenuTest, TheGiftTrackClosingOffersNoHourlyGiftOnTheFirstLaunch) {
  Launch(1);
  Enter({});
  EXPECT_THAT(Popups(), ElementsAre("DialogSubscriptionGift"));
  CloseShown("DialogSubscriptionGift");
  EXPECT_THAT(Popups(), ElementsAre("DialogSubscriptionGift"));
}

// The gift is ready before the menu is entered, and the fourth launch opens the gift track, whose
// closing brings the hourly gift. The second entry starts with a cleared journal and opens the
// track again, but closing it adds nothing, as the run has already made its offer.
TEST_F(MainMenuTest, AReadyHourlyGiftFollowsTheGiftTrackOncePerRun) {
  StartHourlyGift();
  Launch(4);
  Enter({});
  EXPECT_THAT(Popups(), ElementsAre("DialogSubscriptionGift"));
  CloseShown("DialogSubscriptionGift");
  EXPECT_THAT(Popups(), ElementsAre("DialogSubscriptionGift", "DialogHourlyReward"));
  stage::SceneManager::Main().LoadScene("MenuTest/Empty");
  Frame();
  Enter({});
  CloseShown("DialogSubscriptionGift");
  EXPECT_THAT(Popups(), ElementsAre("DialogSubscriptionGift"));
}

// Without a newly unlocked booster the panel falls back to MinerHarder on tab 0; GoldenSpear
// selects itself and brings tab 1 to the front.
TEST_F(MainMenuTest, ThePanelOpensOnTheBoosterUnlockedLast) {
  for (const auto& [unlocked, selected, tab] : {std::tuple{BoosterType::Unknown, BoosterType::MinerHarder, 0},
                                                std::tuple{BoosterType::GoldenSpear, BoosterType::GoldenSpear, 1}}) {
    levels_->Setlevel(10);
    levels_->SetNewBoosterUnlock(unlocked);
    MainMenu& menu = Enter({true, false, false});
    EXPECT_EQ(menu.shopBooster->BoosterChoice(), selected);
    EXPECT_EQ(menu.shopBooster->CurrentTab(), tab);
  }
}

// Entering the menu uses up the stored mark, 1 becoming 0, which is what limits the taking back to
// one visit. The booster count has to end at exactly 0, not at -1.
TEST_F(MainMenuTest, TheTutorialBoosterIsTakenBackOnceAndNeverBelowZero) {
  Manager::Record::SetTutorial2BoosterMineHarderRetrack(1);
  Enter({false, false, true});
  EXPECT_EQ(Manager::Record::Tutorial2BoosterMineHarderRetrack(), 0);
  EXPECT_EQ(boosters_->GetBoosterValue(BoosterType::MinerHarder), 0);
}

// Level 0 leads to the tutorial scene instead of the level scene. The 80 frames leave time for the
// loader to finish the change, and the purse must still hold its 500 coins.
TEST_F(MainMenuTest, PlayAtLevelZeroOpensTheTutorialBattleWithoutCharging) {
  levels_->Setlevel(0);
  store_->SetCoins(500);
  MainMenu& menu = Enter({false, false, true});
  menu.GoToPlay();
  Frames(80);
  EXPECT_NE(stage::Object::Find("Tutorial"), nullptr);
  EXPECT_EQ(store_->Coins(), 500);
}

// The purse holds 30 coins more than the cost, so a single correct charge leaves 30, and a second
// charge or another level's cost would give a different sum.
TEST_F(MainMenuTest, PlayChargesTheCheckedLevelCostOnceWhenTheBattleComesIn) {
  levels_->Setlevel(4);
  const std::int32_t cost = levels_->GetLevelCost();
  store_->SetCoins(cost + 30);
  MainMenu& menu = Enter({false, false, true});
  menu.shopBooster->OnPlayButtonClicked();
  // The tap itself takes nothing; the coins go only when the battle comes in.
  EXPECT_EQ(store_->Coins(), cost + 30);
  Frames(80);
  EXPECT_NE(stage::Object::Find("Battle"), nullptr);
  EXPECT_EQ(store_->Coins(), 30);
}

// With the level scene unregistered the load fails after the tap. The panel's clicked state has to
// be undone so that the player can tap again, and the purse, filled with exactly the cost, must be
// untouched.
TEST_F(MainMenuTest, ABattleThatCannotLoadGivesTheMenuBack) {
  stage::SceneRegistry::Unregister(MainMenu::kLevelScene);
  levels_->Setlevel(4);
  store_->SetCoins(levels_->GetLevelCost());
  MainMenu& menu = Enter({false, false, true});
  menu.shopBooster->OnPlayButtonClicked();
  EXPECT_TRUE(menu.shopBooster->IsClicked());
  Frames(80);
  EXPECT_FALSE(menu.shopBooster->IsClicked());
  EXPECT_EQ(store_->Coins(), levels_->GetLevelCost());
}

// The row without an upgrade has to come first: the rows share one upgrade manager and nothing
// takes the statue's upgrade back between them.
TEST_F(MainMenuTest, TheUpgradeScreenIsAskedForTheLessonUntilTheStatueHasBeenUpgraded) {
  struct Case {
    std::int32_t statueSkill;
    bool hadShowHand;
    const char* asked;
  };
  for (const Case row : {Case{0, false, "tutorial"}, Case{1, false, "hand"}, Case{1, true, ""}}) {
    SCOPED_TRACE(row.asked);
    stage::SceneManager::Main().LoadScene("MenuTest/Empty");
    Frame();
    // Cleared for each row, so a true value at the end can only have been set during this visit.
    // With an upgraded statue the menu marks the lesson as had, and asks for the hand only if it
    // has not been shown before.
    store_->SetIsHadTutorialUpgrade(false);
    store_->SetIsHadShowHand(row.hadShowHand);
    if (row.statueSkill > 0) upgrades_->UpgradeSkill(EntityType::Statue, 0);
    MainMenu& menu = Enter({false, false, true});
    menu.GoToUpgrade();
    Frames(3);
    auto* upgrade = stage::SceneManager::Main().FindFirstObjectOfType<UpgradeArrivalProbe>();
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->asked, row.asked);
    EXPECT_EQ(store_->IsHadTutorialUpgrade(), row.statueSkill > 0);
  }
}

// The saved code becomes part of the flag's texture path, as "ja" gives ja_flag. A code that is
// not a known language must therefore not be used as it is; the flag and the name both fall back
// to English.
TEST_F(MainMenuTest, ADamagedSavedLanguageShowsEnglish) {
  for (const auto& [saved, flag, name] : {std::tuple{"ja", "Textures/Multilingual/ja_flag", "日本語"},
                                          std::tuple{"../../x", "Textures/Multilingual/en_flag", "English"}}) {
    (void)Manager::SaveKeys::Direct(Manager::SaveKeys::kLangue).SetString(Manager::SaveKeys::kLangue, saved);
    EXPECT_EQ(MainMenu::GetFlagSprite(), flag);
    EXPECT_EQ(MainMenu::GetLangueText(), name);
  }
}

// The updater is reached through a shared instance, so requests are compared with the count at the
// start and not with zero. The same call is ignored before RaiseAvailable and counted after it.
TEST_F(MainMenuTest, AnUpdateStartsOnlyOnceOneIsAvailable) {
  MainMenu& menu = Enter({false, false, true});
  auto& update = Manager::InAppUpdate::Current();
  const int before = update.StartRequests();
  menu.StartUpdate();
  EXPECT_EQ(update.StartRequests(), before);
  update.RaiseAvailable(12);
  menu.StartUpdate();
  EXPECT_EQ(update.StartRequests(), before + 1);
}

}  // namespace
}  // namespace Varnhold::Scene
