// A single-line text entry: a tap focuses it (and starts SDL text input), typed UTF-8 text and
// the IME's composition go in at the caret, Backspace and Delete remove whole characters, the
// arrows, Home and End move the caret, Return ends the edit. The text shows in its text
// component, the placeholder while it is empty; a caret image blinks after the caret's character.
#pragma once

#include <cstddef>
#include <string>

#include "stage/base/Event.h"
#include "stage/core/Handle.h"
#include "stage/render/InputQueue.h"
#include "stage/ui/Image.h"
#include "stage/ui/Selectable.h"
#include "stage/ui/Text.h"

namespace stage {

class InputField final : public ComponentOf<InputField, Selectable>, public IPointerClickHandler {
 public:
  static constexpr double kCaretBlinkSeconds = 0.5;

  Event<const std::string&> onValueChanged;
  // When the field loses focus (Return, a tap elsewhere, or focus moved by code).
  Event<const std::string&> onEndEdit;

  [[nodiscard]] const std::string& GetText() const { return text_; }
  // Cut to the character limit; the caret goes to the end.
  void SetText(std::string text);
  // Characters (code points); 0 is no limit.
  [[nodiscard]] int CharacterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit) { characterLimit_ = limit > 0 ? limit : 0; }
  [[nodiscard]] std::size_t CaretByte() const { return caret_; }
  [[nodiscard]] bool IsFocused() const { return focused_; }
  // The text being composed by an input method, not yet part of the text.
  [[nodiscard]] const std::string& Composition() const { return composition_; }

  [[nodiscard]] Text* TextComponent() const { return textComponent_.Get(); }
  void SetTextComponent(Text* text) { textComponent_ = text; }
  [[nodiscard]] Graphic* Placeholder() const { return placeholder_.Get(); }
  void SetPlaceholder(Graphic* placeholder) { placeholder_ = placeholder; }
  // A thin image inside the text's rectangle; placed and shown by the field.
  [[nodiscard]] Image* Caret() const { return caretImage_.Get(); }
  void SetCaret(Image* caret) { caretImage_ = caret; }

  void OnPointerClick(const PointerEventData& pointer) override;

 protected:
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  friend class EventSystem;
  // Called by the event system as focus arrives or leaves.
  void FocusChanged(bool focused);
  void HandleKeyboard(const InputEvent& event);
  void Insert(const std::string& typed);
  void EraseBefore();
  void EraseAfter();
  void Changed();
  void Refresh();

  std::string text_;
  std::string composition_;
  std::size_t caret_ = 0;
  int characterLimit_ = 0;
  bool focused_ = false;
  double focusedAtSeconds_ = 0.0;
  Handle<Text> textComponent_;
  Handle<Graphic> placeholder_;
  Handle<Image> caretImage_;
};

}  // namespace stage
