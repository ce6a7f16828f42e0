// The base of the marker placed in each scene: when the scene goes, the analytics screens it
// pushed go with it.
#pragma once

#include "stage/core/Component.h"

namespace Varnhold::Scene {

class SceneMarker : public stage::Component {
 protected:
  SceneMarker() = default;
  SceneMarker(const SceneMarker&) = default;

  void OnDestroy() override;
};

}  // namespace Varnhold::Scene
