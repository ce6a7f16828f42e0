/*
 * Plays the tutorial in a built battle, frame by frame, in both of its modes. StartTutorial asks a
 * welcome question and then lifts the screen's own buttons onto the tutorial panel one after
 * another; Show works through a list of entries and puts copies of the buttons in front. The tests
 * follow a button's parent, the time scale, the recorded taps and the number of quits. Waiting is
 * counted in frames, which go on while the game's time scale is zero.
 */
#include "Varnhold/Tutorial/Tutorial.h"

#include <gtest/gtest.h>

#include <vector>

#include "../UI/Battle/BattleFixture.h"
#include "Content/SmallDialogTemplates.h"
#include "Engine/Components/Health.h"
#include "Engine/Entities/Statue.h"
#include "Varnhold/Dialog/DialogCustom.h"
#include "Varnhold/UI/Battle/LevelScene.h"
#include "stage/core/SceneManager.h"
#include "stage/core/Time.h"
#include "stage/ui/RectTransform.h"

namespace Varnhold::Tutorial::Testing {
namespace {

using UI::Testing::EntityType;

// The battle scene's controller as far as the lesson needs it: it counts the quits and builds no
// battle of its own.
class QuitCountingScene final : public stage::ComponentOf<QuitCountingScene, UI::LevelScene> {
 public:
  void LoadLevel() override {}
  void OnQuit() override { ++quits; }
  int quits = 0;
};

// Wires the lesson by hand to its canvas, panel, hand and front object. The buttons belong to Hud
// and the panel to the Tutorial object, so a button's parent tells whether it is lifted.
class GuidedTutorialTest : public UI::Testing::BattleTest {
 protected:
  GuidedTutorialTest() {
    Content::RegisterSmallDialogTemplates();
    UseUnits({EntityType::Miner, EntityType::Sword}, Content::SmallDialogTemplates());
    Battlefield();
    Build(1);
    scene_ = &stage::Object::Create("LevelScene").AddComponent<QuitCountingScene>();
    hud_ = &stage::Object::Create("Hud");
    hud_->AddComponent<stage::Canvas>();
    stage::Object& dialogs = stage::Object::Create("Dialogs");
    stage::Object& root = stage::Object::Create("Tutorial");
    lesson_ = &root.AddComponent<Tutorial>();
    lesson_->m_Canvas = &dialogs.AddComponent<stage::Canvas>();
    lesson_->m_LevelScene = scene_;
    stage::Object& shade = root.AddChild("Background");
    lesson_->tutorialBG = &shade.AddComponent<stage::CanvasGroup>();
    lesson_->tutorialBG->SetAlpha(0.0F);
    lesson_->hand = &root.AddChild("Hand");
    lesson_->frontTransform = &root.AddChild("Front");
  }

