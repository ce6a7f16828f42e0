// The in-game toast of the notification stand-in: each notification that fires while the game
// runs shows its title and body at the top of the screen for a few seconds of real time. A few
// stack at once; the rest wait their turn. Toasts never take input.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "stage/base/Event.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"

namespace stage::sdk {
class NotificationScheduler;
}  // namespace stage::sdk

namespace stage::sdkview {

class NotificationToast final : public ComponentOf<NotificationToast> {
 public:
  static constexpr double kShowSeconds = 4.0;
  static constexpr std::size_t kMaxShown = 3;

  NotificationToast() = default;
  NotificationToast(const NotificationToast&) = delete;
  NotificationToast& operator=(const NotificationToast&) = delete;

  // On its own overlay canvas, showing what the scheduler fires.
  static NotificationToast& Create(sdk::NotificationScheduler& scheduler);

  void Show(std::string title, std::string body);
  // Titles on screen, top first.
  [[nodiscard]] std::vector<std::string> ShownTitles() const;
  [[nodiscard]] std::size_t QueuedCount() const { return queued_.size(); }

 protected:
  void OnUpdate() override;

 private:
  struct Message {
    std::string title;
    std::string body;
  };
  struct Shown {
    std::string title;
    Handle<Object> object;
    double untilSeconds = 0.0;
  };

  void Promote();
  void Stack();

  std::deque<Message> queued_;
  std::vector<Shown> shown_;
  ScopedConnection fired_;
};

}  // namespace stage::sdkview
