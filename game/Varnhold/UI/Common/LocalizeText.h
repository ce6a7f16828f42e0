// Writes the translation of a key into the text widget of its object (or, without one, into its
// world text) when the object is created, and again whenever the language changes, so every text
// on screen follows a switch of language at once.
#pragma once

#include <string>
#include <utility>

#include "stage/core/Component.h"

namespace Varnhold::UI {

class LocalizeText final : public stage::ComponentOf<LocalizeText> {
 public:
  LocalizeText() = default;
  explicit LocalizeText(std::string textId) : text_id(std::move(textId)) {}

  std::string text_id;

 protected:
  void OnCreate() override;

 private:
  void Apply();
};

}  // namespace Varnhold::UI
