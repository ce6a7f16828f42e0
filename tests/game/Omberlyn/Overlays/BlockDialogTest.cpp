/*
 * Checks that BlockDialog::Block keeps an overlay up and swallows taps while the work it is given
 * runs, whether that work is a plain call or a task. The task tests hold the work open with a
 * CompletionSource, look at the overlay count or at a tap on the button underneath, then complete
 * or fail the work and look again after a frame. Results and exceptions must come through to the
 * caller.
 */
#include "Omberlyn/Overlays/BlockDialog.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Omberlyn/Overlays/BlockDialogInputBlocker.h"
#include "OverlayTestSupport.h"
#include "stage/task/CompletionSource.h"

namespace Omberlyn::test {
namespace {

using BlockDialogTest = OverlayTest;

TEST_F(BlockDialogTest, SynchronousBlockShowsOverlayOnlyWhileTheActionRuns) {
  std::size_t shownDuring = 0;
  const int result = BlockDialog::Block([&shownDuring] {
    shownDuring = ShownDialogs();
    return 7;
  });
  EXPECT_EQ(result, 7);
  EXPECT_EQ(shownDuring, 1U);
  Frame();
  EXPECT_EQ(ShownDialogs(), 0U);
  EXPECT_EQ(stage::InputBlocker::ActiveCount(), 0U);
  EXPECT_TRUE(TapReachesButton());
}

TEST_F(BlockDialogTest, SynchronousFaultReachesCallerAndLeavesNoOverlay) {
  // A body that only throws would be deduced as void, so the explicit int selects the form of
  // Block that returns a value.
  EXPECT_THROW(BlockDialog::Block([]() -> int { throw std::runtime_error("work failed"); }), std::runtime_error);
  Frame();
  EXPECT_EQ(ShownDialogs(), 0U);
  EXPECT_TRUE(TapReachesButton());
}

TEST_F(BlockDialogTest, AwaitableBlockSwallowsInputUntilTheWorkCompletes) {
  const stage::CompletionSource<std::string> work;
  // The copy of the source in the lambda shares its state with `work`, so completing `work` below
  // finishes the task that Block waits for.
  const stage::Task<std::string> blocked = BlockDialog::Block([work] { return work.GetTask(); });
  EXPECT_EQ(ShownDialogs(), 1U);
  EXPECT_FALSE(TapReachesButton());
  EXPECT_FALSE(blocked.IsDone());

  work.TrySetResult("shown");
  // No frame runs in between: the blocked task must finish inside TrySetResult itself.
  ASSERT_TRUE(blocked.IsDone());
  EXPECT_EQ(blocked.Result(), "shown");
  Frame();
  EXPECT_EQ(ShownDialogs(), 0U);
  EXPECT_TRUE(TapReachesButton());
}

TEST_F(BlockDialogTest, AwaitableFaultReachesCallerAfterTheOverlayWent) {
  const stage::CompletionSource<int> work;
  stage::Task<int> blocked = BlockDialog::Block([work] { return work.GetTask(); });
  const stage::Handle<BlockDialog> dialog(stage::SceneManager::Main().FindFirstObjectOfType<BlockDialog>());
  ASSERT_TRUE(dialog);
  bool hiddenWhenCallerResumed = false;
  // The lambda captures nothing because its closure is a temporary that dies at the end of this
  // statement, while the coroutine may still be suspended. Parameters are copied into the
  // coroutine frame; the reference stays valid because the flag is a local of the test.
  const stage::Task<void> caller = [](stage::Task<int> task, stage::Handle<BlockDialog> shown,
                                      bool& hidden) -> stage::Task<void> {
    try {
      co_await task;
    } catch (const std::runtime_error&) {
      // No frame has passed when the exception arrives, so a dialog that is only marked for
      // destruction counts as hidden, as does one already gone.
      hidden = !shown || shown->GetObject().DestroyRequested();
      throw;
    }
  }(blocked, dialog, hiddenWhenCallerResumed);

  work.TrySetException(std::make_exception_ptr(std::runtime_error("ad failed")));
  ASSERT_TRUE(caller.IsDone());
  EXPECT_THROW(caller.Result(), std::runtime_error);
  EXPECT_TRUE(hiddenWhenCallerResumed);
  Frame();
  EXPECT_EQ(ShownDialogs(), 0U);
  EXPECT_TRUE(TapReachesButton());
}

TEST_F(BlockDialogTest, StackedBlocksKeepInputBlockedUntilBothAreHidden) {
  const stage::CompletionSource<void> outerWork;
  const stage::CompletionSource<void> innerWork;
  const stage::Task<void> outer = BlockDialog::Block([outerWork] { return outerWork.GetTask(); });
  const stage::Task<void> inner = BlockDialog::Block([innerWork] { return innerWork.GetTask(); });
  EXPECT_EQ(ShownDialogs(), 2U);

  innerWork.TrySetResult();
  EXPECT_TRUE(inner.IsDone());
  Frame();
  // Two blocks make two dialogs, and finishing the inner one may remove only its own; the outer
  // one still has to catch the tap.
  EXPECT_EQ(ShownDialogs(), 1U);
  EXPECT_FALSE(TapReachesButton());

  outerWork.TrySetResult();
  EXPECT_TRUE(outer.IsDone());
  Frame();
  EXPECT_EQ(ShownDialogs(), 0U);
  EXPECT_TRUE(TapReachesButton());
}

TEST_F(BlockDialogTest, AdsInputBlockerBlocksThroughTheOverlay) {
  Internal::BlockDialogInputBlocker blocker;
  const stage::CompletionSource<void> show;
  const stage::Task<void> blocked = blocker.Block([show] { return show.GetTask(); });
  EXPECT_FALSE(TapReachesButton());
  show.TrySetException(std::make_exception_ptr(std::runtime_error("display failed")));
  ASSERT_TRUE(blocked.IsDone());
  EXPECT_THROW(blocked.Result(), std::runtime_error);
  Frame();
  EXPECT_TRUE(TapReachesButton());
}

TEST_F(BlockDialogTest, MissingTemplateStillRunsTheWork) {
  stage::Templates::Unregister(BlockDialog::kTemplatePath);
  EXPECT_FALSE(BlockDialog::Show());
  // Without the template there is no overlay to show, yet the action runs and its 3 is returned.
  EXPECT_EQ(BlockDialog::Block([] { return 3; }), 3);
  EXPECT_TRUE(TapReachesButton());
}

}  // namespace
}  // namespace Omberlyn::test
