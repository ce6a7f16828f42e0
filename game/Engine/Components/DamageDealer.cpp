/*
 * Gives the dealer kinds their defaults: adding a receiver or touching one does nothing, and
 * losing one reports the end of the fight. Ranges are compared squared throughout. AddEach calls
 * the virtual AddReceiver, so a kind that overrides it can handle a whole list with the same blow.
 */
#include "Engine/Components/DamageDealer.h"

#include "Engine/Components/DamageReceiver.h"
#include "Engine/Entities/Entity.h"
#include "Varnhold/Utils/DistanceXY.h"
#include "stage/core/Object.h"
#include "stage/core/Transform.h"

namespace Engine::Components {

void DamageDealer::AddReceiver(DamageReceiver& /*receiver*/, float /*amount*/) {}

void DamageDealer::AddReceivers(const std::vector<DamageReceiver*>& /*receivers*/, float /*amount*/) {}

void DamageDealer::RemoveReceiver(DamageReceiver* /*receiver*/) {
  if (stopFightCallback_) stopFightCallback_();
}

void DamageDealer::OnCollisionEntered(DamageReceiver& /*receiver*/) {}

void DamageDealer::OnCollisionExited(DamageReceiver& /*receiver*/) {}

// Range() is virtual, so a kind's own range counts; a range of 3 gives 9.
float DamageDealer::GetRangeByState(SoldierState /*state*/) const { return Range() * Range(); }

// Exactly at the range still holds. The positions are local, so they compare properly only while
// both objects share a parent frame.
bool DamageDealer::IsStillInRange(const DamageReceiver& receiver, float squaredRange) const {
  if (!receiver.IsAlive()) return false;
  return Varnhold::Utils::DistanceXY::DistancePower2(receiver.GetTransform().LocalPosition(),
                                                     GetTransform().LocalPosition()) <= squaredRange;
}

void DamageDealer::RunStartFight(Entities::Entity& receiverEntity) const {
  if (startFightCallback_) startFightCallback_(receiverEntity);
}

void DamageDealer::AddEach(const std::vector<DamageReceiver*>& receivers, float amount) {
  for (DamageReceiver* receiver : receivers) {
    if (receiver != nullptr) AddReceiver(*receiver, amount);
  }
}

}  // namespace Engine::Components
