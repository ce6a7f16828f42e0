// Calls held until a backend answers its start: a true answer runs them in order and every later
// one at once, a false answer drops them all from then on.
#pragma once

#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace Omberlyn::Internal {

template <typename Item>
class GatedQueue final {
 public:
  using Runner = std::function<void(Item&)>;

  GatedQueue(std::size_t capacity, Runner run) : capacity_(capacity), run_(std::move(run)) {}

  // False when the queue was full and its oldest item was dropped to make room.
  bool Submit(Item item) {
    if (answer_ == true) {
      run_(item);
      return true;
    }
    if (answer_ == false) return true;
    const bool full = pending_.size() == capacity_;
    if (full) pending_.pop_front();
    pending_.push_back(std::move(item));
    return !full;
  }

  // The first answer counts. The queue runs to its end before any later item, even past an item
  // that throws: the first such error is rethrown once every item has run.
  void Answer(bool answer) {
    if (answer_.has_value()) return;
    answer_ = answer;
    if (!answer) pending_.clear();
    std::exception_ptr failure;
    while (!pending_.empty()) {
      Item item = std::move(pending_.front());
      pending_.pop_front();
      try {
        run_(item);
      } catch (...) {
        if (!failure) failure = std::current_exception();
      }
    }
    if (failure) std::rethrow_exception(failure);
  }

  [[nodiscard]] const std::optional<bool>& Answered() const { return answer_; }

 private:
  std::size_t capacity_;
  Runner run_;
  std::deque<Item> pending_;
  std::optional<bool> answer_;
};

}  // namespace Omberlyn::Internal
