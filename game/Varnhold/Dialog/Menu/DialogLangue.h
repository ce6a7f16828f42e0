// The language picker: twelve buttons, the current language highlighted. A choice switches the
// translations at once, saves the code under "langue" and tells the screens that listen.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "Varnhold/Dialog/Common/Dialog.h"
#include "stage/base/Event.h"
#include "stage/core/Handle.h"
#include "stage/core/Object.h"
#include "stage/ui/Button.h"
#include "stage/ui/Text.h"

namespace Varnhold::Dialog {

class DialogLangue final : public stage::ComponentOf<DialogLangue, Dialog<DialogLangue>> {
 public:
  static constexpr std::size_t kLanguageCount = 12;
  // The language codes by button index.
  static constexpr std::array<std::string_view, kLanguageCount> kCodes{"en", "fr", "ru", "zh", "de", "it",
                                                                       "tr", "ja", "id", "vi", "ko", "pt"};

  // Set in the template: the title, and per button index the button and its highlight. The
  // buttons are wired to their codes when the dialog is made.
  stage::Handle<stage::Text> langue;
  std::array<stage::Handle<stage::Button>, kLanguageCount> languageButtons;
  std::array<stage::Handle<stage::Object>, kLanguageCount> highLights;
  stage::Handle<stage::Button> buttonClose;

  // Raised after every change, shared by all pickers.
  static inline stage::Event<> EventLangueChanged;

  [[nodiscard]] std::string Category() const override { return "display_language"; }

  void Init(std::function<void()> onChanged);
  void HighlightButton();
  void OnLangueButtonClicked(const std::string& code);
  // The button index of a code; a code outside the table (a damaged save) reads as "en".
  [[nodiscard]] static std::size_t GetButtonIndex(std::string_view code);
  // The saved language, "en" when none.
  [[nodiscard]] static std::string SavedLangue();

 protected:
  [[nodiscard]] std::string Screen() const override { return "display_language"; }
  void OnCreate() override;

 private:
  void Retitle();

  std::function<void()> OnChangeLangueCallback;
};

}  // namespace Varnhold::Dialog
