// The battle screen's reads of remote members: a member the text lacks (or a text that cannot be
// read) is 0, as the game's configuration records read, so a switch is on only when its member is
// present and 1.
#pragma once

#include <cstdint>

namespace Varnhold::UI {

[[nodiscard]] std::int32_t BattleConfigInt(const char* config, const char* key);
// The member `key` of "function_config" is 1.
[[nodiscard]] bool FunctionSwitchOn(const char* key);

}  // namespace Varnhold::UI
