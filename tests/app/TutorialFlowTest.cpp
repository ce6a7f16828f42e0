// The first launch's tutorial battle in the whole game, headless on the virtual clock with the
// shipped content and an offscreen screen: each step is passed by tapping its highlighted copy on
// screen, the battle is won, the completed dialog pays its gems once and Next leads to the main
// menu. The skip and quit ways end it too, paid once. The booster and retreat lessons follow in
// their campaign levels. Each step is shot for review.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Varnhold/Dialog/Battle/DialogPause.h"
#include "Varnhold/Dialog/Battle/DialogSkipTutorial.h"
#include "Varnhold/Dialog/Battle/DialogVictoryTutorial.h"
#include "Varnhold/Manager/PlayerData/BoosterStoreManager.h"
#include "Varnhold/Manager/PlayerData/LevelStoreManager.h"
#include "Varnhold/Manager/PlayerData/StoreManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Content/LaunchContent.h"
#include "Varnhold/UI/Battle/BoosterContainer.h"
#include "Varnhold/UI/Battle/CreateButton.h"
#include "Varnhold/UI/Battle/LevelScene.h"
#include "Varnhold/UI/Battle/LevelView.h"
#include "Varnhold/UI/Tutorial/LevelSceneTutorial.h"
#include "Varnhold/UI/Tutorial/TutorialLevel1.h"
#include "Varnhold/UI/Tutorial/TutorialLevel2.h"
#include "Varnhold/UI/Tutorial/TutoroalLevel3.h"
#include "Varnhold/UI/Tutorial/WidgetTutorialLevel1.h"
#include "Varnhold/UI/Tutorial/WidgetTutorialLevel2.h"
#include "Varnhold/UI/Tutorial/WidgetTutorialLevel3.h"
#include "Engine/Manager/IGoldManager.h"
#include "Engine/Manager/ILevelManager.h"
#include "app/GameSessionFixture.h"
#include "app/varnhold/BattleSimulation.h"
#include "app/varnhold/GameSession.h"
#include "stage/base/Clock.h"
#include "stage/base/Liveness.h"
#include "stage/core/SceneManager.h"
#include "stage/render/InputQueue.h"
#include "stage/ui/Button.h"
#include "stage/ui/RectTransform.h"

namespace varnhold {
namespace {

using Engine::Strategy::BoosterType;
using Step = Varnhold::UI::TutorialLevel1::Step;
using Varnhold::Manager::ServiceLocator;
using Varnhold::UI::LevelSceneTutorial;
using Varnhold::UI::TutorialLevel1;

// Waits run on long frames: the battle's fixed steps are the same, fewer frames are drawn.
constexpr double kWaitFrameSeconds = 0.1;

// Drives the game frame by frame on one virtual clock. The helpers that run frames, tap or shoot
// go through session_, so they may be called only from within the function handed to FirstLaunch.
class TutorialFlowTest : public GameSessionTest {
 protected:
  TutorialFlowTest() : GameSessionTest("varnhold-tutorial-") {}

  // A first launch on a screen of that size, up to the tutorial's welcome; then `play`.
  void FirstLaunch(const std::function<void()>& play, int widthPx = 1280, int heightPx = 720) {
    // A test may come here several times. Removing the directory drops what the previous run
    // saved, so the game starts as a first launch again; WithSession creates it anew.
    std::filesystem::remove_all(dataDirectory_);
    GameSessionSettings settings;
    settings.offscreen = true;
    settings.widthPx = widthPx;
    settings.heightPx = heightPx;
    // WithSession opens the game without running a frame, so the way to the welcome is driven here
    // on clock_.
    WithSession(std::move(settings), [&](GameSession& session) {
      session_ = &session;
      // Lesson() is null until the tutorial scene has loaded, hence the null test before the step
      // is read.
      RunUntil([] { return Lesson() != nullptr && Lesson()->CurrentStep() == Step::Welcome; });
      // A failed assertion leaves just this lambda: `play` is skipped, and the session still shuts
      // down and session_ is still cleared.
      ASSERT_EQ(session.ActiveSceneName(), "LevelSceneTutorial");
      ASSERT_NE(Lesson(), nullptr);
      Run(30);
      play();
    });
    // The session was a local of WithSession and is gone by now.
    session_ = nullptr;
  }