  // A button of the battle screen, counting its taps; named for the lesson when `name` is given.
  stage::Button& AddButton(const char* name, bool named = true) {
    stage::Button& button = stage::RectTransform::Create(name, *hud_).GetObject().AddComponent<stage::Button>();
    // The handler keeps the pointer and not a copy of the text, so the name must outlive the
    // button; the tests pass string literals.
    button.onClick.Bind([this, name] { taps_.emplace_back(name); });
    // Without this entry the guided lesson does not know the button; the test of the other mode
    // hands its buttons over by pointer instead.
    if (named) {
      auto& tutorialButton = button.GetObject().AddComponent<UI::TutorialButton>();
      tutorialButton.m_ButtonName = name;
      tutorialButton.m_Button = &button;
      lesson_->m_TutorialButtons.emplace_back(&tutorialButton);
    }
    return button;
  }
  // Sixty frames make a second, and the added half rounds to the nearest frame: 2.9 s is 174
  // frames, 0.1 s is 6.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
  // Searches anew on each call and gives null while no question is up, so Answer may be called
  // only after it has appeared.
  static Dialog::DialogCustom* Welcome() {
    return stage::SceneManager::Main().FindFirstObjectOfType<Dialog::DialogCustom>();
  }
  // The welcome question's answers, yes first, tapped in that order.
  static void Answer(std::vector<bool> yesThenNo) {
    std::vector<stage::Button*> answers;
    for (auto* button : Welcome()->GetObject().GetComponentsInChildren<stage::Button>()) {
      // Hidden buttons of the dialog do not count; exactly two must remain, and their order
      // decides which one is yes.
      if (button->GetObject().ActiveInHierarchy()) answers.push_back(button);
    }
    ASSERT_EQ(answers.size(), 2U);
    // The buttons were collected before the first tap, so a second answer still reaches the dialog
    // after the first has been given.
    for (const bool yes : yesThenNo) answers[yes ? 0 : 1]->onClick.Raise();
  }
  // Needs both signs, the lesson naming the button and the panel being its parent, so a lift that
  // is only half done fails.
  [[nodiscard]] bool Lifted(const stage::Button& button) const {
    return lesson_->Lifted() == &button.GetObject() &&
           button.GetObject().GetTransform().Parent() == &lesson_->tutorialBG->GetObject().GetTransform();
  }
  [[nodiscard]] bool InPlace(const stage::Button& button) const {
    return button.GetObject().GetTransform().Parent() == &hud_->GetTransform();
  }
  // The copies the data-driven mode shows now.
  [[nodiscard]] std::vector<stage::Button*> Copies() const {
    return lesson_->frontTransform->GetComponentsInChildren<stage::Button>();
  }

