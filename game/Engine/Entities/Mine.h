// A gold mine on the battlefield: a stock of gold, its pile scaled with it, and the miners that
// chose it, in the order they did. It belongs to the Ally side when its template says so.
#pragma once

#include <vector>

#include "Engine/Entities/Entity.h"
#include "Engine/Entities/FactionType.h"
#include "stage/core/Handle.h"

namespace Engine::Entities {

class Mine final : public EntityOf<Mine> {
 public:
  static constexpr const char* kTypeName = "Mine";

  Mine() = default;
  // A copy has the stock and settings; no miner has chosen it yet.
  Mine(const Mine& other)
      : EntityOf(other),
        maxGold_(other.maxGold_),
        isFromAlly_(other.isFromAlly_),
        maxMiner_(other.maxMiner_),
        gold_(other.gold_),
        currentGold_(other.currentGold_) {}

  [[nodiscard]] int MaxGold() const { return maxGold_; }
  // A full stock.
  void SetMaxGold(int maxGold);
  [[nodiscard]] bool IsFromAlly() const { return isFromAlly_; }
  void SetIsFromAlly(bool fromAlly) { isFromAlly_ = fromAlly; }
  [[nodiscard]] int MaxMiner() const { return maxMiner_; }
  void SetMaxMiner(int maxMiner) { maxMiner_ = maxMiner; }
  // The gold pile, set on the template.
  void SetGold(stage::Object* pile) { gold_ = pile; }

  [[nodiscard]] bool IsEmptyOfGold() const { return currentGold_ <= 0; }
  void TakeGold(int value);
  [[nodiscard]] bool IsFullOfMiner() const { return MinerCount() >= maxMiner_; }
  void AddMiner(Entity& miner);
  void RemoveMiner(Entity& miner);
  [[nodiscard]] bool IsTheFirstMiner(const Entity& miner) const;
  [[nodiscard]] bool IsHadChoiceBy(const Entity& miner) const;
  // A miner of another side than `side` chose it.
  [[nodiscard]] bool IsHadChoiceByAnotherFaction(FactionType side) const;
  [[nodiscard]] bool IsMineFromAlly() const { return isFromAlly_; }
  [[nodiscard]] int MinerCount() const;
  [[nodiscard]] int GetCurrentGold() const { return currentGold_; }

 protected:
  void OnCreate() override { SetType(EntityType::Mine); }

 private:
  void ScalePile();

  int maxGold_ = 0;
  bool isFromAlly_ = false;
  int maxMiner_ = 0;
  stage::Handle<stage::Object> gold_;
  int currentGold_ = 0;
  // Miners leave the list before they die; a handle still reads empty once one is gone.
  std::vector<stage::Handle<Entity>> miners_;
};

}  // namespace Engine::Entities
