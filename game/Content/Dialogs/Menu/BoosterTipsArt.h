// The booster-tips controls the settings and pause dialogs share: the tick box with its help
// button, and the help pop-up over the window.
#pragma once

#include "stage/core/Object.h"
#include "stage/core/Vector.h"
#include "stage/render/RenderTypes.h"
#include "stage/ui/Button.h"
#include "stage/ui/Toggle.h"

namespace Content::Dialogs {

// The help and language buttons' blue.
inline constexpr stage::Color kHelpBlue{0.40F, 0.62F, 0.86F, 1.0F};

struct BoosterTipsRow {
  stage::Toggle* toggle = nullptr;
  stage::Object* tick = nullptr;
  stage::Button* help = nullptr;
};

struct BoosterTipsHelp {
  stage::Object* popup = nullptr;
  stage::Button* close = nullptr;
};

// The tick box centred at `box` and the round "?" help button at `help`, in window units.
BoosterTipsRow MakeBoosterTipsRow(stage::Object& window, stage::Vector2 box, stage::Vector2 help);
// The help text on a parchment card with its OK button, over the window's centre.
BoosterTipsHelp MakeBoosterTipsHelp(stage::Object& window);

}  // namespace Content::Dialogs