  QuitCountingScene* scene_ = nullptr;
  stage::Object* hud_ = nullptr;
  Tutorial* lesson_ = nullptr;
  std::vector<std::string> taps_;
};

// Four of the lesson's steps have a button here. Each lift freezes the game, and each tap has to
// put the button back, let the game run and lead on to the next step.
TEST_F(GuidedTutorialTest, AfterYesEachNamedButtonIsLiftedInTurnWhileFrozenAndTheBattleQuitsAtTheEnd) {
  stage::Button& miner = AddButton("Miner");
  stage::Button& attack = AddButton("Attack");
  stage::Button& retreat = AddButton("Retreat");
  stage::Button& reinforcements = AddButton("Reforcement");
  lesson_->StartTutorial();
  // The question is due three seconds after the start: absent at 2.9 s, present at 3.1 s.
  Seconds(2.9);
  EXPECT_EQ(Welcome(), nullptr);
  Seconds(0.2);
  ASSERT_NE(Welcome(), nullptr);
  EXPECT_EQ(Welcome()->Message(), Tutorial::kWelcome);
  Seconds(0.5);
  Answer({true, false});
  Seconds(1.0);
  EXPECT_EQ(scene_->quits, 0) << "only the first answer counts";

  ASSERT_TRUE(Lifted(miner));
  EXPECT_EQ(stage::Time::TimeScale(), 0.0);
  miner.onClick.Raise();
  Frame();
  EXPECT_TRUE(InPlace(miner)) << "back in its place after the tap";
  Seconds(0.3);
  EXPECT_EQ(stage::Time::TimeScale(), 1.0) << "the game runs again after the fade-out";
  // Swordman, Archer and Bag have no button here: their steps pass without freezing.
  Seconds(1.5);
  EXPECT_EQ(lesson_->Lifted(), nullptr) << "no sooner than 2 s after the tap";
  // About 1.8 s have passed since the tap; this takes it to 2.3 s, beyond the two-second pause
  // between steps.
  Seconds(0.5);
  ASSERT_TRUE(Lifted(attack));
  attack.onClick.Raise();
  Seconds(2.5);
  EXPECT_TRUE(view_->IsAttacked()) << "the enemy ordered to attack";
  ASSERT_TRUE(Lifted(retreat));
  retreat.onClick.Raise();

  Seconds(3.0);
  EXPECT_EQ(lesson_->Lifted(), nullptr) << "the statue is still above half its health";
  auto* health = view_->AllyStatue->GetObject().GetComponent<Engine::Components::Health>();
  // Sixty percent of the maximum brings the statue below half its health, which is what the last
  // step waits for.
  health->TakeDamage(health->GetMaxHealth() * 0.6F);
  Seconds(0.1);
  ASSERT_TRUE(Lifted(reinforcements));
  reinforcements.onClick.Raise();
  Seconds(2.5);
  EXPECT_EQ(scene_->quits, 1);
  EXPECT_EQ(taps_, (std::vector<std::string>{"Miner", "Attack", "Retreat", "Reforcement"}))
      << "each tap did what its button does";
  EXPECT_EQ(stage::Time::TimeScale(), 1.0);
}

// No is tapped first and the yes after it is ignored. Quitting waits until the dialog has hidden
// and happens once; the further five seconds would be ample for the miner step to start if the
// lesson went on.
TEST_F(GuidedTutorialTest, NoQuitsOnceTheQuestionHasGoneAndTheLessonNeverGoesOn) {
  AddButton("Miner");
  lesson_->StartTutorial();
  Seconds(3.5);
  Answer({false, true});
  EXPECT_EQ(scene_->quits, 0) << "not before the question has hidden";
  Seconds(1.0);
  EXPECT_EQ(scene_->quits, 1);
  Seconds(5.0);
  EXPECT_EQ(lesson_->Lifted(), nullptr);
  EXPECT_EQ(stage::Time::TimeScale(), 1.0);
}

// A lifted button sits below the tutorial's panel and would be destroyed along with it, so the
// lesson has to return it to Hud before it goes. It must also undo the freeze, or the battle would
// stand still with nobody left to release it.
TEST_F(GuidedTutorialTest, LeavingWhileAButtonIsLiftedPutsItBackAndGivesTheTimeScaleBack) {
  stage::Button& miner = AddButton("Miner");
  lesson_->StartTutorial();
  Seconds(3.5);
  Answer({true});
  Seconds(1.0);
  ASSERT_TRUE(Lifted(miner));
  lesson_->GetObject().Destroy();
  Frame();
  EXPECT_EQ(stage::Time::TimeScale(), 1.0);
  EXPECT_TRUE(InPlace(miner)) << "the scene keeps its button";
}

TEST_F(GuidedTutorialTest, EntriesShowInTurnATapDuringTheFadeInLeavesNothingFrozenAndTheLastHidesThePanel) {
  stage::Button& miner = AddButton("Miner", false);
  stage::Button& attack = AddButton("Attack", false);
  // The number is the wait between an entry and the one after it: with 1.0 nothing shows half a
  // second after the first tap, and the second entry is there at 1.1 s.
  lesson_->datas = {{"Buy a miner", &miner, 1.0F}, {"Attack", &attack, 0.0F}};
  lesson_->Show(&lesson_->datas[0]);
  ASSERT_EQ(Copies().size(), 1U);
  // Tapped at once, while the panel is still fading in.
  Copies()[0]->onClick.Raise();
  EXPECT_EQ(taps_, std::vector<std::string>{"Miner"}) << "the copy's tap is the button's";
  EXPECT_EQ(lesson_->currentStep, 1);
  Seconds(0.5);
  EXPECT_EQ(stage::Time::TimeScale(), 1.0) << "the cut fade-in does not freeze the game late";
  EXPECT_FALSE(lesson_->tutorialBG->GetObject().ActiveSelf());
  EXPECT_TRUE(Copies().empty());

  // The next entry after its delay in real time.
  Seconds(0.6);
  ASSERT_EQ(Copies().size(), 1U);
  Seconds(0.3);
  EXPECT_EQ(stage::Time::TimeScale(), 0.0) << "frozen while the button is awaited";
  Copies()[0]->onClick.Raise();
  Seconds(0.5);
  EXPECT_EQ(taps_, (std::vector<std::string>{"Miner", "Attack"}));
  EXPECT_EQ(lesson_->currentStep, 2);
  EXPECT_EQ(stage::Time::TimeScale(), 1.0);
  EXPECT_FALSE(lesson_->tutorialBG->GetObject().ActiveSelf()) << "the last entry hides the panel";
  Seconds(2.0);
  EXPECT_TRUE(Copies().empty()) << "nothing more is shown";
}

}  // namespace
}  // namespace Varnhold::Tutorial::Testing
