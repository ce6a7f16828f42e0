/*
 * Forwards to BlockDialog::Block; the action returns a task, so the overload that keeps its
 * overlay until that task ends is chosen.
 */
#include "Omberlyn/Overlays/BlockDialogInputBlocker.h"

#include <utility>

#include "Omberlyn/Overlays/BlockDialog.h"

namespace Omberlyn::Internal {

stage::Task<void> BlockDialogInputBlocker::Block(std::function<stage::Task<void>()> action) {
  return BlockDialog::Block(std::move(action));
}

}  // namespace Omberlyn::Internal
