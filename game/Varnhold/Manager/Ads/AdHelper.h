// Reloads an ad after each failed load, waiting twice as long every time (2 s, 4 s ... up to
// 64 s); a successful load starts the wait again from 1 s.
#pragma once

#include <cstdint>
#include <functional>

#include "stage/base/Liveness.h"

namespace Varnhold::Manager {

class AdHelper final {
 public:
  static constexpr std::int64_t kFirstPauseMs = 1000;
  static constexpr std::int64_t kMaxPauseMs = 64000;

  // Any action may be empty.
  AdHelper(std::function<void()> loader, std::function<void()> displayer, std::function<void()> hider);

  [[nodiscard]] bool IsLoaded() const { return _isLoaded; }
  [[nodiscard]] std::int64_t PauseMs() const { return _pauseMs; }

  void Load();
  void Show() const;
  void Hide() const;
  void LoadSuccess();
  // The reload is dropped if this helper is gone by then.
  void LoadFailed();

 private:
  std::function<void()> _loader;
  std::function<void()> _displayer;
  std::function<void()> _hider;
  bool _isLoaded = false;
  std::int64_t _pauseMs = kFirstPauseMs;
  stage::LifeAnchor life_;
};

}  // namespace Varnhold::Manager
