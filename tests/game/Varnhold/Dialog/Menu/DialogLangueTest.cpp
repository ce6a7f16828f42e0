/*
 * Clicks the language picker's buttons and checks what a choice changes: the saved code, the main
 * locale, the highlight, the title and the texts already on screen. The picker's callback and the
 * language event write to one journal, so their order can be compared as well as their presence.
 */
#include "Varnhold/Dialog/Menu/DialogLangue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "MenuDialogsWorld.h"
#include "Varnhold/Manager/Storage/SaveKeys.h"
#include "Varnhold/UI/Common/LocalizeText.h"
#include "stage/locale/Localization.h"

namespace Varnhold::Dialog::Testing {
namespace {

using Manager::SaveKeys;

class DialogLangueTest : public MenuDialogsTest {
 protected:
  DialogLangue& OpenPicker() {
    DialogLangue& picker = Open<DialogLangue>();
    picker.Init([this] { journal_.push_back("callback"); });
    return picker;
  }
  // Collects all lit highlights instead of stopping at the first, so a comparison with one index
  // also fails when the previous language stays lit.
  [[nodiscard]] static std::vector<std::size_t> Highlighted(const DialogLangue& picker) {
    std::vector<std::size_t> shown;
    for (std::size_t index = 0; index < DialogLangue::kLanguageCount; ++index) {
      if (picker.highLights[index]->ActiveSelf()) shown.push_back(index);
    }
    return shown;
  }
  // A failed ASSERT leaves just this helper, so the calling test still runs on to its own checks.
  static void Save(const std::string& code) {
    ASSERT_TRUE(SaveKeys::Direct(SaveKeys::kLangue).SetString(SaveKeys::kLangue, code));
  }
};

TEST_F(DialogLangueTest, WithNothingSavedEnglishIsHighlighted) {
  const DialogLangue& picker = OpenPicker();
  EXPECT_THAT(Highlighted(picker), ::testing::ElementsAre(0U));
  EXPECT_EQ(picker.langue->GetText(), "Language");
}

TEST_F(DialogLangueTest, AnUnknownSavedCodeHighlightsEnglishInsteadOfFailing) {
  Save("xx");
  EXPECT_THAT(Highlighted(OpenPicker()), ::testing::ElementsAre(0U));
}

TEST_F(DialogLangueTest, ChoosingPortugueseSavesRetitlesHighlightsThenCallsBackThenRaisesTheEvent) {
  DialogLangue& picker = OpenPicker();
  // The event is static and outlives the picker, while the listener captures the test and the
  // picker; the scoped connection drops it when the test ends. Reading the title inside the
  // listener shows that the new title is already in place when the event arrives.
  const stage::ScopedConnection connection = DialogLangue::EventLangueChanged.Connect([this, &picker] {
    journal_.push_back("event " + picker.langue->GetText());
  });
  journal_.clear();
  picker.languageButtons[11]->onClick.Raise();
  EXPECT_EQ(DialogLangue::SavedLangue(), "pt");
  EXPECT_EQ(stage::Localization::Main().Locale(), "pt");
  EXPECT_THAT(Highlighted(picker), ::testing::ElementsAre(11U));
  EXPECT_EQ(picker.langue->GetText(), "Idioma");
  EXPECT_THAT(journal_, ::testing::ElementsAre("callback", "event Idioma"));
}

// Every text made from a key follows the switch while the picker stays open.
TEST_F(DialogLangueTest, TextsOnScreenRelabelWhileThePickerStaysOpen) {
  stage::Object& label = stage::Object::Create("Label");
  auto& text = label.AddComponent<stage::Text>();
  label.AddComponent<UI::LocalizeText>("no_video");
  const std::string english = text.GetText();
  DialogLangue& picker = OpenPicker();
  // English comes last so that the final text can be compared with the one read at the start.
  for (const auto& [index, code] : {std::pair{3U, "zh"}, std::pair{2U, "ru"}, std::pair{0U, "en"}}) {
    picker.languageButtons[index]->onClick.Raise();
    // A separate table supplies the expected text, so it does not depend on the main locale that
    // the click has just switched.
    stage::Localization table;
    table.SetLocale(code);
    EXPECT_EQ(text.GetText(), table.Translate("no_video")) << code;
  }
  EXPECT_EQ(text.GetText(), english);
  EXPECT_TRUE(picker.GetObject().ActiveInHierarchy());
}

TEST_F(DialogLangueTest, TheChoiceIsRestoredByTheNextPicker) {
  OpenPicker().languageButtons[7]->onClick.Raise();
  // Nothing is handed from the first picker to this one, so its highlight and title must come from
  // state kept outside the dialog.
  const DialogLangue& again = OpenPicker();
  EXPECT_THAT(Highlighted(again), ::testing::ElementsAre(7U));
  EXPECT_EQ(again.langue->GetText(), "言語");
}

}  // namespace
}  // namespace Varnhold::Dialog::Testing
