// The language picker: the title on the header, twelve buttons with each language's own name in a
// grid of four by three, a gold frame around the current one, and the close button.
#include <cstddef>
#include <string>

#include "Content/Dialogs/DialogKit.h"
#include "Content/Dialogs/Menu/MenuDialogTemplates.h"
#include "Varnhold/Dialog/Menu/DialogLangue.h"
#include "stage/locale/Localization.h"

namespace Content::Dialogs {
namespace {

using Varnhold::Dialog::DialogLangue;

constexpr stage::Vector2 kWindowSize{940.0F, 500.0F};
constexpr stage::Vector2 kButtonSize{200.0F, 96.0F};
constexpr int kColumns = 4;
// Leaves 22 between buttons. A highlight reaches 13 past its button, so it stops 9 short of the
// next one; a tighter step would push it underneath.
constexpr float kColumnSpacing = 222.0F;
constexpr float kRowSpacing = 125.0F;
constexpr stage::Color kLanguageBlue{0.40F, 0.62F, 0.86F, 1.0F};

}  // namespace

void BuildDialogLangue(stage::Object& root) {
  auto& dialog = root.AddComponent<DialogLangue>();
  stage::Object& window = OpenDialogWindow(root, dialog, 0.6F, kWindowSize);
  dialog.langue = &Title(window, kWindowSize);
  for (std::size_t index = 0; index < DialogLangue::kLanguageCount; ++index) {
    const int column = static_cast<int>(index) % kColumns;
    const int row = static_cast<int>(index) / kColumns;
    // The 1.5 centres four columns and has to change along with kColumns. Index 6 gives column 2
    // and row 1, so x is 0.5 * 222 = 111 and y is 95 - 125 = -30.
    const stage::Vector2 position{(static_cast<float>(column) - 1.5F) * kColumnSpacing,
                                  95.0F - static_cast<float>(row) * kRowSpacing};
    const std::string code(DialogLangue::kCodes[index]);
    // Made before the button at the same position, so the button covers its middle and a frame 13
    // wide remains.
    stage::Image& highlight =
        Plain(window, "Highlight_" + code, Art::kGold, {{kButtonSize.x + 26.0F, kButtonSize.y + 26.0F}, position});
    dialog.highLights[index] = &highlight.GetObject();
    stage::Button& button = PillButton(window, "Button_" + code, "", kLanguageBlue, {kButtonSize, position});
    // The name goes on as literal text, since each language is shown in its own words and not in
    // the current language.
    stage::Text& name =
        PillLabel(button.GetObject(), std::string(stage::Localization::NativeName(code)), kButtonSize);
    name.SetFontSize(30);
    name.SetWrap(true);
    dialog.languageButtons[index] = &button;
  }
  dialog.buttonClose = &CloseButton(window, kWindowSize);
}

}  // namespace Content::Dialogs
