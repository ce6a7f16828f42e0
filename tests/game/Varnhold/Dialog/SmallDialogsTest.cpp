/*
 * Tests the small dialogs one by one: the two spinning overlays, the rating dialog, the custom
 * dialog and the message box. Sounds, clicks, opened addresses and the tests' own callbacks go to
 * one journal, and Take returns its lines and empties it, so each check covers what happened since
 * the last one. A dialog is destroyed once its hide fade ends, so tests that outlast it keep a
 * handle and ask that instead of the pointer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SmallDialogsWorld.h"
#include "Varnhold/Dialog/ButtonCustom.h"
#include "Varnhold/Dialog/DialogCustom.h"
#include "Varnhold/Dialog/Common/DialogLockScreen.h"
#include "Varnhold/Dialog/DialogNotEnough.h"
#include "Varnhold/Dialog/DialogRate.h"
#include "Varnhold/Dialog/Common/DialogWaiting.h"
#include "stage/core/Time.h"
#include "stage/core/Transform.h"
#include "stage/tween/TweenManager.h"

namespace Varnhold::Dialog::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kRateClick = "track_click category=display_rate button_name=Rate Button";
constexpr const char* kSendClick = "track_click category=display_rate button_name=Send Button";

// --- the spinning overlays ---

template <typename T>
class SpinnerTest : public SmallDialogsTest {};
using SpinningDialogs = ::testing::Types<DialogWaiting, DialogLockScreen>;
TYPED_TEST_SUITE(SpinnerTest, SpinningDialogs);

TYPED_TEST(SpinnerTest, TurnsAFullCircleEveryHalfSecondEvenWhileTheGameIsPaused) {
  // With the time scale at zero, a turn that ran on game time would stand still.
  stage::Time::SetTimeScale(0.0);
  TypeParam* dialog = TypeParam::Create();
  ASSERT_NE(dialog, nullptr);
  dialog->Show(*this->canvas_);
  const stage::Transform& icon = dialog->waitingRun->GetTransform();
  this->Frames(2);
  // 36 degrees in every 0.05 s frame, on and on past each full turn, without a jump.
  for (int frame = 0; frame < 30; ++frame) {
    // The 30 frames cover 1080 degrees, or three turns. The plain difference works because the
    // angle keeps growing: if it were wrapped at 360, the step from 324 would read as -324 instead
    // of 36.
    const float before = icon.LocalEulerAngles().z;
    this->Frames(1);
    ASSERT_NEAR(icon.LocalEulerAngles().z - before, 36.0F, 1e-3F) << "frame " << frame;
  }
}

TYPED_TEST(SpinnerTest, TheTurnEndsWithTheDialog) {
  TypeParam* dialog = TypeParam::Create();
  ASSERT_NE(dialog, nullptr);
  const stage::Handle<TypeParam> handle(dialog);
  dialog->Show(*this->canvas_);
  this->Frames(8);
  dialog->Hide();
  this->Frames(8);
  EXPECT_FALSE(handle);
  // A turn repeats without end, so it has to be stopped with the dialog; a count of zero shows
  // that no tween is left.
  EXPECT_EQ(stage::TweenManager::Main().ActiveCount(), 0U);
}

// --- the rating dialog ---

class DialogRateTest : public SmallDialogsTest {
 protected:
  // Keeps the newest dialog in dialog_, which TapStar and StarsShown read, so this must be called
  // before either of them.
  DialogRate& Open() {
    dialog_ = DialogRate::Create();
    EXPECT_NE(dialog_, nullptr);
    dialog_->Show(*canvas_);
    Frames(6);
    return *dialog_;
  }
  // Stars are numbered from 1 and the buttons from 0, so star 5 is button 4. A number outside the
  // row throws from at() instead of reading past the end.
  void TapStar(int n) const {
    dialog_->startButtons->GetComponentsInChildren<stage::Button>(true)
        .at(static_cast<std::size_t>(n - 1))
        ->onClick.Raise();
  }
  [[nodiscard]] int StarsShown() const {
    int shown = 0;
    for (const auto& star : dialog_->activeStars) shown += star->GetObject().ActiveSelf() ? 1 : 0;
    return shown;
  }
  [[nodiscard]] static bool Shown(const stage::Component& component) { return component.GetObject().ActiveSelf(); }

  DialogRate* dialog_ = nullptr;
};

TEST_F(DialogRateTest, OpensOnTheStarsWithTheRateButtonDisabledAndCountsTheDisplay) {
  DialogRate& dialog = Open();
  EXPECT_THAT(Take(), ElementsAre("conversion conversion_display_rate"));
  EXPECT_EQ(dialog.title->GetText(), "Do you like this game?");
  EXPECT_TRUE(dialog.startButtons->ActiveSelf());
  EXPECT_TRUE(Shown(*dialog.rateButton));
  EXPECT_FALSE(Shown(*dialog.input));
  EXPECT_FALSE(Shown(*dialog.sendButton));
  EXPECT_EQ(StarsShown(), 0);
  EXPECT_FALSE(dialog.rateButton->Interactable());
}

TEST_F(DialogRateTest, TheLastStarTappedSetsTheRating) {
  struct Case {
    std::vector<int> taps;
    int shown;
  };
  // A later tap replaces the rating and does not add to it: 3 then 1 turns two stars off again,
  // and 5, 2, 4 ends with four lit.
  for (const Case& c : {Case{{3}, 3}, Case{{3, 1}, 1}, Case{{1, 5}, 5}, Case{{5, 2, 4}, 4}}) {
    DialogRate& dialog = Open();
    Take();
    for (const int star : c.taps) TapStar(star);
    EXPECT_EQ(StarsShown(), c.shown);
    EXPECT_EQ(dialog.Rate(), c.shown);
    EXPECT_TRUE(dialog.rateButton->Interactable());
    EXPECT_EQ(Take(), std::vector<std::string>(c.taps.size(), "sound 7"));
    // Removes the dialog at once so that the next case starts with a new one and no stars lit.
    dialog.HideImmediately();
  }
}

TEST_F(DialogRateTest, FiveStarsSetTheFlagThenOpenTheStorePageOnceTheDialogHasGone) {
  DialogRate& dialog = Open();
  const stage::Handle<DialogRate> handle(&dialog);
  TapStar(5);
  Take();

  dialog.rateButton->onClick.Raise();
  // The second tap falls into the fade and must be ignored; otherwise the journal would hold a
  // second sound, click or store page.
  dialog.rateButton->onClick.Raise();
  EXPECT_TRUE(Rated());
  EXPECT_THAT(Take(), ElementsAre("sound 7")) << "nothing opens before the dialog has faded out";
  Frames(6);
  EXPECT_FALSE(handle);
  // The click is reported together with the store page after the fade, whereas the rated flag was
  // already set at the tap.
  EXPECT_THAT(Take(), ElementsAre(kRateClick, "open " + std::string(DialogRate::kStoreUrl)));
}

TEST_F(DialogRateTest, FewerStarsLeadToTheFeedbackFormWhichSendsAnEscapedMail) {
  DialogRate& dialog = Open();
  const stage::Handle<DialogRate> handle(&dialog);
  // Three stars set the same flag as five, but the dialog stays open and swaps the stars for the
  // text input.
  TapStar(3);
  dialog.rateButton->onClick.Raise();
  EXPECT_TRUE(Rated());
  EXPECT_FALSE(dialog.startButtons->ActiveSelf());
  EXPECT_FALSE(Shown(*dialog.rateButton));
  EXPECT_TRUE(Shown(*dialog.input));
  EXPECT_TRUE(Shown(*dialog.sendButton));
  EXPECT_EQ(dialog.title->GetText(), "Any suggestions for us?");
  Take();

  // Eight frames are more than the fade needs, so a dialog that is still alive was not hidden. The
  // tap sound plays even though nothing is sent.
  dialog.sendButton->onClick.Raise();
  Frames(8);
  ASSERT_TRUE(handle) << "an empty text sends nothing";
  EXPECT_THAT(Take(), ElementsAre("sound 7"));

  dialog.input->SetText("Good & fast");
  dialog.sendButton->onClick.Raise();
  dialog.sendButton->onClick.Raise();
  Frames(6);
  EXPECT_FALSE(handle);
  // The ampersand has to arrive as %26, since a bare one would end the body and start another mail
  // field.
  EXPECT_THAT(Take(), ElementsAre("sound 7", kSendClick,
                                  "open mailto:" + std::string(DialogRate::kFeedbackAddress) +
                                      "?subject=Varnhold%20User%20Message&body=Good%20%26%20fast"));
}

TEST_F(DialogRateTest, ClosingSetsNothingAndOpensNothing) {
  DialogRate& dialog = Open();
  TapStar(5);
  Take();
  dialog.buttonClose->onClick.Raise();
  Frames(6);
  // Five stars were lit before closing, so this shows that the flag depends on the rate button,
  // not on the stars.
  EXPECT_FALSE(Rated());
  EXPECT_THAT(Take(), ElementsAre("sound 7", "track_click category=display_rate button_name=button_close"));
}

TEST(MyEscapeURL, KeepsOnlyUnreservedCharactersAndEncodesUtf8BytesUpperCase) {
  struct Case {
    const char* text;
    const char* escaped;
  };
  for (const Case& c : {
           Case{"Good & fast", "Good%20%26%20fast"},
           Case{"a+b", "a%2Bb"},
           Case{"a b+c", "a%20b%2Bc"},
           Case{"", ""},
           Case{"Az09-_.~", "Az09-_.~"},
           Case{"caf\u00e9", "caf%C3%A9"},
           Case{"\u65e5\u672c", "%E6%97%A5%E6%9C%AC"},
           Case{"it's (great)!*", "it%27s%20%28great%29%21%2A"},
           Case{"x&cc=y@z#?\n", "x%26cc%3Dy%40z%23%3F%0A"},
       }) {
    EXPECT_EQ(DialogRate::MyEscapeURL(c.text), c.escaped) << c.text;
  }
}

// --- the custom dialog ---

TEST_F(SmallDialogsTest, CustomDialogMakesOneButtonPerPairInOrderAndItsButtonsDoNotHideIt) {
  DialogCustom* dialog = DialogCustom::Create(
      "Ready?", {{"Yes", [this] { journal_.push_back("yes"); }}, {"No", [this] { journal_.push_back("no"); }}});
  ASSERT_NE(dialog, nullptr);
  const stage::Handle<DialogCustom> handle(dialog);
  dialog->OnWillHide([this] { journal_.push_back("will hide"); });
  dialog->Show(*canvas_);
  Frames(6);
  EXPECT_EQ(dialog->Message(), "Ready?");

  const auto buttons = dialog->m_ButtonContainer->GetObject().GetComponentsInChildren<ButtonCustom>();
  ASSERT_EQ(buttons.size(), 2U);
  EXPECT_EQ(buttons[0]->Text(), "Yes");
  EXPECT_EQ(buttons[1]->Text(), "No");
  // The buttons are pressed in reverse order, so each action is tied to its own button. The
  // journal must then lack "will hide", which would appear if a press started hiding the dialog.
  buttons[1]->onClick().Raise();
  buttons[0]->onClick().Raise();
  Frames(8);
  EXPECT_TRUE(handle);
  EXPECT_THAT(Take(), ElementsAre("no", "yes"));
}

TEST_F(SmallDialogsTest, CustomDialogTakesReadyButtonsInOrderKeepingTheirPlaceOnScreen) {
  std::vector<ButtonCustom*> ready;
  for (const char* label : {"First", "Second", "Third"}) {
    auto& button = stage::Object::Create(label, &canvas_->GetObject()).AddComponent<ButtonCustom>();
    // The buttons stand at x 0, 10 and 20, so a button moved to another's place would be noticed.
    button.GetTransform().SetLocalPosition({10.0F * static_cast<float>(ready.size()), 5.0F, 0.0F});
    ready.push_back(&button);
  }
  // The world position is taken before the dialog adopts the buttons. Their parent changes, so the
  // local position may change too, but the place on screen must not.
  const stage::Vector3 placed = ready[2]->GetTransform().Position();
  DialogCustom* dialog = DialogCustom::Create("Pick one", ready);
  ASSERT_NE(dialog, nullptr);

  const stage::Transform& container = dialog->m_ButtonContainer->GetTransform();
  ASSERT_EQ(container.ChildCount(), 3U);
  for (std::size_t index = 0; index < ready.size(); ++index) {
    // Comparing addresses shows that the container holds the very buttons passed in, not copies.
    EXPECT_EQ(&container.GetChild(index), &ready[index]->GetTransform());
  }
  EXPECT_EQ(ready[2]->GetTransform().Position(), placed);
}

// --- the message box ---

// A second tap is already ignored by the hide itself, so what this box adds is its message and
// the wiring of its button.
TEST_F(SmallDialogsTest, NotEnoughShowsItsMessageAndItsOkButtonHidesIt) {
  DialogNotEnough* dialog = DialogNotEnough::Create();
  ASSERT_NE(dialog, nullptr);
  const stage::Handle<DialogNotEnough> handle(dialog);
  dialog->SetDescription("Not enough coins!");
  EXPECT_EQ(dialog->description->GetText(), "Not enough coins!");
  // The callback fires after the fade, and its line is the only one expected, so the OK button
  // adds no tap sound or click.
  dialog->OnDidHide([this] { journal_.push_back("did hide"); });
  dialog->Show(*canvas_);
  Frames(6);

  dialog->okButton->onClick.Raise();
  Frames(6);
  EXPECT_THAT(Take(), ElementsAre("did hide"));
  EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace Varnhold::Dialog::Testing
