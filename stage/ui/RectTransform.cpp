/*
 * Turns anchors, pivot, size delta and anchored position into a local rectangle and a Transform
 * position, and converts points between local, world and screen space. Setters of these values
 * work between Pull, which takes in moves made on the Transform, and Push, which writes the
 * pivot's place back; in the other order such a move would be lost. Sizes are not stored: Rect
 * works them out from the parent's rectangle on each call, up the chain. Push moves its own
 * Transform only, so children that depend on a changed size need their own Sync.
 */
#include "stage/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "stage/core/Object.h"
#include "stage/core/Transform.h"
#include "stage/ui/Canvas.h"
#include "stage/ui/UiSystem.h"

namespace stage {
namespace {

Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

}  // namespace

RectTransform& RectTransform::Create(std::string name, Object& parent) {
  return parent.AddChild(std::move(name)).AddComponent<RectTransform>();
}

Vector2 RectTransform::AnchoredPosition() const {
  Pull();
  return anchoredPosition_;
}

void RectTransform::SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, anchorMax_); }
void RectTransform::SetAnchorMax(Vector2 anchor) { SetAnchors(anchorMin_, anchor); }

void RectTransform::SetAnchors(Vector2 anchorMin, Vector2 anchorMax) {
  Pull();
  anchorMin_ = anchorMin;
  anchorMax_ = anchorMax;
  Push();
}

void RectTransform::SetPivot(Vector2 pivot) {
  Pull();
  pivot_ = pivot;
  Push();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
  Pull();
  sizeDelta_ = sizeDelta;
  Push();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  Pull();
  anchoredPosition_ = position;
  Push();
}

