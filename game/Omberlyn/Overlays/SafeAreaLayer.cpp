/*
 * Converts the device safe area from pixels into anchors of the panel, so the panel covers just
 * that part of the screen. Refresh runs at creation and on every update, but goes on to the
 * calculation only when orientation or size differs from the stored values. It then measures the
 * area, mirrors it if asked, and passes it to ApplySafeArea, which can release either axis to full
 * extent.
 */
#include "Omberlyn/Overlays/SafeAreaLayer.h"

#include <algorithm>
#include <string>

#include "Omberlyn/Runtime/Manager/FastLog.h"
#include "stage/base/Format.h"
#include "stage/core/Object.h"
#include "stage/render/RenderSystem.h"
#include "stage/ui/RectTransform.h"
#include "stage/ui/UiSystem.h"

namespace Omberlyn {

namespace {

// The device safe area measured from the bottom-left corner, as the anchors count. The UI
// system's view wins over the screen's, since it carries device profiles and test overrides.
stage::RectF DeviceSafeAreaFromBottom(const stage::Screen& screen) {
  const stage::UiSystem* ui = stage::UiSystem::Current();
  const stage::RectF topDown = ui != nullptr ? ui->SafeAreaPx() : screen.SafeArea();
  // Flips the vertical origin: with height 2400, a top-down y of 120 and h of 2200, the bottom
  // inset is 2400 - 120 - 2200 = 80.
  return {topDown.x, static_cast<float>(screen.HeightPx()) - topDown.y - topDown.h, topDown.w, topDown.h};
}

}  // namespace

void SafeAreaLayer::OnCreate() {
  panel_ = GetObject().GetComponent<stage::RectTransform>();
  if (!panel_) {
    FastLog::Error("Cannot apply safe area - no RectTransform found on " + GetObject().Name());
    GetObject().Destroy();
    return;
  }
  Refresh();
}

void SafeAreaLayer::Refresh() {
  const stage::RenderSystem* render = stage::RenderSystem::Current();
  // Nothing is recorded on this exit, so the next update tries again once a render system exists.
  if (render == nullptr || !panel_) return;
  const stage::Screen& screen = render->GetScreen();
  const stage::ScreenOrientation orientation = screen.Orientation();
  const int width = screen.WidthPx();
  // orientation_ starts empty, so the first comparison fails and the area is applied at least
  // once.
  const int height = screen.HeightPx();
  // A change of the safe area alone goes unnoticed, as on the devices it was made for.
  if (orientation_ == orientation && screenWidth_ == width && screenHeight_ == height) return;
  orientation_ = orientation;
  screenWidth_ = width;
  screenHeight_ = height;

  stage::RectF area = DeviceSafeAreaFromBottom(screen);
  if (options_.mirrorEnabled) {
    // With width 2000, x 100 and w 1860, the right inset is 40; the larger, 100, is used on both
    // sides and w becomes 1800.
    area.x = std::max(area.x, static_cast<float>(width) - area.w - area.x);
    area.w = static_cast<float>(width) - 2.0F * area.x;
  }
  // Stored before the conform options act on the copy passed below, so LastSafeArea can differ
  // from the rectangle actually used.
  safeArea_ = area;
  ApplySafeArea(area);
}

void SafeAreaLayer::ApplySafeArea(stage::RectF rect) {
  const auto width = static_cast<float>(screenWidth_);
  const auto height = static_cast<float>(screenHeight_);
  if (!options_.conformX) {
    rect.x = 0.0F;
    rect.w = width;
  }
  if (!options_.conformY) {
    rect.y = 0.0F;
    rect.h = height;
  }
  // Keeps the divisions below from running on a zero-sized screen.
  if (screenWidth_ > 0 && screenHeight_ > 0) {
    const stage::Vector2 anchorMin{rect.x / width, rect.y / height};
    const stage::Vector2 anchorMax{(rect.x + rect.w) / width, (rect.y + rect.h) / height};
    // A rectangle that gives a negative anchor is not applied, and the panel keeps its previous
    // anchors.
    if (anchorMin.x >= 0.0F && anchorMin.y >= 0.0F && anchorMax.x >= 0.0F && anchorMax.y >= 0.0F) {
      panel_->SetAnchors(anchorMin, anchorMax);
    }
  }
  if (options_.logEnabled) {
    FastLog::Info(stage::Format("New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, h={6}",
                                GetObject().Name(), rect.x, rect.y, rect.w, rect.h, screenWidth_, screenHeight_));
  }
}

}  // namespace Omberlyn
