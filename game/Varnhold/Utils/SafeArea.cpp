#include "Varnhold/Utils/SafeArea.h"

#include "Varnhold/Utils/ScreenUtils.h"

namespace Varnhold::Utils {

namespace {

// Design units across the screen's width that the menus' anchored positions are laid out in.
constexpr float kDesignWidth = 800.0F;

bool SameArea(const stage::RectF& a, const stage::RectF& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

void SafeArea::OnCreate() {
  Panel = TakePanel(*this, "Cannot apply safe area - no RectTransform found on ");
  if (Panel) Refresh();
}

void SafeArea::Refresh() {
  const stage::RectF area = ScreenUtils::SafeArea();
  if (!SameArea(area, LastSafeArea)) ApplySafeArea(area);
}

void SafeArea::ApplySafeArea(const stage::RectF& area) {
  LastSafeArea = area;
  const int width = ScreenUtils::PhysicScreenWidth();
  // No screen width (a minimised window) would scale by infinity; leave the menus where they are.
  if (width > 0) {
    const float scale = kDesignWidth / static_cast<float>(width);
    ForEachLeft([&](stage::RectTransform& menu) {
      menu.SetAnchoredPosition({area.x * scale, menu.AnchoredPosition().y});
    });
    const float rightInset = static_cast<float>(width) - (area.x + area.w);
    ForEachRight([&](stage::RectTransform& menu) {
      menu.SetAnchoredPosition({-rightInset * scale, menu.AnchoredPosition().y});
    });
  }
  EventApplySafeArea.Raise();
}

}  // namespace Varnhold::Utils
