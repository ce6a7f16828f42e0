/*
 * Answers the skip-tutorial question twice in a row, in both orders, and checks that the first
 * answer alone reaches its callback, at once and while the dialog is still showing.
 */
#include "Varnhold/Dialog/Battle/DialogSkipTutorial.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleDialogsWorld.h"

namespace Varnhold::Dialog::Testing {
namespace {

class DialogSkipTutorialTest : public BattleDialogsTest {};

TEST_F(DialogSkipTutorialTest, TheFirstAnswerRunsBeforeTheFadeOutAndTheOtherIsIgnored) {
  struct Case {
    bool yesFirst;
    const char* answer;
    const char* event;
  };
  for (const Case& c : {Case{true, "yes", "Yes Button"}, Case{false, "no", "No Button"}}) {
    SCOPED_TRACE(c.answer);
    auto& question = Open<DialogSkipTutorial>();
    std::string answers;
    bool shownAtAnswer = false;
    // The callbacks hold references to locals of this pass, so the dialog has to be gone before
    // the pass ends; the eight frames below see to that.
    question.SetYesNoClicked(
        [&] {
          answers += "yes";
          shownAtAnswer = Showing<DialogSkipTutorial>();
        },
        [&] {
          answers += "no";
          shownAtAnswer = Showing<DialogSkipTutorial>();
        });
    journal_.clear();
    if (c.yesFirst) {
      question.OnYesButtonClicked();
      question.OnNoButtonClicked();
    } else {
      question.OnNoButtonClicked();
      question.OnYesButtonClicked();
    }
    // Checked before any frame runs. If the second tap also counted, answers would read "yesno" or
    // "noyes".
    EXPECT_EQ(answers, c.answer);
    EXPECT_TRUE(shownAtAnswer) << "the answer comes before the fade-out";
    EXPECT_TRUE(Logged(c.event));
    Frames(8);
    EXPECT_FALSE(Showing<DialogSkipTutorial>());
  }
}

}  // namespace
}  // namespace Varnhold::Dialog::Testing
