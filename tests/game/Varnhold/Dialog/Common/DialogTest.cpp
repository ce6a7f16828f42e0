/*
 * Pins down the life of a dialog built on the Dialog template: Create pushes its screen, Show
 * fades it in, and a hide fades it out, destroys it and pops the screen. Small probe classes stand
 * in for real dialogs, and their prefabs are registered in SetUp. Callbacks, sounds and analytics
 * all write to one journal, so a single expected list also fixes the order between them. Take
 * reads the lines gathered since the last call, which splits a test into stages.
 */
#include "Varnhold/Dialog/Common/Dialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Varnhold/Dialog/DialogRecorders.h"
#include "game/Varnhold/EngineFixture.h"
#include "Omberlyn/Runtime/Manager/IAnalyticsManager.h"
#include "Varnhold/Manager/Analytics/AnalyticsManager.h"
#include "Varnhold/Manager/Audio/AudioManager.h"
#include "Varnhold/Manager/PlayerRecord/Module.h"
#include "Varnhold/Manager/PlayerRecord/ModuleTracking.h"
#include "Varnhold/Manager/Scenes/PrefabManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/base/Clock.h"
#include "stage/base/Log.h"
#include "stage/core/Engine.h"
#include "stage/core/Object.h"
#include "stage/core/Templates.h"
#include "stage/core/Time.h"
#include "stage/core/Transform.h"
#include "stage/tween/TweenManager.h"
#include "stage/ui/RectTransform.h"

namespace Varnhold::Dialog {
namespace {

using Manager::ServiceLocator;
using ::testing::ElementsAre;

using stage::testing::Journal;

// The working case: its prefab carries this very component with a canvas group to fade. Category
// is the value that shows up in its click events.
class DialogProbe final : public stage::ComponentOf<DialogProbe, Dialog<DialogProbe>> {
 public:
  [[nodiscard]] std::string Category() const override { return "display_probe"; }
  // Tests change this to prove that the component can still be read when its did-hide action runs.
  int value = 7;

 protected:
  [[nodiscard]] std::string Screen() const override { return "display_probe"; }
};

// A dialog class whose template carries some other dialog component.
class DialogOrphan final : public stage::ComponentOf<DialogOrphan, Dialog<DialogOrphan>> {
 protected:
  [[nodiscard]] std::string Screen() const override { return "display_orphan"; }
};

// No prefab is registered for this class, so Create has nothing to build from.
class DialogMissing final : public stage::ComponentOf<DialogMissing, Dialog<DialogMissing>> {
 protected:
  [[nodiscard]] std::string Screen() const override { return "display_missing"; }
};

// Answers to the name DialogOrphan without being that class. A prefab can thus be found by name
// and still lack the component that DialogOrphan::Create needs.
class NamedDialog final : public stage::ComponentOf<NamedDialog>, public IDialog {
 public:
  [[nodiscard]] std::string GetName() const override { return "DialogOrphan"; }
};

// Builds the services a dialog reaches for, with recorders in place of analytics and audio, and
// undoes the global state afterwards.
class DialogTest : public Varnhold::Testing::EngineTest {
 protected:
  void SetUp() override {
    // Services, modules, templates, the tween manager and the time scale outlive a single test, so
    // each starts by clearing what another may have left.
    ServiceLocator::Reset();
    Manager::Module::Reset();
    stage::TweenManager::Main().AttachTo(*engine_);
    // Templates are registered before the prefab manager's list is filled, since Load looks them
    // up by these paths.
    stage::Templates::Register("Prefabs/Dialogs/DialogProbe", [](stage::Object& root) {
      auto& group = root.AddComponent<stage::CanvasGroup>();
      // The group is wired by hand here; tests read its alpha to follow the fade.
      root.AddComponent<DialogProbe>().canvasGroup = &group;
    });
    stage::Templates::Register("Prefabs/Dialogs/DialogOrphan",
                               [](stage::Object& root) { root.AddComponent<NamedDialog>(); });

    (void)Manager::Module::Tracking().InitializeAsync(std::make_shared<Testing::ScreenJournal>(journal_));
    ServiceLocator::Register<Testing::RecordingAnalytics>(std::make_unique<Testing::RecordingAnalytics>(journal_));
    ServiceLocator::Register<Testing::RecordingAudio>(std::make_unique<Testing::RecordingAudio>(journal_));
    stage::Object& managers = stage::Object::Create("Managers");
    auto& prefabs = managers.AddComponent<Manager::PrefabManager>();
    prefabs.inputDialog = {stage::Templates::Load("Prefabs/Dialogs/DialogProbe"),
                           stage::Templates::Load("Prefabs/Dialogs/DialogOrphan")};
    Frame();
    ServiceLocator::CompleteInitialization();

    canvas_ = &Testing::CreateDialogCanvas();
    // Done last, so that lines written during start-up do not reach a test's first Take.
    journal_.clear();
  }
  void TearDown() override {
    // Tweens are stopped while the objects they move still exist; the engine goes next.
    stage::TweenManager::Main().KillAll();
    // HideImmediately turns this default on, and the tween manager would carry it into the next
    // test.
    stage::TweenManager::Main().SetDefaultIgnoreTimeScale(false);
    engine_.reset();
    stage::Templates::Unregister("Prefabs/Dialogs/DialogProbe");
    stage::Templates::Unregister("Prefabs/Dialogs/DialogOrphan");
    // The pause test sets the scale to 0, which would leave later tests with frozen time.
    stage::Time::SetTimeScale(1.0);
    Manager::Module::Reset();
    ServiceLocator::Reset();
  }
  // Frames of 0.05 s: a fade takes five of them.
  void Frames(int count) { EngineTest::Frames(count, 0.05); }

