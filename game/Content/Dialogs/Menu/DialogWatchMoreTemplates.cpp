// The two watch-more prompts: a coin or gem badge on the header, the offer, the amount the next
// video gives, the accept button with a play mark, and the close button.
#include <string>

#include "Content/Dialogs/DialogKit.h"
#include "Content/Dialogs/Menu/MenuDialogTemplates.h"
#include "Varnhold/Dialog/Menu/DialogWatchMore.h"
#include "Varnhold/Dialog/Menu/DialogWatchMoreCoins.h"

namespace Content::Dialogs {
namespace {

constexpr stage::Vector2 kWindowSize{640.0F, 420.0F};
constexpr stage::Color kCoinGold{0.98F, 0.76F, 0.18F, 1.0F};
constexpr stage::Color kGemViolet{0.62F, 0.36F, 0.92F, 1.0F};

template <typename T>
void BuildPrompt(stage::Object& root, const stage::Color& badge, const char* badgeGlyph) {
  auto& dialog = root.AddComponent<T>();
  stage::Object& window = OpenDialogWindow(root, dialog, 0.6F, kWindowSize);
  Art::Panel(window, "Badge", badge, {{96.0F, 96.0F}, {0.0F, kWindowSize.y * 0.5F}}, 4.0F);
  Art::Label(window, "BadgeMark", badgeGlyph, 60, stage::Color::White, {{96.0F, 96.0F}, {0.0F, kWindowSize.y * 0.5F}});
  dialog.description = &Paragraph(window, "Description", 34, {{560.0F, 110.0F}, {0.0F, 70.0F}});
  dialog.amountText = &Art::Label(window, "Amount", "", 56, Art::kInk, {{400.0F, 70.0F}, {0.0F, -30.0F}});
  dialog.buttonOK = &PillButton(window, "ButtonOk", "", kButtonGreen, {{260.0F, 84.0F}, {0.0F, -130.0F}});
  PillLabel(dialog.buttonOK->GetObject(), "\u25B6", {260.0F, 84.0F}).SetColor(stage::Color::White);
  dialog.buttonClose = &CloseButton(window, kWindowSize);
}

}  // namespace

void BuildDialogWatchMore(stage::Object& root) {
  BuildPrompt<Varnhold::Dialog::DialogWatchMore>(root, kGemViolet, "\u25C6");
}

void BuildDialogWatchMoreCoins(stage::Object& root) {
  BuildPrompt<Varnhold::Dialog::DialogWatchMoreCoins>(root, kCoinGold, "\u25CF");
}

}  // namespace Content::Dialogs