Vector2 RectTransform::OffsetMin() const {
  const Vector2 position = AnchoredPosition();
  return {position.x - sizeDelta_.x * pivot_.x, position.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::OffsetMax() const {
  const Vector2 position = AnchoredPosition();
  return {position.x + sizeDelta_.x * (1.0F - pivot_.x), position.y + sizeDelta_.y * (1.0F - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vector2 offset) {
  // OffsetMin pulls first, so there is no separate Pull. The upper-right corner stays: with width
  // 100, pivot 0.5 and position 0, moving the left offset from -50 to -30 gives width 80 and
  // position 10, so the right offset is still 50.
  const Vector2 change = offset - OffsetMin();
  sizeDelta_ = sizeDelta_ - change;
  anchoredPosition_ = anchoredPosition_ + Scale(change, {1.0F - pivot_.x, 1.0F - pivot_.y});
  Push();
}

void RectTransform::SetOffsetMax(Vector2 offset) {
  const Vector2 change = offset - OffsetMax();
  sizeDelta_ = sizeDelta_ + change;
  anchoredPosition_ = anchoredPosition_ + Scale(change, pivot_);
  Push();
}

void RectTransform::Stretch() {
  Pull();
  anchorMin_ = {0.0F, 0.0F};
  anchorMax_ = {1.0F, 1.0F};
  sizeDelta_ = {};
  anchoredPosition_ = {};
  Push();
}

void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
  const Vector2 parent = ParentRect().Size();
  Vector2 sizeDelta = sizeDelta_;
  if (horizontal) {
    // In a parent 400 wide with anchors 0 and 1, a size of 300 needs a delta of -100.
    sizeDelta.x = size - parent.x * (anchorMax_.x - anchorMin_.x);
  } else {
    sizeDelta.y = size - parent.y * (anchorMax_.y - anchorMin_.y);
  }
  SetSizeDelta(sizeDelta);
}

Vector3 RectTransform::LocalScale() const { return GetTransform().LocalScale(); }
void RectTransform::SetLocalScale(Vector3 scale) { GetTransform().SetLocalScale(scale); }

UiRect RectTransform::Rect() const {
  const Vector2 parent = ParentRect().Size();
  const Vector2 size{(anchorMax_.x - anchorMin_.x) * parent.x + sizeDelta_.x,
                     (anchorMax_.y - anchorMin_.y) * parent.y + sizeDelta_.y};
  // The pivot is the local origin, so a 100 x 40 rectangle with a centred pivot starts at (-50,
  // -20).
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

UiRect RectTransform::ParentRect() const {
  if (DrivenByCanvas()) return {};
  const Object* parent = GetObject().Parent();
  if (parent == nullptr) return {};
  const auto* rect = parent->GetComponent<RectTransform>();
  // Without a parent rectangle the anchors add nothing and the size is the size delta alone.
  return rect != nullptr ? rect->Rect() : UiRect{};
}

Vector2 RectTransform::PivotPlace(const UiRect& parent) const {
  // The reference is the point between the anchors at the pivot's fraction: anchors 0 and 1 with
  // pivot 0.5 refer to the parent's middle.
  return parent.Min() + Scale(Lerp(anchorMin_, anchorMax_, pivot_), parent.Size()) + anchoredPosition_;
}

void RectTransform::Pull() const {
  if (DrivenByCanvas()) return;
  const Vector2 local = GetTransform().LocalPosition().XY();
  if (local == writtenLocal_) return;
  // Only the difference is added, so the anchors need not be solved backwards: 50 written and 60
  // found adds 10.
  anchoredPosition_ = anchoredPosition_ + (local - writtenLocal_);
  writtenLocal_ = local;
}

void RectTransform::Push() {
  if (DrivenByCanvas()) return;
  Transform& transform = GetTransform();
  const Vector2 place = PivotPlace(ParentRect());
  const Vector3 local = transform.LocalPosition();
  transform.SetLocalPosition({place.x, place.y, local.z});
  // Recorded so that the next Pull does not take this write for an outside move.
  writtenLocal_ = place;
}

void RectTransform::Sync() {
  Pull();
  Push();
}

std::array<Vector2, 4> RectTransform::WorldCorners() const {
  const UiRect rect = Rect();
  return {LocalToWorld(rect.Min()), LocalToWorld({rect.x, rect.y + rect.height}), LocalToWorld(rect.Max()),
          LocalToWorld({rect.x + rect.width, rect.y})};
}

Vector2 RectTransform::LocalToWorld(Vector2 local) const {
  return GetTransform().TransformPoint({local.x, local.y, 0.0F}).XY();
}

Vector2 RectTransform::WorldToLocal(Vector2 world) const {
  return GetTransform().InverseTransformPoint({world.x, world.y, 0.0F}).XY();
}

RectF RectTransform::ScreenRect() const {
  const float height = ScreenHeightPx();
  const auto corners = WorldCorners();
  float minX = corners[0].x;
  float maxX = minX;
  float minY = corners[0].y;
  float maxY = minY;
  for (const Vector2& corner : corners) {
    minX = std::min(minX, corner.x);
    maxX = std::max(maxX, corner.x);
    minY = std::min(minY, corner.y);
    maxY = std::max(maxY, corner.y);
  }
  // The highest world y becomes the top edge: on a screen 1080 high, y from 100 to 300 gives a top
  // of 780 and a height of 200.
  return {minX, height - maxY, maxX - minX, maxY - minY};
}

ScreenPlacement RectTransform::PlacementOnScreen() const {
  const UiRect rect = Rect();
  const Transform& transform = GetTransform();
  const Vector3 scale = transform.LossyScale();
  const Vector2 size{rect.width * std::abs(scale.x), rect.height * std::abs(scale.y)};
  const Vector2 centre = UiWorldToScreen(LocalToWorld(rect.Center()), ScreenHeightPx());
  return {{centre.x - size.x * 0.5F, centre.y - size.y * 0.5F, size.x, size.y}, -transform.RotationZ()};
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPx) const {
  return WorldToLocal(ScreenToUiWorld(screenPx, ScreenHeightPx()));
}

Vector2 RectTransform::LocalToScreen(Vector2 local) const {
  return UiWorldToScreen(LocalToWorld(local), ScreenHeightPx());
}

// Tested in local space, so a rotated rectangle is hit by its real shape and not by its bounds.
bool RectTransform::ContainsScreenPoint(Vector2 screenPx) const { return Rect().Contains(ScreenToLocal(screenPx)); }

Canvas* RectTransform::RootCanvas() const {
  Canvas* found = nullptr;
  for (const Object* object = &GetObject(); object != nullptr; object = object->Parent()) {
    // The search goes on after a hit, so the outermost canvas replaces nested ones.
    if (auto* canvas = object->GetComponent<Canvas>()) found = canvas;
  }
  return found;
}

bool RectTransform::DrivenByCanvas() const {
  if (!hostsCanvas_) return false;
  const auto* canvas = GetObject().GetComponent<Canvas>();
  // A nested canvas is not driven and is laid out like an ordinary rectangle.
  return canvas != nullptr && canvas->IsRootCanvas();
}

float RectTransform::ScreenHeightPx() const {
  // Every root canvas covers the one screen.
  if (const UiSystem* system = UiSystem::Current()) return system->ScreenSizePx().y;
  const Canvas* canvas = RootCanvas();
  return canvas != nullptr ? canvas->ScreenHeightPx() : 0.0F;
}

}  // namespace stage