  // Will-show, did-show, will-hide and did-hide actions that write to the journal.
  DialogProbe& Traced(DialogProbe& dialog) {
    // The did-hide action reads value through the reference when it runs, not when it is
    // installed, so the dialog has to be alive at that moment.
    return dialog.OnWillShow([this] { journal_.push_back("will show"); })
        .OnDidShow([this] { journal_.push_back("did show"); })
        .OnWillHide([this] { journal_.push_back("will hide"); })
        .OnDidHide([this, &dialog] { journal_.push_back("did hide " + std::to_string(dialog.value)); });
  }

  stage::Canvas* canvas_ = nullptr;
};

TEST_F(DialogTest, ShowAttachesFadesInAndRunsItsActionsInOrder) {
  DialogProbe* dialog = DialogProbe::Create();
  ASSERT_NE(dialog, nullptr);
  // The screen is pushed by Create, before the dialog is shown.
  EXPECT_THAT(Take(), ElementsAre("push display_probe"));
  dialog->GetTransform().SetLocalPosition({5, 6, 0});

  Traced(*dialog).Show(*canvas_);
  EXPECT_EQ(dialog->Canvas(), canvas_);
  EXPECT_EQ(dialog->GetTransform().Parent(), &canvas_->GetTransform());
  // Attaching to the canvas keeps the local position set beforehand.
  EXPECT_EQ(dialog->GetTransform().LocalPosition(), (stage::Vector3{5, 6, 0}));
  EXPECT_EQ(dialog->canvasGroup->Alpha(), 0.0F);
  // The will-show action runs inside Show itself, with no frame in between.
  EXPECT_THAT(Take(), ElementsAre("will show"));

  // Four frames are 0.2 s, short of the full fade, so alpha has risen but did-show has not run.
  // Two more make 0.3 s and finish it.
  Frames(4);
  EXPECT_TRUE(Take().empty());
  EXPECT_GT(dialog->canvasGroup->Alpha(), 0.0F);
  Frames(2);
  EXPECT_THAT(Take(), ElementsAre("did show"));
  EXPECT_EQ(dialog->canvasGroup->Alpha(), 1.0F);
}

TEST_F(DialogTest, HideRunsItsActionsBeforeDestructionAndPopsTheScreen) {
  DialogProbe* dialog = DialogProbe::Create();
  ASSERT_NE(dialog, nullptr);
  // The handle turns false once the component is destroyed, which a raw pointer could not tell.
  const stage::Handle<DialogProbe> handle(dialog);
  Traced(*dialog).Show(*canvas_);
  Frames(6);
  dialog->value = 9;
  Take();

  dialog->Hide();
  // The second call falls into the fade-out and must not repeat the will-hide action.
  dialog->Hide();
  EXPECT_THAT(Take(), ElementsAre("will hide"));
  Frames(6);
  // The 9 shows that the action ran before destruction, and the screen is popped after it.
  EXPECT_THAT(Take(), ElementsAre("did hide 9", "pop"));
  EXPECT_FALSE(handle);
}

TEST_F(DialogTest, AHideDuringTheFadeInStillRunsTheDidShowActionsOnce) {
  DialogProbe* dialog = DialogProbe::Create();
  ASSERT_NE(dialog, nullptr);
  Traced(*dialog).Show(*canvas_);
  // Two frames are 0.1 s, which leaves the dialog about halfway through its fade-in.
  Frames(2);
  Take();

  dialog->Hide();
  // Hiding early does not lose the did-show action: it is run first, so whoever waits for it sees
  // a complete show before the hide.
  EXPECT_THAT(Take(), ElementsAre("did show", "will hide"));
  Frames(6);
  EXPECT_THAT(Take(), ElementsAre("did hide 7", "pop"));
}

TEST_F(DialogTest, ADoubleCloseTapGivesOneSoundOneEventAndOneHide) {
  DialogProbe* dialog = DialogProbe::Create();
  ASSERT_NE(dialog, nullptr);
  Traced(*dialog).Show(*canvas_);
  Frames(6);
  Take();

  dialog->OnButtonCloseClicked();
  dialog->OnButtonCloseClicked();
  // The sound and the click event come before the hide starts, and the second tap adds nothing to
  // any of the three.
  EXPECT_THAT(Take(), ElementsAre("sound 7", "track_click category=display_probe button_name=button_close", "will hide"));
  Frames(6);
  EXPECT_THAT(Take(), ElementsAre("did hide 7", "pop"));
}

TEST_F(DialogTest, ADoubleOutsideTapGivesOneSoundOneEventAndOneHide) {
  DialogProbe* dialog = DialogProbe::Create();
  ASSERT_NE(dialog, nullptr);
  Traced(*dialog).Show(*canvas_);
  Frames(6);
  Take();

  dialog->OnClickOutSide();
  dialog->OnClickOutSide();
  // A caller hiding the dialog the player is closing runs nothing twice either.
  dialog->Hide();
  EXPECT_THAT(Take(),
              ElementsAre("sound 7", "track_click category=display_probe button_name=btn_touchscreen", "will hide"));
  Frames(6);
  EXPECT_THAT(Take(), ElementsAre("did hide 7", "pop"));
}

TEST_F(DialogTest, HideImmediatelyRunsNoActionsButPopsAndSwitchesTweensToUnscaled) {
  DialogProbe* dialog = DialogProbe::Create();
  ASSERT_NE(dialog, nullptr);
  const stage::Handle<DialogProbe> handle(dialog);
  Traced(*dialog).Show(*canvas_);
  Take();

  dialog->HideImmediately();
  dialog->HideImmediately();
  Frames(8);
  // Neither did-show nor the hide actions appear, even after eight frames. The single "pop" still
  // balances the push made by Create.
  EXPECT_THAT(Take(), ElementsAre("pop"));
  EXPECT_FALSE(handle);
  EXPECT_EQ(log_.Sink().Count("HideImmediately"), 1u);
  EXPECT_TRUE(stage::TweenManager::Main().DefaultIgnoreTimeScale());
}

TEST_F(DialogTest, FadesRunWhileTheGameIsPaused) {
  stage::Time::SetTimeScale(0.0);
  DialogProbe* dialog = DialogProbe::Create();
  ASSERT_NE(dialog, nullptr);
  Traced(*dialog).Show(*canvas_);
  Frames(6);
  // Nothing was taken earlier, so the list includes the push. A fade on scaled time would never
  // reach "did show" here.
  EXPECT_THAT(Take(), ElementsAre("push display_probe", "will show", "did show"));
}

TEST_F(DialogTest, TwoDialogsOfOneClassAreIndependent) {
  DialogProbe* first = DialogProbe::Create();
  DialogProbe* second = DialogProbe::Create();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  // Belongs to the dialog that is not shown. If the two shared their actions, showing the second
  // would write this line.
  first->OnDidShow([this] { journal_.push_back("first shown"); });
  second->Show(*canvas_);
  Frames(6);
  EXPECT_THAT(Take(), ElementsAre("push display_probe", "push display_probe"));
}

TEST_F(DialogTest, WithoutATemplateOrItsComponentNothingIsCreated) {
  EXPECT_EQ(DialogMissing::Create(), nullptr);
  EXPECT_TRUE(log_.Sink().Contains("DialogMissing do not available. Please add it into Manager Object in Launcher Scene."));
  // The prefab exists this time, but its only component is a NamedDialog.
  EXPECT_EQ(DialogOrphan::Create(), nullptr);
  Frames(2);
  // A failed Create pushes no screen, so there is nothing left that would need a pop.
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(DialogProbe::Create()->GetName(), "DialogProbe");
}

}  // namespace
}  // namespace Varnhold::Dialog
