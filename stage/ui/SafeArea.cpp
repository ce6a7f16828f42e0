/*
 * Turns the canvas's safe area into anchor fractions of the screen, and skips the work while
 * neither the area nor the screen size has changed.
 */
#include "stage/ui/SafeArea.h"

#include "stage/core/Object.h"
#include "stage/ui/Canvas.h"
#include "stage/ui/RectTransform.h"

namespace stage {

void SafeArea::ApplyLayout() {
  if (!IsActiveAndEnabled()) return;
  auto* rect = GetObject().GetComponent<RectTransform>();
  if (rect == nullptr) return;
  const Canvas* canvas = rect->RootCanvas();
  if (canvas == nullptr) return;
  const RectF area = canvas->SafeAreaPx();
  const Vector2 screen{canvas->ScreenWidthPx(), canvas->ScreenHeightPx()};
  if (area == lastSafeArea_ && screen == lastScreenPx_) return;
  lastSafeArea_ = area;
  lastScreenPx_ = screen;
  // Screen rows count down from the top; anchors count up from the bottom.
  rect->SetAnchors({area.x / screen.x, 1.0F - (area.y + area.h) / screen.y},
                   {(area.x + area.w) / screen.x, 1.0F - area.y / screen.y});
  // The anchors alone now hold the area: on a screen 2000 high, rows 100 to 1900 give anchors 0.05
  // and 0.95.
  rect->SetSizeDelta({});
  rect->SetAnchoredPosition({});
  // Raised last, so listeners find the rectangle already in place.
  onApplied.Raise();
}

}  // namespace stage
