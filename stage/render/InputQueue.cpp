/*
 * Hands over the pending events by moving them out, then leaves the queue empty.
 */
#include "stage/render/InputQueue.h"

#include <iterator>

namespace stage {

std::vector<InputEvent> InputQueue::Drain() {
  std::vector<InputEvent> events(std::make_move_iterator(pending_.begin()), std::make_move_iterator(pending_.end()));
  pending_.clear();
  return events;
}

}  // namespace stage
