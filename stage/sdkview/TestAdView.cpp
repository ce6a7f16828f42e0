/*
 * Shows one full-screen test ad and reports its progress through the callbacks in presentation_.
 * Create stores the presentation and builds the widgets, OnDrawn starts the clock after the first
 * drawn frame, and OnUpdate ends the countdown when the duration has passed. Close and OnDestroy
 * both go through Finish, so the closed callback runs once however the ad goes away. Refresh
 * derives the text, widths and progress bar from that state.
 */
#include "stage/sdkview/TestAdView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "stage/base/Clock.h"
#include "stage/core/Object.h"
#include "stage/sdkview/OverlayWidgets.h"
#include "stage/ui/Button.h"
#include "stage/ui/Image.h"
#include "stage/ui/InputBlocker.h"
#include "stage/ui/RectTransform.h"
#include "stage/ui/Text.h"

namespace stage::sdkview {
namespace {

constexpr Color kBackdrop{0.06F, 0.08F, 0.15F, 1.0F};
constexpr Color kCard{0.15F, 0.21F, 0.38F, 1.0F};
constexpr Color kArt{0.98F, 0.62F, 0.12F, 1.0F};
constexpr Color kBadge{1.0F, 0.84F, 0.0F, 1.0F};
constexpr Color kClose{0.86F, 0.2F, 0.24F, 1.0F};
constexpr Color kTrack{0.25F, 0.28F, 0.36F, 1.0F};
constexpr Color kProgress{0.3F, 0.85F, 0.45F, 1.0F};
constexpr Color kMuted{0.78F, 0.82F, 0.9F, 1.0F};
constexpr float kMargin = 16.0F;
constexpr Vector2 kCardSize{460.0F, 250.0F};
constexpr float kProgressWidth = 460.0F;

// A width that leaves the margins free on a narrow screen.
float Fit(float width, const Canvas& canvas) { return std::min(width, canvas.Rect().Size().x - 2.0F * kMargin); }

// A full-width band of the card between two heights above its bottom, inside its side margins.
RectTransform& Band(RectTransform& card, const std::string& name, float bottomUnits, float topUnits) {
  RectTransform& band = OverlayWidgets::Stretched(card.GetObject(), name);
  band.SetOffsetMin({kMargin, bottomUnits});
  // Offsets from a stretched parent's top are negative, so a height above the bottom has the card
  // height taken off. The title's band from 42 to 82 gets a top offset of 82 - 250 = -168 and is
  // 40 units high.
  band.SetOffsetMax({-kMargin, topUnits - kCardSize.y});
  return band;
}

std::string FormatName(sdk::AdNetworkFormat format) {
  switch (format) {
    case sdk::AdNetworkFormat::Banner: return "Banner";
    case sdk::AdNetworkFormat::Rect: return "Rectangle";
    case sdk::AdNetworkFormat::AppOpen: return "App Open";
    case sdk::AdNetworkFormat::Interstitial: return "Interstitial";
    case sdk::AdNetworkFormat::RewardedInterstitial: return "Rewarded Interstitial";
    case sdk::AdNetworkFormat::Rewarded: return "Rewarded";
  }
  // Reached only by a value outside the named formats. Without a default case in the switch,
  // compilers can warn when a new format is not handled.
  return "Ad";
}

}  // namespace

TestAdView& TestAdView::Create(sdk::AdPresentation presentation) {
  Canvas& canvas = OverlayWidgets::MakeCanvas("TestAd", OverlayWidgets::kTestAdSortOrder);
  canvas.GetObject().AddComponent<InputBlocker>();
  TestAdView& view = canvas.GetObject().AddComponent<TestAdView>();
  // Must be set before Build, which reads the format for the title and the duration for the
  // countdown.
  view.presentation_ = std::move(presentation);
  view.Build();
  return view;
}

void TestAdView::Build() {
  Object& root = GetObject();
  OverlayWidgets::Panel(OverlayWidgets::Stretched(root, "Backdrop"), kBackdrop, true);

  RectTransform& badge = OverlayWidgets::Place(root, "Badge", {{0.0F, 1.0F}, {kMargin, -kMargin}, {96.0F, 32.0F}});
  OverlayWidgets::Panel(badge, kBadge);
  OverlayWidgets::Label(badge.GetObject(), "TEST AD", 16, kBackdrop);

  RectTransform& card = OverlayWidgets::Place(root, "Card", {{0.5F, 0.5F}, {0.0F, 30.0F}, kCardSize});
  OverlayWidgets::Panel(card, kCard);
  card_ = &card;
  RectTransform& art = OverlayWidgets::Place(card.GetObject(), "Art", {{0.5F, 1.0F}, {0.0F, -24.0F}, {96.0F, 96.0F}});
  OverlayWidgets::Panel(art, kArt);
  OverlayWidgets::Label(Band(card, "Title", 42.0F, 82.0F).GetObject(),
                        "TEST AD \xE2\x80\x93 " + FormatName(presentation_.format), 26, Color::White);
  OverlayWidgets::Label(Band(card, "Note", 4.0F, 40.0F).GetObject(), "Shown by the local test ad network", 16, kMuted);

  RectTransform& status =
      OverlayWidgets::Place(root, "Countdown", {{0.5F, 0.0F}, {0.0F, 64.0F}, {kProgressWidth, 36.0F}});
  // Left empty here because Refresh writes the text, at the end of Build and on later updates.
  countdown_ = &OverlayWidgets::Label(status.GetObject(), "", 22, Color::White);
  RectTransform& track = OverlayWidgets::Place(root, "Track", {{0.5F, 0.0F}, {0.0F, 40.0F}, {kProgressWidth, 10.0F}});
  OverlayWidgets::Panel(track, kTrack);
  track_ = &track;
  // Anchored at the track's left edge with no width, so the bar grows to the right as Refresh
  // widens it.
  RectTransform& progress = OverlayWidgets::Place(track.GetObject(), "Progress", {{0.0F, 0.5F}, {}, {0.0F, 10.0F}});
  OverlayWidgets::Panel(progress, kProgress);
  progress_ = &progress;

  Button& close = OverlayWidgets::TextButton(root, "Close", {{1.0F, 1.0F}, {-kMargin, -kMargin}, {56.0F, 56.0F}},
                                             "\xC3\x97", kClose);
  close.onClick.Connect([this] { Close(); }, Life());
  // Sets the text and fits the widths now, so the first drawn frame doesn't depend on an update
  // having run.
  Refresh();
}

void TestAdView::OnDrawn() {
  // The presenter calls this after each drawn frame, but only the first call counts. An ad closed
  // before it was drawn is never reported as displayed.
  if (Displayed() || finished_) return;
  // The clock starts before the callback runs, so time spent in the callback counts towards the
  // countdown.
  displayedAtSeconds_ = Clocks::Monotonic().NowSeconds();
  if (presentation_.displayed) presentation_.displayed();
}

// The closed callback runs at once, without waiting for the object to be destroyed. OnDestroy
// later calls Finish again, which then does nothing.
void TestAdView::Close() {
  Finish();
  GetObject().Destroy();
}

int TestAdView::SecondsLeft() const {
  // Rounds up, so a started second still counts: 0.8 s into a 5 s ad, 4.2 s remain and 5 is shown.
  // The lower bound of 0 keeps a late frame from giving a negative number.
  return static_cast<int>(std::ceil(std::max(0.0, presentation_.durationSeconds - ElapsedSeconds())));
}

void TestAdView::OnUpdate() {
  // A closed ad lives on until the end of the frame; its reward must not follow its close.
  if (finished_) return;
  if (Displayed() && !countdownEnded_ && ElapsedSeconds() >= presentation_.durationSeconds) {
    // Set before the callback, so the countdown is reported once and the text below switches to
    // its final form in the same update.
    countdownEnded_ = true;
    if (presentation_.countdownEnded) presentation_.countdownEnded();
  }
  Refresh();
}

// Covers an ad whose object is destroyed without Close, so whoever waits for the closed callback
// still hears from it.
void TestAdView::OnDestroy() { Finish(); }

void TestAdView::Refresh() {
  const bool rewarded = sdk::IsRewardedFormat(presentation_.format);
  if (Text* text = countdown_.Get()) {
    // Follows the flag and not the seconds left, so the text promises a granted reward only once
    // OnUpdate has reached the end of the countdown.
    if (countdownEnded_) {
      text->SetText(rewarded ? "Reward granted \xE2\x80\x93 close the ad" : "You can close the ad");
    } else {
      text->SetText((rewarded ? "Reward in " : "Ad ends in ") + std::to_string(SecondsLeft()) + " s");
    }
  }
  const Canvas* canvas = GetObject().GetComponent<Canvas>();
  RectTransform* card = card_.Get();
  RectTransform* track = track_.Get();
  RectTransform* progress = progress_.Get();
  // The parts are held by handle and may already be gone while the ad is being torn down.
  if (canvas == nullptr || card == nullptr || track == nullptr || progress == nullptr) return;
  card->SetSizeDelta({Fit(kCardSize.x, *canvas), kCardSize.y});
  // Fitted again on each refresh, so a resized window is followed. A canvas 375 units wide gives
  // 375 - 32 = 343, and the bar is scaled to that same width.
  const float trackWidth = Fit(kProgressWidth, *canvas);
  track->SetSizeDelta({trackWidth, track->SizeDelta().y});
  const double duration = presentation_.durationSeconds;
  // A duration of zero or less counts as complete, which also avoids dividing by zero. Halfway
  // through a 5 s ad, 2.5 / 5 = 0.5 fills 230 of 460 units.
  const double fraction = countdownEnded_ || duration <= 0.0 ? 1.0 : std::clamp(ElapsedSeconds() / duration, 0.0, 1.0);
  progress->SetSizeDelta({static_cast<float>(fraction) * trackWidth, progress->SizeDelta().y});
}

double TestAdView::ElapsedSeconds() const {
  // Zero until the ad has been drawn, so the countdown stands at its full length while the first
  // frame is pending.
  return displayedAtSeconds_ ? Clocks::Monotonic().NowSeconds() - *displayedAtSeconds_ : 0.0;
}

void TestAdView::Finish() {
  if (finished_) return;
  // Set before the callback, so a callback that closes the ad again returns early above.
  finished_ = true;
  // The callback moves into a local variable, so what it captured can be released as soon as the
  // call is over and not when the view dies.
  if (auto closed = std::move(presentation_.closed)) closed();
}

}  // namespace stage::sdkview
