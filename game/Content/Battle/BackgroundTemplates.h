// The battlefield's four parallax layers for each background index, drawn as vector shapes:
// "Prefabs/Background/Layer1/near{0}" (the ground the armies stand on) back to
// "Prefabs/Background/Layer4/farfaraway{0}" (the sky), {0} = 1..kBackgroundCount.
#pragma once

#include <string>

namespace Content {

inline constexpr int kBackgroundCount = 6;
// The ground line of the near layer, in the layer's local space; units walk on it.
inline constexpr float kBackgroundGroundY = 0.0F;
// Every layer covers this stretch of x, wider than the longest battlefield plus a screen either side.
inline constexpr float kBackgroundLeftX = -40.0F;
inline constexpr float kBackgroundRightX = 90.0F;

// The template path of one layer (1 near .. 4 farfaraway) of one background index.
[[nodiscard]] std::string BackgroundLayerPath(int layer, int index);

// Registers every layer of every index with stage::Templates; calling it again replaces them.
void RegisterBackgroundTemplates();

}  // namespace Content