  // Looked up afresh at each call, as scenes come and go; null while no such object is loaded.
  static LevelSceneTutorial* Scene() { return stage::SceneManager::Main().FindFirstObjectOfType<LevelSceneTutorial>(); }
  static TutorialLevel1* Lesson() { return stage::SceneManager::Main().FindFirstObjectOfType<TutorialLevel1>(); }
  template <typename T>
  static T* Showing() {
    return stage::SceneManager::Main().FindFirstObjectOfType<T>();
  }

  void Run(long frames) { (void)session_->RunHeadless(clock_.Clock(), frames); }
  // Gives up after kFrameLimit frames, here 3600 of 0.1 seconds or 360 virtual seconds, and does
  // not report whether `done` came true. Callers therefore check the state again afterwards.
  void RunUntil(const std::function<bool()>& done) {
    (void)session_->RunHeadless(clock_.Clock(), kFrameLimit, done, kWaitFrameSeconds);
  }
  // A tap on the screen at the centre of `widget`, as the player's finger gives it.
  void Tap(const stage::Object& widget) {
    const auto* rect = widget.GetComponent<stage::RectTransform>();
    // This ends the tap but not the calling test, which goes on with its next line.
    ASSERT_NE(rect, nullptr) << widget.Name();
    const stage::RectF screen = rect->ScreenRect();
    // Press and release go in separate frames, so a tap moves the game on by two. The place is
    // worked out once from the rectangle read before the press: with x 100 and width 200 both
    // events land at x 200, even if the widget moves or hides in between.
    for (const auto type : {stage::InputEventType::PointerDown, stage::InputEventType::PointerUp}) {
      stage::InputEvent event;
      event.type = type;
      event.positionPx = {screen.x + screen.w * 0.5F, screen.y + screen.h * 0.5F};
      session_->Render().Input().Push(std::move(event));
      Run(1);
    }
  }
  // Hides the fixture's static Shoot, supplying the session and a common prefix, so "1_welcome" is
  // saved as "tutorial_1_welcome.png".
  void Shoot(const std::string& name) { GameSessionTest::Shoot(*session_, "tutorial_" + name); }
  // The skip question's answer, tapped.
  void Answer(bool yes) {
    auto* question = Showing<Varnhold::Dialog::DialogSkipTutorial>();
    ASSERT_NE(question, nullptr);
    // The question gets some frames on screen before it is shot and tapped; the frames after the
    // tap let the answer take effect before the caller checks it.
    Run(20);
    Shoot(yes ? "skip_question_yes" : "skip_question_no");
    Tap((yes ? question->buttonYes : question->buttonNo)->GetObject());
    Run(30);
  }
  static int Gems() { return ServiceLocator::Resolve<Varnhold::Manager::StoreManager>().Gems(); }

