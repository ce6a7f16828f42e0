// Observers addressed by integer ids counted from 0 and never reused.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Omberlyn {

template <typename T>
class IObserverManager {
 public:
  virtual ~IObserverManager() = default;
  virtual int AddObserver(T observer) = 0;
  virtual bool RemoveObserver(int id) = 0;
  virtual void DispatchEvent(const std::function<void(T&)>& dispatcher) = 0;
};

template <typename T>
class ObserverManager : public IObserverManager<T> {
 public:
  int AddObserver(T observer) override {
    const int id = counter_++;
    observers_.emplace(id, std::make_shared<T>(std::move(observer)));
    return id;
  }

  bool RemoveObserver(int id) override { return observers_.erase(id) > 0; }

  // Walks a snapshot in ascending id order, so an observer may add or remove observers (itself
  // included) while it is called; one removed during the walk is not called afterwards.
  void DispatchEvent(const std::function<void(T&)>& dispatcher) override {
    const std::vector<std::pair<int, std::shared_ptr<T>>> snapshot(observers_.begin(), observers_.end());
    for (const auto& [id, observer] : snapshot) {
      if (observers_.contains(id)) dispatcher(*observer);
    }
  }

  [[nodiscard]] std::size_t ObserverCount() const { return observers_.size(); }

 private:
  std::map<int, std::shared_ptr<T>> observers_;
  int counter_ = 0;
};

}  // namespace Omberlyn
