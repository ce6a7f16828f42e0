// The matches of one fight state. Receivers and dealers are held by weak handles, so a unit
// destroyed between two steps reads as dead here instead of dangling.
#pragma once

#include <vector>

#include "Engine/Components/DamageDealer.h"
#include "Engine/Components/DamageReceiver.h"
#include "Engine/Components/SoldierState.h"
#include "Engine/Manager/IFightManager.h"
#include "stage/core/Handle.h"

namespace Engine::Manager {

class DefaultFightManager final : public IFightManager {
 public:
  // Prepair or Fight: the state whose range the dealers' matches are held at.
  explicit DefaultFightManager(Components::SoldierState fightState) : fightState_(fightState) {}

  void AddNewMatch(Components::DamageReceiver& receiver, Components::DamageDealer& dealer) override;
  // The receiver's entry stays, possibly empty, until the next ProcessFighting.
  void RemoveMatch(Components::DamageReceiver& receiver, Components::DamageDealer& dealer) override;
  [[nodiscard]] int GetNumOfDealer(const Components::DamageReceiver& receiver) const override;
  // Drops, last receiver first and last dealer first, the dealers of a receiver that is dead,
  // gone or behind its base and the dealers out of range, telling each live one RemoveReceiver;
  // dead dealers leave silently. A dealer's stop may change the matches meanwhile.
  void ProcessFighting() override;

  [[nodiscard]] Components::SoldierState FightState() const { return fightState_; }

 private:
  struct Match {
    // Identity only, never dereferenced: the handle says whether the receiver still exists.
    const Components::DamageReceiver* key;
    stage::Handle<Components::DamageReceiver> receiver;
    std::vector<stage::Handle<Components::DamageDealer>> dealers;
  };

  [[nodiscard]] Match* Find(const Components::DamageReceiver* key);
  [[nodiscard]] const Match* Find(const Components::DamageReceiver* key) const;
  void ProcessDealer(const Components::DamageReceiver* key, std::size_t dealerIndex, bool receiverGone);
  void EraseIfEmpty(const Components::DamageReceiver* key);

  Components::SoldierState fightState_;
  // In the order receivers were first matched.
  std::vector<Match> matches_;
};

}  // namespace Engine::Manager
