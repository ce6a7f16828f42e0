// A live engine with the offscreen renderer and the UI, fresh ad-network and notification
// stand-ins, and the stand-in views installed over them, on a virtual clock.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "stage/sdk/AdNetworkSdk.h"
#include "stage/sdk/NotificationStandIn.h"
#include "stage/sdkview/StandInViews.h"
#include "stage/sdkview/TestAdPresenter.h"
#include "stage/task/TaskScheduler.h"
#include "stage/ui/UiFixture.h"

namespace stage::sdkview::test {

class StandInViewsTest : public stage::testing::UiTest {
 protected:
  static constexpr const char* kUnit = "unit-1";
  static constexpr double kStepSeconds = 0.1;

  StandInViewsTest() { Install({}, {}); }
  ~StandInViewsTest() override {
    views_.reset();
    Frame();
    sdk::NotificationStandIn::Uninstall();
    sdk::AdNetworkSdk::Uninstall();
    TaskScheduler::Main().Reset();
  }
  StandInViewsTest(const StandInViewsTest&) = delete;
  StandInViewsTest& operator=(const StandInViewsTest&) = delete;

  // Fresh stand-ins (loads take 100 ms) with the views on top of them.
  void Install(sdk::AdNetworkSettings network, sdk::NotificationSettings notifications) {
    views_.reset();
    network.loadDelayMinMs = network.loadDelayMaxMs = 100;
    network.seed = 7;
    sdk::AdNetworkSdk::Install(std::move(network), {});
    sdk::NotificationStandIn::Install(std::move(notifications));
    views_ = std::make_unique<StandInViews>(*ui_);
  }

  [[nodiscard]] static sdk::AdNetworkSdk& Network() { return *sdk::AdNetworkSdk::Current(); }

  // Loads an ad of the format, then shows it: the test ad is presented at once.
  void Show(sdk::AdNetworkFormat format) {
    Watch(format);
    Network().Load(format, kUnit);
    FramesFor(0.2);
    ASSERT_TRUE(Network().IsReady(format, kUnit));
    seen_.clear();
    Network().Show(format, kUnit);
  }

  // Names of the network's display events of the format, in the order raised.
  void Watch(sdk::AdNetworkFormat format) {
    auto& events = Network().Events(format);
    const auto note = [this](const char* name) {
      return [this, name](const std::string&, const sdk::AdNetworkAdInfo&) { seen_.emplace_back(name); };
    };
    connections_.emplace_back(events.displayed.Connect(note("displayed")));
    connections_.emplace_back(events.revenuePaid.Connect(note("revenue")));
    connections_.emplace_back(events.reward.Connect(note("reward")));
    connections_.emplace_back(events.hidden.Connect(note("hidden")));
  }

  // Frames of 100 ms: the views count real time, not frames.
  void FramesFor(double seconds) { Frames(static_cast<int>(seconds / kStepSeconds + 0.5), kStepSeconds); }

  [[nodiscard]] TestAdView* Ad() const { return views_->Presenter()->Topmost(); }

  // The screen centre of the first rectangle of that name under `root`.
  [[nodiscard]] static std::optional<Vector2> CentreOf(const Object& root, const std::string& name) {
    for (const RectTransform* rect : root.GetComponentsInChildren<RectTransform>()) {
      if (rect->GetObject().Name() != name) continue;
      const RectF area = rect->ScreenRect();
      return Vector2{area.x + area.w / 2.0F, area.y + area.h / 2.0F};
    }
    return std::nullopt;
  }

  std::unique_ptr<StandInViews> views_;
  std::vector<std::string> seen_;
  std::vector<ScopedConnection> connections_;
};

}  // namespace stage::sdkview::test
