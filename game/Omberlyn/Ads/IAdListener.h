// Where a network adapter reports the revenue of each shown ad.
#pragma once

#include <string>

#include "Omberlyn/Runtime/Manager/AdFormat.h"
#include "Omberlyn/Runtime/Manager/AdNetwork.h"

namespace Omberlyn::Internal {

class IAdListener {
 public:
  virtual ~IAdListener() = default;
  virtual void OnAdPaid(AdNetwork mediationNetwork, const std::string& monetizationNetwork, double revenue,
                        const std::string& currencyCode, AdFormat format, const std::string& adUnit) = 0;
};

}  // namespace Omberlyn::Internal
