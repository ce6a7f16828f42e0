/*
 * Keeps a mine's gold and the ordered list of miners that chose it. Both changes to the stock end
 * in ScalePile, so the visible pile follows the gold that is left.
 */
#include "Engine/Entities/Mine.h"

#include <algorithm>

#include "Engine/Components/FactionComponent.h"
#include "stage/core/Object.h"
#include "stage/core/Transform.h"

namespace Engine::Entities {

void Mine::SetMaxGold(int maxGold) {
  maxGold_ = maxGold;
  currentGold_ = maxGold;
  ScalePile();
}

void Mine::TakeGold(int value) {
  // Taking 30 from a stock of 20 leaves 0, not -10.
  currentGold_ = std::max(0, currentGold_ - value);
  ScalePile();
}

void Mine::ScalePile() {
  // The test on maxGold_ also guards the division. With 25 of 100 left, the pile shrinks to 0.25
  // on each axis.
  if (!gold_ || maxGold_ <= 0) return;
  const float scale = static_cast<float>(currentGold_) / static_cast<float>(maxGold_);
  gold_->GetTransform().SetLocalScale({scale, scale, scale});
}

void Mine::AddMiner(Entity& miner) { miners_.emplace_back(&miner); }

void Mine::RemoveMiner(Entity& miner) {
  // Erasing keeps the order of the rest, so the next in line becomes the first miner.
  const auto found = std::find(miners_.begin(), miners_.end(), stage::Handle<Entity>(&miner));
  if (found != miners_.end()) miners_.erase(found);
}

bool Mine::IsTheFirstMiner(const Entity& miner) const { return !miners_.empty() && miners_.front().Get() == &miner; }

bool Mine::IsHadChoiceBy(const Entity& miner) const {
  return std::any_of(miners_.begin(), miners_.end(),
                     [&miner](const stage::Handle<Entity>& chosen) { return chosen.Get() == &miner; });
}

bool Mine::IsHadChoiceByAnotherFaction(FactionType side) const {
  return std::any_of(miners_.begin(), miners_.end(), [side](const stage::Handle<Entity>& chosen) {
    // A miner that is gone or has no faction part counts for no side.
    const auto* faction = chosen ? chosen->GetObject().GetComponent<Components::FactionComponent>() : nullptr;
    return faction != nullptr && faction->Faction() != side;
  });
}

int Mine::MinerCount() const { return static_cast<int>(miners_.size()); }

}  // namespace Engine::Entities
