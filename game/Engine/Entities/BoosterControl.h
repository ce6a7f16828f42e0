// The battle's booster entity: it bridges the timed boosters to the player's control state and
// makes the units of provider, health and ambush boosters through the level manager.
#pragma once

#include <cstdint>
#include <functional>

#include "Engine/Entities/Entity.h"
#include "Engine/Entities/FactionType.h"
#include "Engine/Strategy/Booster/IBoosterControl.h"
#include "Engine/Strategy/IDBooster.h"
#include "stage/core/Handle.h"

namespace Engine::Components {
class AmbushAmbientSpeaker;
class AmbushSpot;
class Boostable;
}  // namespace Engine::Components

namespace Engine::Entities {

class BoosterControl final : public EntityOf<BoosterControl>, public Strategy::Booster::IBoosterControl {
 public:
  static constexpr const char* kTypeName = "BoosterControl";
  // The label of every unit a booster makes.
  static constexpr const char* kUsedBoosterLabel = "class_used_booster";

  BoosterControl() = default;
  // A copy keeps its spot (the copy's own when the spot is in the copied subtree).
  BoosterControl(const BoosterControl& other) : EntityOf(other), m_AmbushSpot(other.m_AmbushSpot) {}

  void SetAmbushSpot(Components::AmbushSpot* spot) { m_AmbushSpot = spot; }

  void Boost(Strategy::IDBooster idBooster, EntityType entityType, std::int32_t amount) const;
  void EndBoost(Strategy::IDBooster idBooster, EntityType entityType) const;
  void Process(Strategy::BoosterType type, float value) const;

  [[nodiscard]] Strategy::Booster::TimedBoosters& Boosters() override;
  void SetProcessCallback(std::function<void(Strategy::BoosterType, float)> callback) override {
    ProcessCallback = std::move(callback);
  }
  // One unit whatever the amount.
  void ApplyProvideBooster(Strategy::BoosterType type, EntityType kind, std::int32_t amount, bool limited) override;
  void ApplyHealthBooster(Strategy::BoosterType type, EntityType kind, std::int32_t amount) override;
  // Stops at the first unit that cannot be made.
  void ApplyAmbushBooster(Strategy::BoosterType type, EntityType kind, std::int32_t amount) override;
  // Tries every unit.
  void ApplyEnemyAmbush(EntityType kind, std::int32_t amount) override;

  std::function<void(Strategy::BoosterType, float)> ProcessCallback;

 protected:
  void OnCreate() override;

 private:
  void Begin();
  // Makes `amount` units of the side at points of the spot; the speaker, when given, follows the
  // soldiers among them.
  void Ambush(EntityType kind, FactionType side, std::int32_t amount, bool stopAtFailure,
              Components::AmbushAmbientSpeaker* speaker);

  Components::Boostable* boostable_ = nullptr;
  stage::Handle<Components::AmbushSpot> m_AmbushSpot;
};

}  // namespace Engine::Entities
