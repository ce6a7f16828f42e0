/*
 * Applies a language choice and keeps the picker's own look in step with it. A button's position
 * in kCodes ties it to its code and its highlight. The highlight is read back from the save and
 * not from the click, so a choice must be saved before HighlightButton runs.
 */
#include "Varnhold/Dialog/Menu/DialogLangue.h"

#include <algorithm>
#include <utility>

#include "Varnhold/Manager/Storage/SaveKeys.h"
#include "stage/base/Log.h"
#include "stage/locale/Localization.h"

namespace Varnhold::Dialog {

using Manager::SaveKeys;

void DialogLangue::OnCreate() {
  Dialog::OnCreate();
  for (std::size_t index = 0; index < kLanguageCount; ++index) {
    if (!languageButtons[index]) continue;
    // Copied into a string that the handler owns, as the handler outlives this loop.
    const std::string code(kCodes[index]);
    languageButtons[index]->onClick.Connect([this, code] { OnLangueButtonClicked(code); }, Life());
  }
  if (buttonClose) buttonClose->onClick.Connect([this] { OnButtonCloseClicked(); }, Life());
}

void DialogLangue::Init(std::function<void()> onChanged) {
  Retitle();
  HighlightButton();
  OnChangeLangueCallback = std::move(onChanged);
}

void DialogLangue::Retitle() {
  if (langue) langue->SetText(stage::Localization::Main().Translate("langue"));
}

std::string DialogLangue::SavedLangue() {
  return SaveKeys::Direct(SaveKeys::kLangue).GetString(SaveKeys::kLangue, stage::Localization::kDefaultLocale);
}

// The result is a valid index into highLights for any input: "de" gives 4, an unknown code 0.
std::size_t DialogLangue::GetButtonIndex(std::string_view code) {
  const auto found = std::find(kCodes.begin(), kCodes.end(), code);
  if (found != kCodes.end()) return static_cast<std::size_t>(found - kCodes.begin());
  stage::Log::Warning("Unknown saved language \"" + std::string(code) + "\"; highlighting English");
  return 0;
}

void DialogLangue::HighlightButton() {
  for (const auto& highlight : highLights) {
    if (highlight) highlight->SetActive(false);
  }
  const auto& current = highLights[GetButtonIndex(SavedLangue())];
  if (current) current->SetActive(true);
}

void DialogLangue::OnLangueButtonClicked(const std::string& code) {
  stage::Localization::Main().SetLocale(code);
  // A failed save is only logged. The new translations stay in use and the listeners are still
  // told.
  if (const stage::Status saved = SaveKeys::Direct(SaveKeys::kLangue).SetString(SaveKeys::kLangue, code); !saved) {
    stage::Log::Error("Could not save the language: " + saved.Error());
  }
  Retitle();
  HighlightButton();
  // Listeners come last, so they already find the new locale set when they redraw their texts.
  if (OnChangeLangueCallback) OnChangeLangueCallback();
  if (!EventLangueChanged.Empty()) EventLangueChanged.Raise();
}

}  // namespace Varnhold::Dialog
