/*
 * Tests texts for blankness; unsigned char keeps isspace's argument in range for bytes above 127.
 */
#include "Omberlyn/Runtime/Manager/TextChecks.h"

#include <algorithm>
#include <cctype>

namespace Omberlyn::Internal {

bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace Omberlyn::Internal
