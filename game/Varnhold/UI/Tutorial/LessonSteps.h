// A step the battle lessons share: an overlay shown until the event it points at is raised.
#pragma once

#include "stage/base/Event.h"
#include "stage/base/Liveness.h"
#include "stage/core/Handle.h"
#include "stage/core/Object.h"
#include "stage/task/Routine.h"

namespace Varnhold::UI {

// Shows `overlay`, waits (a frame at a time) until `event` is raised and hides it again. `raised`
// belongs to the lesson, which runs the routine and whose `life` ends the subscription.
[[nodiscard]] stage::Routine ShowOverlayUntil(stage::Event<>& event, stage::Handle<stage::Object> overlay,
                                              bool& raised, stage::Liveness life);

}  // namespace Varnhold::UI
