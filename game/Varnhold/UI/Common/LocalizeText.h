// Writes the translation of a key into the text widget of its object (or, without one, into its
// world text) when the object is created.
#pragma once

#include <string>

#include "stage/core/Component.h"

namespace Varnhold::UI {

class LocalizeText final : public stage::ComponentOf<LocalizeText> {
 public:
  LocalizeText() = default;
  explicit LocalizeText(std::string textId) : text_id(std::move(textId)) {}

  std::string text_id;

 protected:
  void OnCreate() override;
};

}  // namespace Varnhold::UI
