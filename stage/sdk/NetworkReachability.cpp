/*
 * Answers reachability from one process-wide flag, online until SimulateOffline(true) is called.
 */
#include "stage/sdk/NetworkReachability.h"

namespace stage {

namespace {
bool simulatedOffline = false;
}  // namespace

bool NetworkReachability::IsReachable() { return !simulatedOffline; }

void NetworkReachability::SimulateOffline(bool offline) { simulatedOffline = offline; }

}  // namespace stage
