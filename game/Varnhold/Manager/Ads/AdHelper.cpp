/*
 * Forwards load, show and hide to the given actions and keeps the retry pause, which LoadFailed
 * doubles and LoadSuccess resets.
 */
#include "Varnhold/Manager/Ads/AdHelper.h"

#include <algorithm>
#include <utility>

#include "Omberlyn/Ads/AdTimer.h"

namespace Varnhold::Manager {
namespace {

void Run(const std::function<void()>& action) {
  if (action) action();
}

}  // namespace

AdHelper::AdHelper(std::function<void()> loader, std::function<void()> displayer, std::function<void()> hider)
    : _loader(std::move(loader)), _displayer(std::move(displayer)), _hider(std::move(hider)) {}

void AdHelper::Load() {
  _isLoaded = false;
  Run(_loader);
}

void AdHelper::Show() const { Run(_displayer); }

void AdHelper::Hide() const { Run(_hider); }

void AdHelper::LoadSuccess() {
  _isLoaded = true;
  _pauseMs = kFirstPauseMs;
}

void AdHelper::LoadFailed() {
  _isLoaded = false;
  // Doubled before use: the first failure in a row waits 2000 ms, the sixth 64000 ms, and later
  // ones stay there.
  _pauseMs = std::min(_pauseMs * 2, kMaxPauseMs);
  Omberlyn::Internal::RunAfter(_pauseMs, life_.Watch(), [this] { Run(_loader); });
}

}  // namespace Varnhold::Manager
