// The main menu's online button, with the plate that locks it below the configured level, its
// controller and the online settings that apply the gate when the menu starts.
#pragma once

#include "stage/core/Object.h"

namespace Content::Pvp {

// `updatePanel` is the menu's update offer, shown instead of the lobby when an update is due.
void BuildOnlineButton(stage::Object& screen, stage::Object& updatePanel);

}  // namespace Content::Pvp
