// Vendor keys never reach a log line or a record in the clear.
#pragma once

#include <string>
#include <string_view>

namespace stage::sdk {

// "****" followed by the last four characters when the key is long enough to keep them hidden
// in practice (more than 8 characters), else "****"; an empty key stays "".
[[nodiscard]] std::string MaskKey(std::string_view key);

}  // namespace stage::sdk
