/*
 * Caches the rect and its width at start, then moves x by speed per update; past -length it jumps
 * to +length. Without a rect or while time stands still, nothing moves.
 */
#include "Varnhold/UI/Battle/Cloud.h"

#include "Omberlyn/Audio/Approximately.h"
#include "stage/core/Object.h"
#include "stage/core/Time.h"

namespace Varnhold::UI {

void Cloud::OnStart() {
  trans = GetObject().GetComponent<stage::RectTransform>();
  if (trans) length = trans->Rect().width;
}

void Cloud::OnUpdate() {
  if (!trans || Omberlyn::Approximately(static_cast<float>(stage::Time::TimeScale()), 0.0F)) return;
  stage::Vector2 position = trans->AnchoredPosition();
  position.x -= speed;
  if (position.x < -length) position.x = length;
  trans->SetAnchoredPosition(position);
}

}  // namespace Varnhold::UI
