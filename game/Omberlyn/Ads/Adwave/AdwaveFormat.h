// The library's ad formats as the mediation network names them (the same numbering).
#pragma once

#include "Omberlyn/Runtime/Manager/AdFormat.h"
#include "stage/sdk/AdNetworkTypes.h"

namespace Omberlyn::Internal {

[[nodiscard]] constexpr stage::sdk::AdNetworkFormat ToNetworkFormat(AdFormat format) {
  return static_cast<stage::sdk::AdNetworkFormat>(static_cast<int>(format));
}

}  // namespace Omberlyn::Internal
