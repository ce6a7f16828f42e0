// The painted parts of the battle lessons' overlays: a full-screen overlay (shaded, taking taps,
// or clear), a highlighted copy of a battle-screen button whose tap is a tap on the button, and a
// message plate.
#pragma once

#include <string>

#include "stage/core/Object.h"
#include "stage/core/Vector.h"
#include "stage/ui/Button.h"
#include "stage/ui/Text.h"

namespace Content::Battle {

// A clear overlay lets the player drag the field beneath it.
stage::Object& LessonOverlay(stage::Object& canvas, const char* name, bool shaded);
// A copy of `original`, its size, glowing, with `icon` and the pointing hand on it.
stage::Object& HighlightCopy(stage::Object& overlay, const char* name, stage::Button& original, const std::string& icon);
stage::Object& MessagePlate(stage::Object& overlay, stage::Vector2 position);
// A plate with the translation of `textId`.
stage::Text& LessonMessage(stage::Object& overlay, const std::string& textId, stage::Vector2 position);
// A plate with a text the lesson sets itself.
stage::Text& LessonCount(stage::Object& overlay, stage::Vector2 position);

}  // namespace Content::Battle
