// Walks of a canvas's subtree shared by layout, painting and raycasting: which objects count
// (active ones), which components of them are live, and the clip a mask puts on a branch.
#pragma once

#include <optional>
#include <vector>

#include "stage/core/Object.h"
#include "stage/render/RenderTypes.h"

namespace stage {

class UiTree final {
 public:
  // The components of `object` of type T that are active and enabled, in component order.
  template <typename T>
  [[nodiscard]] static std::vector<T*> Live(const Object& object) {
    std::vector<T*> live;
    for (T* component : object.GetComponents<T>()) {
      if (auto* asComponent = dynamic_cast<Component*>(component);
          asComponent != nullptr && asComponent->IsActiveAndEnabled())
        live.push_back(component);
    }
    return live;
  }

  // The first live component implementing T on `object` or its nearest ancestor that has one.
  template <typename T>
  [[nodiscard]] static T* FindHandler(const Object* object) {
    for (; object != nullptr; object = object->Parent()) {
      const auto live = Live<T>(*object);
      if (!live.empty()) return live.front();
    }
    return nullptr;
  }

  // The screen rectangle an enabled mask on `object` clips its branch to.
  [[nodiscard]] static std::optional<RectF> MaskClip(const Object& object);
  // False when an enabled canvas group on `object` lets raycasts through.
  [[nodiscard]] static bool BlocksRaycasts(const Object& object);
};

}  // namespace stage
