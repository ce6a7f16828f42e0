// Added by a pool to every copy it makes: the copy's place in the pool's active list, -1 while it
// waits in the pool.
#pragma once

#include "stage/core/Component.h"

namespace Engine::Utils {

class ComponentPoolIndexer final : public stage::ComponentOf<ComponentPoolIndexer> {
 public:
  ComponentPoolIndexer() = default;
  // A copy of a pooled object belongs to no pool.
  ComponentPoolIndexer(const ComponentPoolIndexer& other) : ComponentOf(other) {}

  [[nodiscard]] int Index() const { return index_; }
  void SetIndex(int index) { index_ = index; }

 private:
  int index_ = -1;
};

}  // namespace Engine::Utils
