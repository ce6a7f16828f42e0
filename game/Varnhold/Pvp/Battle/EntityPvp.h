// The online part of a unit: it turns what the unit does into queued bundle commands for the
// peer (its local units, faction Ally here), and applies what the peer reports about its own
// units (the puppets, faction Enemy here).
#pragma once

#include <string>

#include "Engine/Components/IEntityPvp.h"
#include "Engine/Entities/FactionType.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/net/TypedObject.h"

namespace Engine::Entities {
class Entity;
}

namespace Varnhold::Pvp {

class MovePvp;

class EntityPvp final : public stage::ComponentOf<EntityPvp>, public Engine::Components::IEntityPvp {
 public:
  static constexpr float kSendTolerance = 9.9999994e-11F;  // the float of 1e-10, squared change
  static constexpr double kAnimationRepeatSeconds = 1.0;
  static constexpr double kWalkRepeatSeconds = 2.0;

  EntityPvp() = default;
  EntityPvp(const EntityPvp&) = default;

  // No operation sets it; a statue sends nothing periodic.
  bool isStatue = false;

  [[nodiscard]] const std::string& EntityID() const override { return entityID_; }
  void SetID(std::string id) { entityID_ = std::move(id); }
  [[nodiscard]] MovePvp* Mover() const { return movePvp_.Get(); }
  void SetMover(MovePvp* mover) { movePvp_ = mover; }

  void SendAnimation(Engine::Components::ActionAnimation animation) override;
  void SendFaceTo(bool forward) override;
  void SendFightInformation(const std::string& targetID, Engine::Components::ActionAnimation animation) override;
  void SendTakeDame(float amount) override;
  void SendDie() override;
  void SendSpawnInformation() override;
  void SendStopFighting() override;
  void SendVelocity(stage::Vector2 velocity) override;

  // The periodic check of a live local unit: velocity ("9") then position ("8") when changed.
  void UpdateBeforeSend();
  void UpdateLocalPosition(stage::Vector3 position);
  void UpdateVelocity(stage::Vector2 velocity);

  // Whether the unit is one the peer drives (faction Enemy on this device), read live: the statues
  // change sides after they are made on the second player's device.
  [[nodiscard]] bool IsPeers() const;
  [[nodiscard]] Engine::Entities::Entity* GetEntity() const;

 protected:
  void OnCreate() override;

 private:
  [[nodiscard]] bool IsAlive() const;
  void AddBundle(std::string_view command, stage::net::TypedObject data = {});

  stage::Handle<Engine::Entities::Entity> entity_;
  std::string entityID_;
  stage::Handle<MovePvp> movePvp_;
  stage::Vector3 lastSendPosition_{-9999.0F, -9999.0F, 0.0F};
  stage::Vector2 lastVelocity_{0.0F, 0.0F};
  stage::Vector2 lastSendVelocity_{-9999.0F, -9999.0F};
  Engine::Components::ActionAnimation lastAnimation_ = Engine::Components::ActionAnimation::None;
  double lastSendAnimation_ = 0.0;
  bool lastFaceTo_ = false;
  bool sendFirstTimeSendFaceTo_ = false;
};

}  // namespace Varnhold::Pvp
