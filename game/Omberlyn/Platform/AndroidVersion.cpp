#include "Omberlyn/Platform/AndroidVersion.h"

#include "stage/sdk/NotificationStandIn.h"

namespace Omberlyn::Internal {

int AndroidVersion::SDKInt() { return stage::sdk::NotificationStandIn::Settings().androidSdkLevel; }

}  // namespace Omberlyn::Internal
