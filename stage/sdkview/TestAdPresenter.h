// The on-screen side of the local ad network's interactive mode: every presented ad becomes a
// TestAdView, reported displayed once a frame with it has been drawn.
#pragma once

#include <vector>

#include "stage/base/Event.h"
#include "stage/core/Handle.h"
#include "stage/sdk/AdNetworkSdk.h"
#include "stage/sdkview/TestAdView.h"

namespace stage {
class RenderSystem;
}  // namespace stage

namespace stage::sdkview {

class TestAdPresenter final : public sdk::IAdPresenter {
 public:
  explicit TestAdPresenter(RenderSystem& renderSystem);
  // Closes the ads still showing, so no show waits for a view that is gone.
  ~TestAdPresenter() override;
  TestAdPresenter(const TestAdPresenter&) = delete;
  TestAdPresenter& operator=(const TestAdPresenter&) = delete;

  void Present(sdk::AdPresentation presentation) override;
  // The newest ad still showing, or null.
  [[nodiscard]] TestAdView* Topmost() const;

 private:
  void Prune();

  std::vector<Handle<TestAdView>> views_;
  ScopedConnection drawn_;
};

}  // namespace stage::sdkview
