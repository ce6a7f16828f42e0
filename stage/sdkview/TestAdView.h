// One full-screen test ad of the local ad network on its own overlay canvas: the format's name, a
// countdown in real time, a progress bar and a close button. It blocks the input of every canvas
// below the overlay layer while it shows.
#pragma once

#include <optional>

#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/sdk/AdNetworkSdk.h"

namespace stage {
class RectTransform;
class Text;
}  // namespace stage

namespace stage::sdkview {

class TestAdView final : public ComponentOf<TestAdView> {
 public:
  TestAdView() = default;
  // A copy would answer the network a second time.
  TestAdView(const TestAdView&) = delete;
  TestAdView& operator=(const TestAdView&) = delete;

  // Builds the ad; the view answers the presentation's callbacks from then on.
  static TestAdView& Create(sdk::AdPresentation presentation);

  // A frame showing the ad has been drawn: the first one reports it displayed and starts the
  // countdown.
  void OnDrawn();
  // The close button or Esc: the ad goes and the network hears that it closed (early or not).
  void Close();

  [[nodiscard]] bool Displayed() const { return displayedAtSeconds_.has_value(); }
  [[nodiscard]] bool CountdownEnded() const { return countdownEnded_; }
  // Whole seconds left, as the countdown shows them.
  [[nodiscard]] int SecondsLeft() const;

 protected:
  void OnUpdate() override;
  // Destroyed by anyone (a scene teardown, the engine): the network still hears that it closed.
  void OnDestroy() override;

 private:
  void Build();
  // The countdown and progress bar, and widths that fit a narrow window.
  void Refresh();
  [[nodiscard]] double ElapsedSeconds() const;
  void Finish();

  sdk::AdPresentation presentation_;
  std::optional<double> displayedAtSeconds_;
  bool countdownEnded_ = false;
  bool finished_ = false;
  Handle<Text> countdown_;
  Handle<RectTransform> card_;
  Handle<RectTransform> track_;
  Handle<RectTransform> progress_;
};

}  // namespace stage::sdkview
