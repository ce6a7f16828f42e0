// The dealing end of a blow or a heal, and the range the fight managers hold a match at. The
// kinds (melee, range, magic, instant, healer) differ in how a blow reaches its receivers.
#pragma once

#include <functional>
#include <vector>

#include "Engine/Components/EntityComponent.h"
#include "Engine/Components/SoldierState.h"

namespace Engine::Entities {
class Entity;
}

namespace Engine::Components {

class DamageReceiver;

class DamageDealer : public EntityComponent {
 public:
  static constexpr const char* kTypeName = "DamageDealer";

  // Belongs to a remote unit of an online battle: it deals nothing.
  [[nodiscard]] bool IsFake() const { return isFake_; }
  void SetIsFake(bool fake) { isFake_ = fake; }
  [[nodiscard]] virtual float Range() const { return range_; }
  virtual void SetRange(float range) { range_ = range; }
  // Squared distance kept while fighting.
  [[nodiscard]] float DistanceFromDealer() const { return distanceFromDealer_; }
  void SetDistanceFromDealer(float squaredDistance) { distanceFromDealer_ = squaredDistance; }

  virtual void AddReceiver(DamageReceiver& receiver, float amount);
  virtual void AddReceivers(const std::vector<DamageReceiver*>& receivers, float amount);
  // The match with the receiver ended (the receiver may be gone already): the unit stops fighting.
  virtual void RemoveReceiver(DamageReceiver* receiver);
  virtual void OnCollisionEntered(DamageReceiver& receiver);
  virtual void OnCollisionExited(DamageReceiver& receiver);
  // Squared range at which a match of that state holds.
  [[nodiscard]] virtual float GetRangeByState(SoldierState state) const;
  // The receiver's entity is alive and within the squared range, measured in x and y.
  [[nodiscard]] virtual bool IsStillInRange(const DamageReceiver& receiver, float squaredRange) const;

  void SetOnStartFight(std::function<void(Entities::Entity&)> callback) { startFightCallback_ = std::move(callback); }
  void SetOnStopFight(std::function<void()> callback) { stopFightCallback_ = std::move(callback); }

 protected:
  DamageDealer() = default;
  // A copy keeps its range and flags; the copy's unit installs its own callbacks.
  DamageDealer(const DamageDealer& other)
      : EntityComponent(other),
        isFake_(other.isFake_),
        range_(other.range_),
        distanceFromDealer_(other.distanceFromDealer_) {}

  void RunStartFight(Entities::Entity& receiverEntity) const;
  // AddReceiver for each receiver in list order, with the same amount.
  void AddEach(const std::vector<DamageReceiver*>& receivers, float amount);

 private:
  bool isFake_ = false;
  float range_ = 0.0F;
  std::function<void()> stopFightCallback_;
  std::function<void(Entities::Entity&)> startFightCallback_;
  float distanceFromDealer_ = 0.0F;
};

}  // namespace Engine::Components