  // Outlives the sessions, so in a test with several launches virtual time runs on from one to the
  // next instead of starting over.
  stage::ScopedVirtualClock clock_;
  GameSession* session_ = nullptr;
};

// Follows the lesson step by step: wait for the step, shoot it, tap its highlight. The order
// matters, since a highlight is tapped only once its step is current.
TEST_F(TutorialFlowTest, TheFirstBattleIsWonByTappingEachHighlightAndLeadsToTheMainMenu) {
  FirstLaunch([&] {
    LevelSceneTutorial& scene = *Scene();
    TutorialLevel1& lesson = *Lesson();
    auto* view = scene.GetLevelView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(scene.Pause()) << "the welcome holds the battle";
    EXPECT_EQ(scene.Level(), 0);
    EXPECT_EQ(view->entityManager()->GoldManager()->Golds()[0], 5000);
    EXPECT_EQ(view->entityManager()->GoldManager()->Golds()[1], 500);
    for (std::size_t i = 0; i < scene.createButtons.size(); ++i) {
      EXPECT_EQ(scene.createButtons[i]->GetObject().ActiveSelf(), i < 2) << "only the miner and the sword at level 0";
    }
    auto& boosters = ServiceLocator::Resolve<Varnhold::Manager::BoosterStoreManager>();
    // Booster and gem amounts are read before the first tap and later checks are relative to them,
    // so they don't depend on what a new player starts with.
    const int minerBoosters = boosters.GetBoosterValue(BoosterType::MinerHarder);
    const int gems = Gems();
    Shoot("1_welcome");
    Tap(lesson.m_Step1Widget->GetObject());
    RunUntil([&] { return lesson.CurrentStep() == Step::Miners; });
    EXPECT_FALSE(scene.Pause());

    Run(10);
    Shoot("2_miners");
    for (int i = 0; i < TutorialLevel1::kMiners; ++i) Tap(*lesson.m_Step2Widget->m_MinerButton);
    // The text counts the taps made; the test below sees "1" after one. The literal has to follow
    // kMiners if that changes.
    EXPECT_EQ(lesson.m_Step2Widget->totalText->GetText(), "4");
    RunUntil([&] { return lesson.CurrentStep() == Step::Swords; });

    Run(10);
    Shoot("3_swords");
    for (int i = 0; i < TutorialLevel1::kSwords; ++i) Tap(*lesson.m_Step3Widget->m_SwordsmanButton);
    // The highlight hides before the step moves on. Waiting for the hiding first catches the
    // moment in between, where the step is still Swords; waiting straight for Attack would run
    // past it.
    RunUntil([&] { return !lesson.m_Step3Widget->GetObject().ActiveSelf(); });
    EXPECT_EQ(lesson.CurrentStep(), Step::Swords) << "the eight swordsmen are still on their way";
    EXPECT_FALSE(view->IsAttacked()) << "the opponent waits for the lesson";
    RunUntil([&] { return lesson.CurrentStep() == Step::Attack; });

    Run(10);
    Shoot("4_attack");
    // The step's field holds a plain object, and the button is found through the component on it.
    auto* attack = lesson.m_Step4Widget->GetComponent<Varnhold::UI::WidgetTutorialLevel1Step4>();
    Tap(*attack->m_AttackButton);
    RunUntil([&] { return lesson.CurrentStep() == Step::Swipe; });
    Run(20);
    Shoot("5_swipe");
    // No input is given here: the swipe step passes by itself as frames run.
    RunUntil([&] { return lesson.CurrentStep() == Step::Done; });

    // The army marches on to the enemy statue.
    RunUntil([&] { return Showing<Varnhold::Dialog::DialogVictoryTutorial>() != nullptr; });
    auto* completed = Showing<Varnhold::Dialog::DialogVictoryTutorial>();
    ASSERT_NE(completed, nullptr) << "the first battle is won";
    Run(30);
    Shoot("6_completed");
    // The gems are already paid when the dialog is up, before Next is tapped. From 100 they would
    // stand at 120, and a second payment on the way to the menu would show as 140 in the last
    // check.
    EXPECT_EQ(Gems(), gems + 20);
    EXPECT_EQ(boosters.GetBoosterValue(BoosterType::MinerHarder), minerBoosters) << "the granted boosters stay";
    Tap(completed->nextButton->GetObject());
    RunUntil([&] { return session_->ActiveSceneName() == "MainMenu"; });
    EXPECT_EQ(session_->ActiveSceneName(), "MainMenu");
    EXPECT_FALSE(ServiceLocator::Resolve<Varnhold::Manager::LevelStoreManager>().IsPlayingTutorial());
    EXPECT_EQ(Gems(), gems + 20) << "paid once";
  });
}

TEST_F(TutorialFlowTest, EveryOtherWayOutEndsTheTutorialAndPaysItsGemsOnce) {
  // Three ways out that skip the fighting: accepting the skip at the welcome, refusing it in the
  // miner step and then quitting, and a defeat.
  enum class Way { SkipYes, SkipNoThenQuit, Loss };
  struct Case {
    Way way;
    const char* name;
    // Whether the completed dialog should show its first header: an accepted skip counts as a win,
    // a quit or a defeat does not.
    bool win;
    int widthPx, heightPx;
  };
  // The skip is also seen on a wide phone's screen.
  for (const Case& c : {Case{Way::SkipYes, "skip", true, 2340, 1080}, Case{Way::SkipNoThenQuit, "quit", false, 1280, 720},
                        Case{Way::Loss, "loss", false, 1280, 720}}) {
    // The same lines run for all three cases, so the trace tells which one failed.
    SCOPED_TRACE(c.name);
    FirstLaunch(
        [&] {
          LevelSceneTutorial& scene = *Scene();
          TutorialLevel1& lesson = *Lesson();
          // Read anew in each case, because FirstLaunch has wiped the saved data of the one
          // before.
          const int gems = Gems();
          if (c.way == Way::SkipYes) {
            Shoot("wide_welcome");
            Tap(*lesson.m_Step1Widget->buttonSkip);
            EXPECT_TRUE(scene.Pause());
            Answer(true);
          } else {
            Tap(lesson.m_Step1Widget->GetObject());
            RunUntil([&] { return lesson.CurrentStep() == Step::Miners; });
            Run(10);
            if (c.way == Way::SkipNoThenQuit) {
              Tap(*lesson.m_Step2Widget->buttonSkip);
              // The question opened over the miner step, and "no" must give that step back as it
              // was: running, with its count still at nothing, so that the next tap makes it "1".
              Answer(false);
              EXPECT_FALSE(scene.Pause()) << "no resumes the battle";
              Tap(*lesson.m_Step2Widget->m_MinerButton);
              EXPECT_EQ(lesson.CurrentStep(), Step::Miners) << "the same step still waits";
              EXPECT_EQ(lesson.m_Step2Widget->totalText->GetText(), "1");
              // Called directly, without opening the pause dialog; the defeat below is likewise
              // declared rather than fought out.
              scene.OnQuit();
            } else {
              scene.ShowDefeated();
            }
          }
          // All the ways meet in the same dialog, so the checks from here on are shared.
          RunUntil([] { return Showing<Varnhold::Dialog::DialogVictoryTutorial>() != nullptr; });
          auto* completed = Showing<Varnhold::Dialog::DialogVictoryTutorial>();
          ASSERT_NE(completed, nullptr);
          Run(30);
          Shoot(std::string("completed_") + c.name);
          EXPECT_EQ(completed->headers[0]->ActiveSelf(), c.win) << "the reward header shows on a loss";
          // On a quit or a defeat this highlight was up when the tutorial ended, and it must not
          // stay behind the dialog.
          EXPECT_FALSE(lesson.m_Step2Widget->GetObject().ActiveSelf());
          EXPECT_EQ(Gems(), gems + 20);
          // The pause dialog's quit again, with the completed dialog up: nothing more is paid.
          scene.OnQuit();
          // Gives a late second payment time to show before the gems are counted again.
          Run(30);
          EXPECT_EQ(Gems(), gems + 20);
        },
        c.widthPx, c.heightPx);
  }
}

TEST_F(TutorialFlowTest, TheBoosterLessonPlaysInLevelOneAndTheRetreatLessonInLevelTwo) {
  using BoosterPhase = Varnhold::UI::TutorialLevel2::Phase;
  using RetreatStep = Varnhold::UI::TutoroalLevel3::Step;
  // On a wide phone's screen: the first battle is seen at 1280x720.
  FirstLaunch([&] {
    auto& levels = ServiceLocator::Resolve<Varnhold::Manager::LevelStoreManager>();
    auto& boosters = ServiceLocator::Resolve<Varnhold::Manager::BoosterStoreManager>();
    // The campaign battle of that level in place of the running one, past its begin banner.
    const auto campaign = [&](int level) {
      // The old and the new scene can be of the same type, and the old battle may still be running
      // just after the load is asked for. Watching the old scene's life keeps the wait from ending
      // on the battle that is being replaced, without touching an object that may be gone.
      const stage::Liveness previous = Varnhold::UI::LevelScene::Instance()->Life();
      // The tutorial flag and the level are set before the load, so the new scene finds both in
      // place when it starts.
      levels.SetIsPlayingTutorial(false);
      levels.Setlevel(level);
      session_->Engine().Scenes().LoadScene(Content::kLevelScene);
      RunUntil([&] { return !previous.Alive() && BattleSimulation::BattleRunning(); });
      // Good until the next call, which replaces the scene and the lessons found in it.
      return Varnhold::UI::LevelScene::Instance();
    };

    Varnhold::UI::LevelScene* scene = campaign(1);
    ASSERT_NE(scene, nullptr);
    auto* boosterLesson = Showing<Varnhold::UI::TutorialLevel2>();
    ASSERT_NE(boosterLesson, nullptr);
    // Both lessons are present in the battle scene whatever the level, so being enabled, not being
    // found, tells which of them plays.
    EXPECT_TRUE(boosterLesson->Enabled());
    EXPECT_FALSE(Showing<Varnhold::UI::TutoroalLevel3>()->Enabled()) << "not the retreat lesson's level";
    EXPECT_FALSE(scene->buttonSpeed->ActiveSelf());
    EXPECT_FALSE(boosterLesson->m_BoosterContainer->GetObject().ActiveSelf());
    // Taken before the lesson hands out its booster. With 3 at this point the count is 4 once the
    // bar step is reached and 3 again after the booster has been used.
    const int minerBoosters = boosters.GetBoosterValue(BoosterType::MinerHarder);
    RunUntil([&] { return boosterLesson->CurrentPhase() == BoosterPhase::BoosterButton; });
    Run(20);
    Shoot("booster_1_bar");
    EXPECT_EQ(boosters.GetBoosterValue(BoosterType::MinerHarder), minerBoosters + 1);
    auto* barStep = boosterLesson->m_WidgetTutorialLevel2Step1->GetComponent<Varnhold::UI::WidgetTutorialLevel2Step1>();
    Tap(*barStep->m_BoosterButton);
    RunUntil([&] { return boosterLesson->CurrentPhase() == BoosterPhase::MinerBooster; });
    Run(60);
    Shoot("booster_2_miner");
    auto* minerStep = boosterLesson->m_WidgetTutorialLevel2Step2->GetComponent<Varnhold::UI::WidgetTutorialLevel2Step2>();
    Tap(minerStep->m_AmbushClone->GetObject());
    Run(20);
    Shoot("booster_3_done");
    // Has to be checked before the wait for Done, because the speed button appears by then.
    EXPECT_FALSE(scene->buttonSpeed->ActiveSelf()) << "the toggles wait for the closing message";
    RunUntil([&] { return boosterLesson->CurrentPhase() == BoosterPhase::Done; });
    EXPECT_TRUE(scene->buttonSpeed->ActiveSelf());
    EXPECT_EQ(boosters.GetBoosterValue(BoosterType::MinerHarder), minerBoosters) << "the granted booster was used";

    // The pointers to the booster lesson and its steps belong to the scene replaced here and are
    // not used again.
    scene = campaign(2);
    ASSERT_NE(scene, nullptr);
    auto* retreatLesson = Showing<Varnhold::UI::TutoroalLevel3>();
    ASSERT_NE(retreatLesson, nullptr);
    EXPECT_TRUE(retreatLesson->Enabled());
    EXPECT_FALSE(Showing<Varnhold::UI::TutorialLevel2>()->Enabled()) << "not the booster lesson's level";
    // Shown from the start at this level, unlike in level one, where the lesson held it back.
    EXPECT_TRUE(scene->buttonSpeed->ActiveSelf());
    // The retreat lesson is brought on by an enemy attack, so one is ordered instead of waiting
    // for the opponent to decide on it.
    scene->GetLevelView()->EnemyAttack();
    RunUntil([&] { return retreatLesson->CurrentStep() == RetreatStep::Retreat; });
    Run(20);
    Shoot("retreat_1");
    // The field's name speaks of level 2, but the object carries the level 3 step component, which
    // has the retreat button.
    auto* retreatStep = retreatLesson->m_WidgetTutorialLevel2Step1->GetComponent<Varnhold::UI::WidgetTutorialLevel3Step1>();
    Tap(*retreatStep->m_RetreatButton);
    // Checked with no wait: the step must change within the two frames of the tap itself.
    EXPECT_EQ(retreatLesson->CurrentStep(), RetreatStep::Deaths);
  }, 2340, 1080);
}

}  // namespace
}  // namespace varnhold
