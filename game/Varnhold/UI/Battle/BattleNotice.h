// The battle's short messages (no video, a cancelled video, too few gems) in the one-button
// message box; the battle goes on in `after`, once the box has gone.
#pragma once

#include <functional>

#include "stage/ui/Canvas.h"

namespace Varnhold::UI {

// Without a box or a canvas `after` runs at once, so a paused battle is never left waiting.
void ShowBattleNotice(stage::Canvas* canvas, const char* key, std::function<void()> after);

}  // namespace Varnhold::UI
