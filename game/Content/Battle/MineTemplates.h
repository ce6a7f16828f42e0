// A gold mine: a rock with its pile of gold, which shrinks as the miners take it, and the trigger
// the miners touch. One template per half of the battlefield.
#pragma once

namespace Content {

inline constexpr const char* kMineTemplate = "Prefabs/Entities/Mine";
inline constexpr const char* kAllyMineTemplate = "Prefabs/Entities/MineAlly";

// Registers both mine templates; calling it again replaces them.
void RegisterMineTemplates();

}  // namespace Content
