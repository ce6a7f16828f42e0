// The UI demo scene, built in code like every scene: a HUD canvas inside the safe area (a play
// button, a sound toggle, localised labels in three scripts, a sprite, a radial fill, a scroll
// view and an input field) and, below it in creation but above it in sort order, a dialog canvas
// with a panel, a close button and a full-screen outside area. Sized in design units for a
// 600-unit-high canvas.
#pragma once

#include <array>

#include "stage/ui/Button.h"
#include "stage/ui/Canvas.h"
#include "stage/ui/Image.h"
#include "stage/ui/InputField.h"
#include "stage/ui/ScrollRect.h"
#include "stage/ui/Text.h"
#include "stage/ui/Toggle.h"

namespace stage {

class Localization;
class Renderer;

struct UiDemoScene {
  static constexpr const char* kStarSprite = "Textures/Demo/Star";
  static constexpr Color kBackground{0.08F, 0.12F, 0.24F, 1.0F};

  Canvas* hud = nullptr;
  Canvas* dialogs = nullptr;
  Button* play = nullptr;
  Toggle* sound = nullptr;
  // Translations of "loading" in en, ru and ja.
  std::array<Text*, 3> labels{};
  Image* star = nullptr;
  Image* radial = nullptr;
  ScrollRect* scroll = nullptr;
  InputField* name = nullptr;
  Object* dialog = nullptr;
  Button* close = nullptr;
  Button* outside = nullptr;

  // Builds the scene in the active scene; the star sprite is generated into the renderer's cache.
  static UiDemoScene Build(Renderer& renderer, Localization& localization);
};

}  // namespace stage
