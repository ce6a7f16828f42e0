// An overlay of the battle lessons that holds highlighted copies of battle-screen buttons. Each
// copy stands over its counterpart: it takes the counterpart's world position when the overlay is
// enabled and again on ApplySafeArea (the scene calls it after the safe area has changed).
#pragma once

#include <utility>
#include <vector>

#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/core/Object.h"

namespace Varnhold::UI {

class TutorialOverlay : public stage::Component {
 public:
  void ApplySafeArea() const {
    for (const auto& [copy, original] : Copies()) {
      if (copy && original) copy->GetTransform().SetPosition(original->GetTransform().Position());
    }
  }

 protected:
  using Copy = std::pair<stage::Handle<stage::Object>, stage::Handle<stage::Object>>;
  // Each copy with its counterpart.
  [[nodiscard]] virtual std::vector<Copy> Copies() const = 0;
  void OnEnable() override { ApplySafeArea(); }
};

// Shows or hides a lesson's overlay; a missing one is left alone.
inline void ShowOverlay(const stage::Handle<stage::Object>& overlay, bool shown) {
  if (overlay) overlay->SetActive(shown);
}
template <typename Widget>
void ShowOverlay(const stage::Handle<Widget>& widget, bool shown) {
  if (widget) widget->GetObject().SetActive(shown);
}

}  // namespace Varnhold::UI
