// The controller of a screen that is still to come: like any screen the loading overlay brought
// in, it uncovers itself once it has started.
#pragma once

#include "stage/core/Component.h"

namespace Content {

class PlaceholderScreen final : public stage::ComponentOf<PlaceholderScreen> {
 protected:
  void OnStart() override;
};

}  // namespace Content
