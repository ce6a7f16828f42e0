/*
 * Edits a UTF-8 string at a byte caret and mirrors it into the text, placeholder and caret
 * components. Focus is requested through the event system, which calls back FocusChanged; that
 * starts or stops SDL text input. Edits to the text end in Changed, which refreshes the display
 * before raising onValueChanged, while composition text is only displayed until it is committed.
 */
#include "stage/ui/InputField.h"

#include <SDL2/SDL_keyboard.h>

#include <algorithm>
#include <cmath>

#include "stage/core/Time.h"
#include "stage/ui/RectTransform.h"
#include "stage/ui/UiSystem.h"
#include "stage/ui/Utf8.h"

namespace stage {
namespace {

constexpr float kCaretWidthUnits = 2.0F;

void SetFocusOf(InputField* field) {
  if (UiSystem* system = UiSystem::Current()) system->Events().SetFocus(field);
}

}  // namespace

void InputField::SetText(std::string text) {
  // The limit counts characters while resize takes bytes, so PrefixBytes converts and no character
  // is cut in half.
  if (characterLimit_ > 0) text.resize(utf8::PrefixBytes(text, static_cast<std::size_t>(characterLimit_)));
  // Setting equal text raises no event and leaves the caret where it is.
  if (text == text_) return;
  text_ = std::move(text);
  caret_ = text_.size();
  Changed();
}

void InputField::OnPointerClick(const PointerEventData& /*pointer*/) {
  if (IsInteractable()) SetFocusOf(this);
}

void InputField::OnLateUpdate() {
  Selectable::OnLateUpdate();
  Refresh();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  // Goes through the event system so that its focus is cleared too; the resulting
  // FocusChanged(false) raises onEndEdit.
  if (focused_) SetFocusOf(nullptr);
}

void InputField::FocusChanged(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  composition_.clear();
  if (focused) {
    caret_ = text_.size();
    focusedAtSeconds_ = Time::UnscaledTimeSinceStart();
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
    onEndEdit.Raise(text_);
  }
  Refresh();
}

void InputField::HandleKeyboard(const InputEvent& event) {
  if (event.type == InputEventType::TextInput) {
    // Committed text replaces the pending composition, which would otherwise be shown beside it.
    composition_.clear();
    Insert(event.text);
    return;
  }
  if (event.type == InputEventType::TextEditing) {
    composition_ = event.text;
    Refresh();
    return;
  }
  if (event.type != InputEventType::KeyDown) return;
  switch (event.key) {
    case SDLK_BACKSPACE: EraseBefore(); break;
    case SDLK_DELETE: EraseAfter(); break;
    case SDLK_LEFT: caret_ = utf8::Previous(text_, caret_); break;
    case SDLK_RIGHT: caret_ = utf8::Next(text_, caret_); break;
    case SDLK_HOME: caret_ = 0; break;
    case SDLK_END: caret_ = text_.size(); break;
    case SDLK_RETURN:
    // Returns at once because losing the focus already refreshes the field.
    case SDLK_KP_ENTER: SetFocusOf(nullptr); return;
    default: return;
  }
  // Restarting the blink keeps the caret visible right after it moves.
  focusedAtSeconds_ = Time::UnscaledTimeSinceStart();
  Refresh();
}

void InputField::Insert(const std::string& typed) {
  std::string piece = typed;
  if (characterLimit_ > 0) {
    const std::size_t have = utf8::CountCharacters(text_);
    const auto limit = static_cast<std::size_t>(characterLimit_);
    // With a limit of 5 and 3 characters present, typing 4 keeps the first 2; a full field keeps
    // none.
    piece.resize(have >= limit ? 0 : utf8::PrefixBytes(piece, limit - have));
  }
  if (piece.empty()) return;
  text_.insert(caret_, piece);
  caret_ += piece.size();
  Changed();
}

void InputField::EraseBefore() {
  if (caret_ == 0) return;
  // Steps back a whole character, which may be several bytes, so the text stays valid UTF-8.
  const std::size_t from = utf8::Previous(text_, caret_);
  text_.erase(from, caret_ - from);
  caret_ = from;
  Changed();
}

void InputField::EraseAfter() {
  if (caret_ >= text_.size()) return;
  text_.erase(caret_, utf8::Next(text_, caret_) - caret_);
  Changed();
}

void InputField::Changed() {
  focusedAtSeconds_ = Time::UnscaledTimeSinceStart();
  Refresh();
  onValueChanged.Raise(text_);
}

void InputField::Refresh() {
  // caret_ must not pass the end, or substr below would throw.
  caret_ = std::min(caret_, text_.size());
  const std::string shown = text_.substr(0, caret_) + composition_ + text_.substr(caret_);
  Text* text = textComponent_.Get();
  if (text != nullptr) text->SetText(shown);
  if (Graphic* placeholder = placeholder_.Get()) placeholder->SetEnabled(shown.empty());
  Image* caret = caretImage_.Get();
  if (caret == nullptr) return;
  const double sinceSeconds = Time::UnscaledTimeSinceStart() - focusedAtSeconds_;
  // Even intervals since the last edit or focus show the caret and odd ones hide it, so it starts
  // visible.
  const bool blinkOn = static_cast<long long>(std::floor(sinceSeconds / kCaretBlinkSeconds)) % 2 == 0;
  caret->SetEnabled(focused_ && blinkOn);
  RectTransform* caretRect = caret->Rect();
  if (caretRect == nullptr || text == nullptr) return;
  caretRect->SetAnchors({0.0F, 0.0F}, {0.0F, 1.0F});
  caretRect->SetPivot({0.0F, 0.5F});
  caretRect->SetSizeDelta({kCaretWidthUnits, 0.0F});
  // The measured prefix includes the composition, which puts the caret after the text being
  // composed.
  caretRect->SetAnchoredPosition({text->WidthOf(shown.substr(0, caret_ + composition_.size())), 0.0F});
}

}  // namespace stage
