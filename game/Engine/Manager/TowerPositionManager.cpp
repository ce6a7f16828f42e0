/*
 * Keeps the garrison as handles in joining order and derives each place from the index alone, so a
 * departure moves later units up.
 */
#include "Engine/Manager/TowerPositionManager.h"

#include <algorithm>

#include "Engine/Entities/Entity.h"
#include "stage/base/Log.h"

namespace Engine::Manager {

void TowerPositionManager::AddNewSoldier(Entities::Entity& unit) {
  if (std::find(soldiers_.begin(), soldiers_.end(), stage::Handle<Entities::Entity>(&unit)) == soldiers_.end()) {
    soldiers_.emplace_back(&unit);
  }
  RePosition();
  stage::Log::Debug("AddNewSoldier");
}

void TowerPositionManager::RemoveSoldier(Entities::Entity& unit) {
  std::erase(soldiers_, stage::Handle<Entities::Entity>(&unit));
  RePosition();
}

void TowerPositionManager::RePosition() {
  // Handles of destroyed units must go before the count is taken, since the loop dereferences each
  // one and centres groups by that count.
  std::erase_if(soldiers_, [](const stage::Handle<Entities::Entity>& unit) { return !unit; });
  const int count = static_cast<int>(soldiers_.size());
  for (int i = 0; i < count; ++i) {
    const int row = i % kMaxNumInRow;
    const int full = (i / kMaxNumInRow + 1) * kMaxNumInRow;
    // The last, partly filled group is centred by its own size: with 7 units, index 5 has full 10
    // and rows 2, giving offsets 0.5 and -0.5.
    const int rows = full <= count ? kMaxNumInRow : kMaxNumInRow - (full - count);
    const float y = positionBase_.y + ((static_cast<float>(rows) - 1.0F) * 0.5F - static_cast<float>(row)) * kDy;
    soldiers_[static_cast<std::size_t>(i)]->MoveToDefensePosition({positionBase_.x, y, 0.0F});
  }
}

}  // namespace Engine::Manager
