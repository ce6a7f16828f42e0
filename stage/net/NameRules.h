// Player and room names as the server accepts them and the game checks them before asking:
// trimmed, non-empty, bounded, printable.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace stage::net {

inline constexpr std::size_t kMaxPlayerNameCharacters = 20;
inline constexpr std::size_t kMaxRoomNameCharacters = 40;

// The trimmed name, or none when it is empty, too long, not UTF-8 or holds control characters.
[[nodiscard]] std::optional<std::string> CleanName(std::string_view name, std::size_t maxCharacters);

}  // namespace stage::net
