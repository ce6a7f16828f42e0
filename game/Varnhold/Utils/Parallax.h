// A background layer that follows the camera's x by a factor, for depth in menus and battles.
#pragma once

#include "stage/core/Component.h"
#include "stage/core/Handle.h"

namespace Varnhold::Utils {

class Parallax final : public stage::ComponentOf<Parallax> {
 public:
  stage::Handle<stage::Object> cam;
  float parallexEffect = 0.0F;
  float startpos = 0.0F;

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace Varnhold::Utils
