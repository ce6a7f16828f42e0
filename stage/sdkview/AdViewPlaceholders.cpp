/*
 * Keeps one placeholder rectangle per visible, loaded ad view, keyed by format and ad unit id.
 * Each late update reads the network's views afresh, converts their places and sizes to canvas
 * units, and builds or reuses a placeholder through PlaceholderFor. Placeholders whose view was
 * not seen in that pass are then destroyed, so placeholders_ mirrors the network without listening
 * for show or hide events.
 */
#include "stage/sdkview/AdViewPlaceholders.h"

#include <set>

#include "stage/core/Object.h"
#include "stage/sdk/AdNetworkSdk.h"
#include "stage/sdkview/OverlayWidgets.h"
#include "stage/ui/Image.h"
#include "stage/ui/RectTransform.h"
#include "stage/ui/Text.h"

namespace stage::sdkview {
namespace {

constexpr Color kFrame{0.55F, 0.6F, 0.7F, 1.0F};
constexpr Color kFace{0.9F, 0.92F, 0.96F, 1.0F};
constexpr Color kInk{0.2F, 0.24F, 0.32F, 1.0F};
constexpr float kBorderUnits = 2.0F;

}  // namespace

AdViewPlaceholders& AdViewPlaceholders::Create() {
  Canvas& canvas = OverlayWidgets::MakeCanvas("AdViewPlaceholders", OverlayWidgets::kBannerSortOrder);
  return canvas.GetObject().AddComponent<AdViewPlaceholders>();
}

void AdViewPlaceholders::OnLateUpdate() {
  const auto network = sdk::AdNetworkSdk::Current();
  const Canvas* canvas = GetObject().GetComponent<Canvas>();
  const sdk::AdNetworkSettings& settings = network->Settings();
  // Guards the divisions below against a zero screen size. Placeholders already drawn stay as they
  // are on such a frame.
  if (canvas == nullptr || settings.screenWidth <= 0.0F || settings.screenHeight <= 0.0F) return;
  // Network pixels to design units of this canvas.
  const float unitsX = canvas->ScreenWidthPx() / settings.screenWidth / canvas->ScaleFactor();
  // With a canvas 1200 px high, a network screen of 2400 and a scale factor of 0.5, this gives
  // 1200 / 2400 / 0.5 = 1 unit per network pixel.
  const float unitsY = canvas->ScreenHeightPx() / settings.screenHeight / canvas->ScaleFactor();

  std::set<Key> shown;
  for (const sdk::AdNetworkView& view : network->Views()) {
    if (!view.visible || !view.loaded) continue;
    const Key key{view.format, view.adUnitId};
    const auto [widthUnits, heightUnits] = network->ViewLayout(view.format, view.adUnitId);
    RectTransform& rect = PlaceholderFor(key);
    // The placeholder hangs from the top left corner, where canvas y goes negative downwards, so
    // the network's y changes sign.
    rect.SetAnchoredPosition({view.x * unitsX, -view.y * unitsY});
    rect.SetSizeDelta(
        {widthUnits * network->ScreenDensity() * unitsX, heightUnits * network->ScreenDensity() * unitsY});
    shown.insert(key);
  }
  for (auto it = placeholders_.begin(); it != placeholders_.end();) {
    if (shown.contains(it->first)) {
      ++it;
      continue;
    }
    if (RectTransform* rect = it->second.Get()) rect->GetObject().Destroy();
    it = placeholders_.erase(it);
  }
}

RectTransform& AdViewPlaceholders::PlaceholderFor(const Key& key) {
  // For a new key, operator[] adds an empty handle, which Get() turns into null. A handle whose
  // object has died takes the same path and is rebuilt.
  if (RectTransform* existing = placeholders_[key].Get()) return *existing;
  const bool banner = key.first == sdk::AdNetworkFormat::Banner;
  RectTransform& rect = OverlayWidgets::Place(GetObject(), banner ? "TestBanner" : "TestRect", {{0.0F, 1.0F}, {}, {}});
  // Taps on a vendor's view go to the view, never to the game below it.
  OverlayWidgets::Panel(rect, kFrame, true);
  RectTransform& face = OverlayWidgets::Stretched(rect.GetObject(), "Face");
  // Insetting the face on each side leaves the frame panel behind it showing as a border.
  face.SetOffsetMin({kBorderUnits, kBorderUnits});
  face.SetOffsetMax({-kBorderUnits, -kBorderUnits});
  OverlayWidgets::Panel(face, kFace);
  OverlayWidgets::Label(face.GetObject(), banner ? "Test banner ad" : "Test rectangle ad", banner ? 14 : 20, kInk);
  placeholders_[key] = &rect;
  return rect;
}

}  // namespace stage::sdkview
