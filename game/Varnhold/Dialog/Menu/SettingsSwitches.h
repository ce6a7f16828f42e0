// The switches the settings and pause dialogs share: music, sound and booster tips, each with its
// click event, and the way to the language picker.
#pragma once

#include <string>

#include "stage/core/Handle.h"
#include "stage/core/Object.h"
#include "stage/ui/Canvas.h"
#include "stage/ui/Image.h"
#include "stage/ui/Toggle.h"

namespace Varnhold::Dialog {

// "Textures/Dialog/NewMusic1" or "...0" as the switch stands.
void ShowMusicSwitch(const stage::Handle<stage::Image>& image);
void ShowSoundSwitch(const stage::Handle<stage::Image>& image);
// The stored booster-tips setting on the toggle and tick, without a click; the help closed.
void ShowBoosterTips(const stage::Handle<stage::Toggle>& toggle, const stage::Handle<stage::Object>& tick,
                     const stage::Handle<stage::Object>& popup);
// Click, tap, and the opposite setting.
void FlipMusic(const std::string& category, const stage::Handle<stage::Image>& image);
// Click and the opposite setting; the tap only when sound has just come on.
void FlipSound(const std::string& category, const stage::Handle<stage::Image>& image);
// Click in `category`, the tick, and the stored setting.
void SetBoosterTips(const std::string& category, bool on, const stage::Handle<stage::Object>& tick);
// Click, tap, and the language picker on `canvas` (nothing shown without one).
void OpenLanguagePicker(const std::string& category, stage::Canvas* canvas);

}  // namespace Varnhold::Dialog
