// Arranges the active children of its object in a row or a column, in sibling order, with
// padding and spacing, aligned by childAlignment. Children keep their own sizes; their anchors go
// to the parent's upper-left corner, as the arrangement owns their positions.
#pragma once

#include "stage/core/Component.h"
#include "stage/ui/ILayoutController.h"
#include "stage/ui/TextAnchor.h"

namespace stage {

struct RectOffset {
  float left = 0.0F;
  float right = 0.0F;
  float top = 0.0F;
  float bottom = 0.0F;
};

class LayoutGroup : public Component, public ILayoutController {
 public:
  [[nodiscard]] const RectOffset& Padding() const { return padding_; }
  void SetPadding(const RectOffset& padding) { padding_ = padding; }
  [[nodiscard]] float Spacing() const { return spacing_; }
  void SetSpacing(float spacing) { spacing_ = spacing; }
  [[nodiscard]] TextAnchor ChildAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor alignment) { childAlignment_ = alignment; }

  void ApplyLayout() override;

 protected:
  enum class Axis { Horizontal, Vertical };
  explicit LayoutGroup(Axis axis) : axis_(axis) {}
  LayoutGroup(const LayoutGroup&) = default;

 private:
  Axis axis_;
  RectOffset padding_;
  float spacing_ = 0.0F;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

}  // namespace stage
