// The command channel's framing check: one JSON object per line, {"cmd": text, "data": text}.
#pragma once

#include <cstddef>
#include <string_view>

#include "stage/base/Result.h"

namespace stage::sdk {

inline constexpr std::size_t kMaxCommandLineBytes = 64 * 1024;

// Ok for a line (without its newline) of at most kMaxCommandLineBytes holding a JSON object with a
// text "cmd" and, when present, a text "data"; otherwise the reason, for the log.
[[nodiscard]] Status CheckCommandLine(std::string_view line);

}  // namespace stage::sdk
