// The skins button of an upgrade row, with a red dot for a newly reached skin.
#pragma once

#include <functional>

#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/core/Object.h"

namespace Varnhold::UI {

class ButtonSkin final : public stage::ComponentOf<ButtonSkin> {
 public:
  stage::Handle<stage::Object> redDot;

  void SetOnClick(std::function<void()> action) { clickCallback_ = std::move(action); }
  void ShowRedDot(bool value) {
    if (redDot) redDot->SetActive(value);
  }
  void OnClicked() {
    if (clickCallback_) clickCallback_();
  }

 private:
  std::function<void()> clickCallback_;
};

}  // namespace Varnhold::UI
