/*
 * Records the layer's starting x once, then on each update sets x afresh to that start plus the
 * camera's x times the factor, leaving y and z alone.
 */
#include "Varnhold/Utils/Parallax.h"

#include "stage/core/Object.h"
#include "stage/core/Transform.h"

namespace Varnhold::Utils {

void Parallax::OnStart() { startpos = GetTransform().Position().x; }

void Parallax::OnUpdate() {
  if (!cam) return;
  stage::Transform& transform = GetTransform();
  stage::Vector3 position = transform.Position();
  position.x = cam->GetTransform().Position().x * parallexEffect + startpos;
  transform.SetPosition(position);
}

}  // namespace Varnhold::Utils
