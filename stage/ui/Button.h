// A pressable button: a tap (down and up on it) raises onClick while it is interactable. onClick
// is an event, so code adds several listeners; a copied button keeps those bound with Bind (the
// handlers its builder set), not the subscriptions of other code.
#pragma once

#include "stage/base/Event.h"
#include "stage/ui/Selectable.h"

namespace stage {

class Button final : public ComponentOf<Button, Selectable>, public IPointerClickHandler {
 public:
  Event<> onClick;

  void OnPointerClick(const PointerEventData& pointer) override;
};

}  // namespace stage
