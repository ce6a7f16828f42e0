// The pieces every small dialog template is made of: the full-screen root with its fade group, a
// dimmed backdrop that takes the taps meant for the screen below, the framed window, the pill
// buttons and the spinner.
#pragma once

#include <string>

#include "Content/LaunchArt.h"
#include "stage/core/Object.h"
#include "stage/render/RenderTypes.h"
#include "stage/ui/Button.h"
#include "stage/ui/CanvasGroup.h"
#include "stage/ui/Image.h"
#include "stage/ui/RectTransform.h"
#include "stage/ui/Text.h"

namespace Varnhold::Dialog {
class DialogBase;
}  // namespace Varnhold::Dialog

namespace Content::Dialogs {

using Art::Place;

inline constexpr stage::Color kButtonGreen{0.36F, 0.74F, 0.30F, 1.0F};
inline constexpr stage::Color kButtonRed{0.86F, 0.27F, 0.22F, 1.0F};
inline constexpr stage::Color kMuted{0.55F, 0.50F, 0.44F, 1.0F};
// The offers paid with gems and those paid by watching a video.
inline constexpr stage::Color kGemBlue{0.30F, 0.62F, 0.95F, 1.0F};
inline constexpr stage::Color kVideoGold{0.98F, 0.74F, 0.20F, 1.0F};

// Spreads the root over its canvas and gives it the group the dialog fades.
stage::CanvasGroup& DialogRoot(stage::Object& root);
// Black at `alpha` over the whole screen; it catches every tap outside the window.
void Backdrop(stage::Object& root, float alpha);
// A parchment window with a shadow, an ink frame and a gold header band, centred, that shrinks
// to fit small screens. Its children are placed from its centre.
stage::Object& Window(stage::Object& root, stage::Vector2 size);
// The opening of a dialog template: `root` made the root whose group `dialog` fades, the backdrop
// black at `backdropAlpha`, and the window `size` large, which it returns.
stage::Object& OpenDialogWindow(stage::Object& root, Varnhold::Dialog::DialogBase& dialog, float backdropAlpha,
                                stage::Vector2 size);
// An empty box placed in its parent, to hold widgets that show and hide together.
stage::Object& Group(stage::Object& parent, std::string name, const Place& place);
// A solid image that lets taps through to what lies below it (clear for a bare switch).
stage::Image& Plain(stage::Object& parent, std::string name, const stage::Color& color, const Place& place);
// Makes `object`, whose rectangle is `size`, a framed, glossy button of `color`.
stage::Button& MakePill(stage::Object& object, const stage::Color& color, stage::Vector2 size);
// The label of a pill button `size` large, filling it.
stage::Text& PillLabel(stage::Object& button, std::string text, stage::Vector2 size);
// A pill button whose label is the translation of `textId`; no label when it is empty.
stage::Button& PillButton(stage::Object& parent, std::string name, std::string textId, const stage::Color& color,
                          const Place& place);
// A text that wraps inside its box, for messages.
stage::Text& Paragraph(stage::Object& parent, std::string name, int fontSize, const Place& place);
// A title text on a ribbon over the header band of a window `windowSize` large: the translation
// of `textId`, or set by the caller when it is empty.
stage::Text& Title(stage::Object& window, stage::Vector2 windowSize, std::string textId = "");
// The red close button on the top-right corner of a window `windowSize` large.
stage::Button& CloseButton(stage::Object& window, stage::Vector2 windowSize);
// A ring of dots fading towards its tail, to be turned by the dialog.
stage::RectTransform& Spinner(stage::Object& parent, const Place& place);

}  // namespace Content::Dialogs
