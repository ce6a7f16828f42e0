/*
 * Computes a scale factor from the screen size and the reference resolution, and poses a root
 * canvas so that its subtree covers the screen. Changing a scaling setting or enabling the canvas
 * refreshes it at once. Enabled canvases register in a file-wide list, from which RootCanvases
 * builds the sorted order used for hit testing.
 */
#include "stage/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "stage/core/Object.h"
#include "stage/core/Transform.h"
#include "stage/ui/RectTransform.h"
#include "stage/ui/UiSystem.h"

namespace stage {
namespace {

// Enabled canvases with the sequence of their enable, which breaks ties between equal orders.
std::vector<std::pair<Canvas*, std::uint64_t>>& EnabledCanvases() {
  static std::vector<std::pair<Canvas*, std::uint64_t>> canvases;
  return canvases;
}
std::uint64_t gEnableSequence = 0;

}  // namespace

void Canvas::SetReferenceResolution(Vector2 resolution) {
  if (resolution.x <= 0.0F || resolution.y <= 0.0F) return;
  referenceResolution_ = resolution;
  RefreshFromCurrentScreen();
}

void Canvas::SetMatchWidthOrHeight(float match) {
  matchWidthOrHeight_ = std::clamp(match, 0.0F, 1.0F);
  RefreshFromCurrentScreen();
}

RectTransform& Canvas::Rect() const { return *GetObject().GetComponent<RectTransform>(); }

bool Canvas::IsRootCanvas() const {
  for (const Object* object = GetObject().Parent(); object != nullptr; object = object->Parent()) {
    if (object->GetComponent<Canvas>() != nullptr) return false;
  }
  return true;
}

void Canvas::Refresh(Vector2 screenPx, const RectF& safeAreaPx) {
  // At least one pixel per side keeps the logarithms finite and the scale above zero.
  screenPx_ = {std::max(screenPx.x, 1.0F), std::max(screenPx.y, 1.0F)};
  safeAreaPx_ = safeAreaPx;
  const float logWidth = std::log2(screenPx_.x / referenceResolution_.x);
  const float logHeight = std::log2(screenPx_.y / referenceResolution_.y);
  // With an 800x600 reference and a 1600x600 screen the logs are 1 and 0: match 0 gives scale 2,
  // match 1 gives 1, and match 0.5 gives about 1.41.
  scaleFactor_ = std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight_);
  auto* found = GetObject().GetComponent<RectTransform>();
  // A nested canvas updates its scale factor and screen values but keeps its own rectangle and
  // pose.
  if (found == nullptr || !IsRootCanvas()) return;
  RectTransform& rect = *found;
  rect.pivot_ = {0.5F, 0.5F};
  rect.anchorMin_ = {0.5F, 0.5F};
  rect.anchorMax_ = {0.5F, 0.5F};
  // Size times scale equals the screen size, and the centred pivot is why the position below is
  // the screen's midpoint.
  rect.sizeDelta_ = {screenPx_.x / scaleFactor_, screenPx_.y / scaleFactor_};
  Transform& transform = GetTransform();
  transform.SetPosition({screenPx_.x * 0.5F, screenPx_.y * 0.5F, 0.0F});
  transform.SetLocalEulerAngles({});
  transform.SetLocalScale({scaleFactor_, scaleFactor_, 1.0F});
}

std::vector<Canvas*> Canvas::RootCanvases() {
  // Sorts a copy, so the registration list itself is left untouched.
  auto entries = EnabledCanvases();
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    return a.first->sortOrder_ != b.first->sortOrder_ ? a.first->sortOrder_ < b.first->sortOrder_ : a.second < b.second;
  });
  std::vector<Canvas*> roots;
  for (const auto& [canvas, sequence] : entries) {
    if (canvas->IsRootCanvas()) roots.push_back(canvas);
  }
  return roots;
}

void Canvas::OnCreate() {
  auto* rect = GetObject().GetComponent<RectTransform>();
  if (rect == nullptr) rect = &GetObject().AddComponent<RectTransform>();
  rect->hostsCanvas_ = true;
}

void Canvas::OnEnable() {
  EnabledCanvases().emplace_back(this, ++gEnableSequence);
  RefreshFromCurrentScreen();
}

void Canvas::OnDisable() {
  // The list holds raw pointers, so a canvas has to leave it when disabled.
  std::erase_if(EnabledCanvases(), [this](const auto& entry) { return entry.first == this; });
}

void Canvas::RefreshFromCurrentScreen() {
  if (const UiSystem* system = UiSystem::Current()) {
    Refresh(system->ScreenSizePx(), system->SafeAreaPx());
  } else {
    // Without a UI system the last known screen is reused, which still applies a changed setting.
    Refresh(screenPx_, safeAreaPx_);
  }
}

}  // namespace stage
