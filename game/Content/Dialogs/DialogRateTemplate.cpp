// The rating dialog: a close button on the corner, the question, five stars and the rate button;
// and, hidden until the player picks fewer than five stars, the feedback field and send button.
#include <string>

#include "Content/Dialogs/DialogKit.h"
#include "Content/Dialogs/DialogTemplates.h"
#include "Varnhold/Dialog/DialogRate.h"
#include "Varnhold/UI/Common/LocalizeText.h"
#include "stage/ui/InputField.h"

namespace Content::Dialogs {
namespace {

constexpr stage::Vector2 kWindowSize{720.0F, 460.0F};
constexpr float kStarSize = 100.0F;
constexpr float kStarSpacing = 112.0F;
constexpr const char* kStarGlyph = "\u2605";
constexpr stage::Color kStarEmpty{0.78F, 0.72F, 0.62F, 1.0F};

// A star button; returns its filled star, shown over the empty one while the star is chosen.
stage::Image& Star(stage::Object& row, int index) {
  // Index 2 is the middle star, at x 0; with 112 between centres the five lie at -224, -112, 0,
  // 112 and 224. The 2.0 assumes five stars, as does the 5.0 in the row's width.
  const float x = (static_cast<float>(index) - 2.0F) * kStarSpacing;
  stage::Image& hit =
      Plain(row, "Star" + std::to_string(index + 1), stage::Color::Clear, {{kStarSize, kStarSize}, {x, 0.0F}});
  // The clear image is there to be tapped, so the raycasts that Plain switched off must come back
  // on.
  hit.SetRaycastTarget(true);
  hit.GetObject().AddComponent<stage::Button>();
  const Place glyph{{kStarSize, kStarSize}, {0.0F, 0.0F}};
  Art::Label(hit.GetObject(), "Shadow", kStarGlyph, 92, Art::kInk.WithAlpha(0.35F), {glyph.size, {3.0F, -4.0F}});
  Art::Label(hit.GetObject(), "Empty", kStarGlyph, 92, kStarEmpty, glyph);
  // A clear holder for the gold glyph: hiding this one object hides the glyph with it, and the
  // empty star beneath shows again.
  stage::Image& filled = Plain(hit.GetObject(), "Filled", stage::Color::Clear, glyph);
  Art::Label(filled.GetObject(), "Glyph", kStarGlyph, 92, Art::kGold, glyph);
  return filled;
}

stage::InputField& Feedback(stage::Object& window) {
  stage::RectTransform& box = Art::Panel(window, "Input", stage::Color::White, {{600.0F, 84.0F}, {0.0F, 20.0F}}, 3.0F);
  stage::Object& field = box.GetObject();
  auto& input = field.AddComponent<stage::InputField>();
  input.SetCharacterLimit(500);
  stage::Text& text = Art::Label(field, "Text", "", 30, Art::kInk, {{570.0F, 70.0F}, {0.0F, 0.0F}});
  text.SetAlignment(stage::TextAnchor::MiddleLeft);
  stage::Text& placeholder = Art::Label(field, "Placeholder", "", 30, kMuted, {{570.0F, 70.0F}, {0.0F, 0.0F}});
  placeholder.SetAlignment(stage::TextAnchor::MiddleLeft);
  placeholder.GetObject().AddComponent<Varnhold::UI::LocalizeText>("your_suggestions");
  // A child of the text rather than of the field, so its position counts from the text box.
  stage::Image& caret = Plain(text.GetObject(), "Caret", Art::kInk, {{3.0F, 36.0F}, {0.0F, 0.0F}});
  input.SetTextComponent(&text);
  input.SetPlaceholder(&placeholder);
  input.SetCaret(&caret);
  return input;
}

}  // namespace

void BuildDialogRate(stage::Object& root) {
  auto& dialog = root.AddComponent<Varnhold::Dialog::DialogRate>();
  stage::Object& window = OpenDialogWindow(root, dialog, 0.6F, kWindowSize);

  dialog.title = &Paragraph(window, "Title", 40, {{620.0F, 100.0F}, {0.0F, 150.0F}});
  stage::RectTransform& stars = stage::RectTransform::Create("Stars", window);
  stars.SetSizeDelta({5.0F * kStarSpacing, kStarSize});
  stars.SetAnchoredPosition({0.0F, 20.0F});
  // The row is handed over as one object, so a single switch covers all the stars.
  dialog.startButtons = &stars.GetObject();
  for (int index = 0; index < static_cast<int>(Varnhold::Dialog::DialogRate::kStarCount); ++index) {
    // The index counts from 0 at the left while the object names count from 1: index 0 holds the
    // filled image of Star1.
    dialog.activeStars[static_cast<std::size_t>(index)] = &Star(stars.GetObject(), index);
  }
  dialog.rateButton = &PillButton(window, "ButtonRate", "rate", kButtonGreen, {{260.0F, 84.0F}, {0.0F, -140.0F}});
  // The field takes the stars' place at y 20, and the send button below has the very rectangle of
  // the rate button, so the two pairs must not be visible together.
  dialog.input = &Feedback(window);
  dialog.sendButton = &PillButton(window, "ButtonSend", "send", kButtonGreen, {{260.0F, 84.0F}, {0.0F, -140.0F}});
  dialog.buttonClose = &CloseButton(window, kWindowSize);
}

}  // namespace Content::Dialogs
