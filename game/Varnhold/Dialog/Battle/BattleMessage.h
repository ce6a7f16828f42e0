// The message box the battle's result dialogs show (no video, cancelled video, too few gems or
// coins) and the sound they play, both tolerant of a missing template or audio service.
#pragma once

#include <functional>
#include <string>

#include "Varnhold/Manager/Audio/Audio.h"

namespace stage {
class Canvas;
}

namespace Varnhold::Dialog {

// Shows the translated `textId` on `canvas` and runs `didHide` once it has hidden. Without a
// canvas or a template nothing shows and `didHide` runs at once, so the caller's flow goes on.
void ShowBattleMessage(stage::Canvas* canvas, const std::string& textId, std::function<void()> didHide);
// Plays a one-shot sound when the audio service is registered.
void PlayBattleSound(Manager::Audio audio);

}  // namespace Varnhold::Dialog
