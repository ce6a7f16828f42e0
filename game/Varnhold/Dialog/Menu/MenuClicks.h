// What a menu dialog's button does before its own effect: the "track_click" event and the tap.
#pragma once

#include <string>

namespace Varnhold::Dialog {

// The tap sound (Tap), when the audio service is up.
void PlayTap();
// "track_click" with the category and the fixed English button name.
void TrackClick(const std::string& category, const std::string& buttonName);

}  // namespace Varnhold::Dialog
