// ASCII case folding for names that come from data (JSON members, enum names).
#pragma once

#include <string>
#include <string_view>

namespace stage {

[[nodiscard]] bool EqualsIgnoreCase(std::string_view left, std::string_view right);
[[nodiscard]] std::string ToLowerAscii(std::string_view text);

}  // namespace stage
