// The in-app update service of a store. A desktop build has no store to update from, so the
// stand-in never reports an update by itself; tests and debug tools raise its events by hand.
#pragma once

#include <cstdint>

#include "stage/base/Event.h"

namespace Varnhold::Manager {

class IInAppUpdate {
 public:
  virtual ~IInAppUpdate() = default;

  // A newer version can be downloaded; its version number.
  stage::Event<std::int32_t> UpdateAvailable;
  // The download has finished and can be installed.
  stage::Event<> UpdateDownloaded;

  virtual void StartUpdate() = 0;
  virtual void CompleteUpdate() = 0;
};

class InAppUpdate final : public IInAppUpdate {
 public:
  // The one update service of the app.
  [[nodiscard]] static InAppUpdate& Current();

  void StartUpdate() override { ++startRequests_; }
  void CompleteUpdate() override { ++completeRequests_; }
  [[nodiscard]] int StartRequests() const { return startRequests_; }
  [[nodiscard]] int CompleteRequests() const { return completeRequests_; }

  // Debug hooks: behave as a store would.
  void RaiseAvailable(std::int32_t version) { UpdateAvailable.Raise(version); }
  void RaiseDownloaded() { UpdateDownloaded.Raise(); }

 private:
  int startRequests_ = 0;
  int completeRequests_ = 0;
};

}  // namespace Varnhold::Manager
