// Small checks on texts from outside.
#pragma once

#include <string_view>

namespace Omberlyn::Internal {

// Empty or white space only.
[[nodiscard]] bool IsBlank(std::string_view text);

}  // namespace Omberlyn::Internal
