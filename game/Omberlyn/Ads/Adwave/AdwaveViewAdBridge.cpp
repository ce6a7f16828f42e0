/*
 * Drives one network view, addressed in each call by format and ad unit id. Initialize stores the
 * callback, subscribes to the load events and then creates the view; each load updates the size
 * and reaches the callback, and Dispose ends the subscriptions before it destroys the view.
 * Showing, hiding and moving are passed on without checking created_, so Initialize belongs before
 * them.
 */
#include "Omberlyn/Ads/Adwave/AdwaveViewAdBridge.h"

#include <stdexcept>

namespace Omberlyn::Internal {

using stage::sdk::AdNetworkAdInfo;
using stage::sdk::AdNetworkError;
using stage::sdk::AdViewPosition;

namespace {
constexpr float kBannerWidthUnits = 320.0F;
}  // namespace

AdwaveViewAdBridge::AdwaveViewAdBridge(std::shared_ptr<stage::sdk::AdNetworkSdk> sdk,
                                       stage::sdk::AdNetworkFormat format, std::string id,
                                       std::optional<bool> adaptive)
    : sdk_(std::move(sdk)), format_(format), id_(std::move(id)), isAdaptive_(adaptive) {}

// A view left behind would go on refreshing for nobody.
AdwaveViewAdBridge::~AdwaveViewAdBridge() { Dispose(); }

void AdwaveViewAdBridge::Initialize(LoadCallback loadCallback) {
  loadCallback_ = std::move(loadCallback);
  auto& events = sdk_->Events(format_);
  const stage::Liveness alive = life_.Watch();
  subscriptions_.emplace_back(events.loaded.Connect([this](const std::string&, const AdNetworkAdInfo&) { OnLoaded(); }, alive));
  // A failed load leaves isLoaded_ and size_ alone, so a failed refresh does not undo an earlier
  // success.
  subscriptions_.emplace_back(events.loadFailed.Connect(
      [this](const std::string&, const AdNetworkError& error) {
        if (loadCallback_) loadCallback_(false, error.message);
      },
      alive));
  sdk_->ViewCreate(format_, id_, AdViewPosition::BottomCentre);
  created_ = true;
  // Three cases: empty sends no parameter, true asks for an adaptive banner, and false turns that
  // off and fixes the width at 320 units.
  if (isAdaptive_) {
    sdk_->ViewSetParam(format_, id_, "adaptive_banner", *isAdaptive_ ? "true" : "false");
    if (!*isAdaptive_) sdk_->ViewSetWidth(format_, id_, kBannerWidthUnits);
  }
}

// State is updated before the callback runs, so the callback can already read IsLoaded and Size.
// The layout is scaled by the screen density: 320 by 50 at density 2 becomes 640 by 100.
void AdwaveViewAdBridge::OnLoaded() {
  isLoaded_ = true;
  const auto [width, height] = sdk_->ViewLayout(format_, id_);
  const float density = sdk_->ScreenDensity();
  size_ = stage::Vector2{width * density, height * density};
  if (loadCallback_) loadCallback_(true, "");
}

void AdwaveViewAdBridge::SetVisible(bool visible) {
  if (visible) {
    sdk_->ViewShow(format_, id_);
  } else {
    sdk_->ViewHide(format_, id_);
  }
}

void AdwaveViewAdBridge::SetPosition(AdPosition position) {
  switch (position) {
    case AdPosition::Top: sdk_->ViewMove(format_, id_, AdViewPosition::TopCentre); return;
    case AdPosition::Bottom: sdk_->ViewMove(format_, id_, AdViewPosition::BottomCentre); return;
  }
  throw std::out_of_range("position");
}

void AdwaveViewAdBridge::SetPosition(stage::Vector2 position) { sdk_->ViewMove(format_, id_, position.x, position.y); }

// May be called repeatedly: created_ lets the view be destroyed once, even when the destructor
// follows an explicit Dispose, and skips it if Initialize never ran.
void AdwaveViewAdBridge::Dispose() {
  subscriptions_.clear();
  if (!created_) return;
  created_ = false;
  sdk_->ViewDestroy(format_, id_);
}

}  // namespace Omberlyn::Internal
