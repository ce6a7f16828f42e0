// Text entry: a tap focuses the field, UTF-8 text goes in at the caret, Backspace removes whole
// characters, the composition shows without being committed, and a tap elsewhere ends the edit.
#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "stage/ui/InputField.h"
#include "stage/ui/Text.h"

namespace stage {
namespace {

using namespace testing;

// Builds a field on an image, with text and placeholder as its children and the caret inside the
// text. Both field events are recorded, so tests can count changes and finished edits.
class InputFieldTest : public CanvasTest {
 protected:
  InputFieldTest() {
    Image& box = Box(canvas_.GetObject(), "field", {}, {300, 50}, Color::White);
    field_ = &box.GetObject().AddComponent<InputField>();
    RectTransform& textRect = RectTransform::Create("text", box.GetObject());
    textRect.Stretch();
    text_ = &textRect.GetObject().AddComponent<Text>();
    // Taps then land on the box, which carries the InputField.
    text_->SetRaycastTarget(false);
    Text& placeholder = RectTransform::Create("placeholder", box.GetObject()).GetObject().AddComponent<Text>();
    placeholder.SetText("Type here");
    caret_ = &Box(textRect.GetObject(), "caret", {}, {2, 2}, Color::Black);
    field_->SetTextComponent(text_);
    field_->SetPlaceholder(&placeholder);
    field_->SetCaret(caret_);
    field_->onValueChanged.Connect([this](const std::string& text) { changes_.push_back(text); });
    field_->onEndEdit.Connect([this](const std::string& text) { ended_.push_back(text); });
  }

  InputField* field_ = nullptr;
  Text* text_ = nullptr;
  Image* caret_ = nullptr;
  std::vector<std::string> changes_;
  std::vector<std::string> ended_;
};

TEST_F(InputFieldTest, TypingNeedsFocusAndGoesInAtTheCaret) {
  // Without focus the text is dropped and no change is reported.
  Type("ignored");
  EXPECT_EQ(field_->GetText(), "");
  Tap({400, 300});
  ASSERT_TRUE(field_->IsFocused());
  EXPECT_TRUE(caret_->Enabled());
  Type("Привет");
  Type(" 世界");
  EXPECT_EQ(field_->GetText(), "Привет 世界");
  EXPECT_EQ(text_->GetText(), "Привет 世界");
  EXPECT_FALSE(field_->Placeholder()->Enabled());
  Key(SDLK_BACKSPACE);
  EXPECT_EQ(field_->GetText(), "Привет 世") << "a whole three-byte character goes";
  // Home and Right put the caret after the first letter. Delete then takes the letter behind the
  // caret and Backspace the one before it.
  Key(SDLK_HOME);
  Key(SDLK_RIGHT);
  Key(SDLK_DELETE);
  EXPECT_EQ(field_->GetText(), "Пивет 世");
  Key(SDLK_BACKSPACE);
  EXPECT_EQ(field_->GetText(), "ивет 世");
  // Two typed texts and three deletions; moving the caret is not a change.
  EXPECT_EQ(changes_.size(), 5U);
  EXPECT_GT(caret_->Rect()->AnchoredPosition().x, -1.0F);
}

TEST_F(InputFieldTest, CompositionShowsAtTheCaretUntilCommitted) {
  Tap({400, 300});
  Type("ab");
  // The caret now stands between a and b, where the composition is shown in the text component
  // alone.
  Key(SDLK_LEFT);
  Type("にほ", InputEventType::TextEditing);
  EXPECT_EQ(text_->GetText(), "aにほb");
  EXPECT_EQ(field_->GetText(), "ab");
  // The committed text takes the place of the composition and is not added to it.
  Type("日本");
  EXPECT_EQ(field_->GetText(), "a日本b");
  EXPECT_EQ(text_->GetText(), "a日本b");
}

TEST_F(InputFieldTest, LimitCountsCharactersAndEditsEndOnReturnOrATapElsewhere) {
  field_->SetCharacterLimit(4);
  Tap({400, 300});
  // Five characters arrive at once and the first four are kept. Those take eight bytes in UTF-8,
  // so a limit on bytes would stop after two.
  Type("äöüßx");
  EXPECT_EQ(field_->GetText(), "äöüß");
  Key(SDLK_RETURN);
  EXPECT_FALSE(field_->IsFocused());
  EXPECT_EQ(ended_, (std::vector<std::string>{"äöüß"}));
  Tap({400, 300});
  Tap({50, 50});
  EXPECT_FALSE(field_->IsFocused());
  // An edit that changed nothing still reports its end.
  EXPECT_EQ(ended_.size(), 2U);
  EXPECT_FALSE(caret_->Enabled());
}

}  // namespace
}  // namespace stage
