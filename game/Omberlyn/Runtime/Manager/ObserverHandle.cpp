/*
 * Runs the undo actions; clearing afterwards keeps a later Dispose from repeating them.
 */
#include "Omberlyn/Runtime/Manager/ObserverHandle.h"

namespace Omberlyn {

void ObserverHandle::Dispose() {
  for (const auto& rollback : rollbacks_) rollback();
  rollbacks_.clear();
}

}  // namespace Omberlyn
