/*
 * Collects pointers to drawables during a frame, then sorts, draws and forgets them in Draw.
 */
#include "stage/render/WorldDrawList.h"

#include <algorithm>
#include <tuple>

namespace stage {

void WorldDrawList::Submit(const SortKey& key, const IWorldDrawable& drawable) {
  items_.push_back(Item{key, items_.size(), &drawable});
}

void WorldDrawList::Draw(Renderer& renderer, const Camera2D& camera) {
  // Negating z puts 5 before 1. The sequence number breaks ties, since std::sort alone may reorder
  // equal items.
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    return std::make_tuple(a.key.layer, a.key.order, -a.key.z, a.sequence) <
           std::make_tuple(b.key.layer, b.key.order, -b.key.z, b.sequence);
  });
  for (const Item& item : items_) item.drawable->Draw(renderer, camera);
  items_.clear();
}

}  // namespace stage
