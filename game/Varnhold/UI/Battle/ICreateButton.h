// What the level view drives on a unit's create button: its price, the count of the kind on the
// field, and the progress ring and cancel button its training object runs.
#pragma once

#include "Engine/Components/Creating.h"
#include "stage/base/Liveness.h"

namespace Varnhold::UI {

class ICreateButton {
 public:
  virtual ~ICreateButton() = default;

  // The button's own life (its component's): the view lets go of a button that is gone.
  [[nodiscard]] virtual stage::Liveness ButtonLife() const = 0;
  virtual void SetCost(int cost) = 0;
  virtual void UpdateCurrentEntityOnScene(int count) = 0;
  // Handed to the kind's training object; null when the button shows no progress.
  [[nodiscard]] virtual const Engine::Components::Creating::CreateButtonView* View() const = 0;

 protected:
  ICreateButton() = default;
  ICreateButton(const ICreateButton&) = default;
  ICreateButton& operator=(const ICreateButton&) = default;
};

}  // namespace Varnhold::UI
