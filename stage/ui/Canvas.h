// The root of a screen overlay: scales its subtree from a reference resolution to the screen,
// knows the screen's safe area, and sorts against the other canvases (higher draws on top and is
// hit first). A canvas below another canvas is part of that canvas and sorts with it.
#pragma once

#include <vector>

#include "stage/core/Component.h"
#include "stage/render/RenderTypes.h"

namespace stage {

class RectTransform;

// Sort orders kept for the layers above every game canvas.
struct UiLayers {
  // Where the input-blocking layer draws; see InputBlocker.
  static constexpr int kBlockerSortOrder = 30000;
  // Above the blocker; canvases from here up still receive input while a blocker exists.
  static constexpr int kOverlaySortOrder = 31000;
};

class Canvas final : public ComponentOf<Canvas> {
 public:
  // 600 design units span the screen height unless told otherwise.
  static constexpr Vector2 kDefaultReferenceResolution{800.0F, 600.0F};

  [[nodiscard]] int SortOrder() const { return sortOrder_; }
  void SetSortOrder(int order) { sortOrder_ = order; }
  [[nodiscard]] Vector2 ReferenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 resolution);
  // 0 scales by width, 1 by height, in between blends the two logarithmically.
  [[nodiscard]] float MatchWidthOrHeight() const { return matchWidthOrHeight_; }
  void SetMatchWidthOrHeight(float match);

  // Screen pixels per design unit.
  [[nodiscard]] float ScaleFactor() const { return scaleFactor_; }
  [[nodiscard]] float ScreenWidthPx() const { return screenPx_.x; }
  [[nodiscard]] float ScreenHeightPx() const { return screenPx_.y; }
  // In screen pixels (y down).
  [[nodiscard]] const RectF& SafeAreaPx() const { return safeAreaPx_; }
  [[nodiscard]] RectTransform& Rect() const;
  [[nodiscard]] bool IsRootCanvas() const;

  // Fits the canvas to a screen: scale, rectangle and the Transform's pose. The UI system does this
  // every layout pass; a new canvas does it at once from the current screen.
  void Refresh(Vector2 screenPx, const RectF& safeAreaPx);

  // Enabled root canvases, lowest sort order first (equal orders by enable order).
  [[nodiscard]] static std::vector<Canvas*> RootCanvases();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshFromCurrentScreen();

  int sortOrder_ = 0;
  Vector2 referenceResolution_ = kDefaultReferenceResolution;
  float matchWidthOrHeight_ = 1.0F;
  float scaleFactor_ = 1.0F;
  Vector2 screenPx_{kDefaultReferenceResolution};
  RectF safeAreaPx_{0.0F, 0.0F, kDefaultReferenceResolution.x, kDefaultReferenceResolution.y};
};

}  // namespace stage
