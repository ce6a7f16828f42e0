// The receiving end of a blow: rolls the unit's defence, then hands the blow to the take-damage
// callback its entity class installed; healing is never blocked.
#pragma once

#include <functional>

#include "Engine/Components/EntityComponent.h"

namespace Engine::Entities {
class Entity;
}

namespace Engine::Components {

class FactionComponent;
class IDefense;

class DamageReceiver final : public stage::ComponentOf<DamageReceiver, EntityComponent> {
 public:
  static constexpr const char* kTypeName = "DamageReceiver";

  using BlowCallback = std::function<void(Entities::Entity& dealer, float amount)>;

  DamageReceiver() = default;
  // A copy keeps no callbacks: its entity class installs its own on the copy.
  DamageReceiver(const DamageReceiver& other) : ComponentOf(other) {}

  // A blow from a missing or dead dealer is ignored; a roll of 1..100 at or below the unit's
  // defence blocks it.
  void TakeDamage(Entities::Entity* dealer, float damage);
  void GiveHealth(Entities::Entity* dealer, float health);
  // Damage the online peer announced for this unit.
  void TakeDameFromServer(float amount);
  // False without a FactionComponent.
  [[nodiscard]] bool IsBehindTheBase() const;

  void SetOnTakeDamage(BlowCallback callback) { takeDamageCallback_ = std::move(callback); }
  void SetOnGiveHealth(BlowCallback callback) { giveHealthCallback_ = std::move(callback); }
  void SetOnDefense(std::function<void()> callback) { defenseCallback_ = std::move(callback); }
  void SetOnTakeDamageFromServer(std::function<void(float)> callback) {
    takeDamageFromServerCallback_ = std::move(callback);
  }

 protected:
  void OnCreate() override;

 private:
  BlowCallback takeDamageCallback_;
  BlowCallback giveHealthCallback_;
  std::function<void()> defenseCallback_;
  std::function<void(float)> takeDamageFromServerCallback_;
  // Components of the same object: they live as long as this one.
  IDefense* shootable_ = nullptr;
  FactionComponent* faction_ = nullptr;
};

}  // namespace Engine::Components
