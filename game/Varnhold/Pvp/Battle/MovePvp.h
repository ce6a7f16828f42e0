// The mover of every unit. Outside an online battle it is the plain mover. Online, the two
// devices see one battlefield mirrored, so "towards the enemy" is +x for the first player's units
// and -x for the second's. A local unit (Ally) moves and turns by the engine's decisions and
// reports them; a puppet (Enemy) ignores the engine's velocity and facing and follows only what
// the peer reports. Units are built with it, so nothing ever holds a mover that is replaced.
#pragma once

#include <optional>

#include "Engine/Components/Move.h"
#include "Varnhold/Pvp/Battle/EntityPvp.h"
#include "Varnhold/Pvp/PlayerID.h"
#include "stage/core/Handle.h"

namespace Varnhold::Pvp {

class MovePvp final : public stage::ComponentOf<MovePvp, Engine::Components::Move> {
 public:
  MovePvp() = default;
  MovePvp(const MovePvp&) = default;

  // Takes the settings of the mover it replaces.
  void Init(const Engine::Components::Move& replaced, EntityPvp* entityPvp);
  // Read once from the online battle, PLAYER1 without one.
  [[nodiscard]] PlayerID PlayerId();
  [[nodiscard]] EntityPvp* GetEntityPvp() const { return entityPvp_.Get(); }
  void SetEntityPvp(EntityPvp* entityPvp) { entityPvp_ = entityPvp; }

  void FaceToForward() override;
  void FaceToBackward() override;
  void FaceToEnemy() override;
  void FaceToHome() override;
  void MoveToEnemy() override;
  void MoveBackHome() override;
  void MoveToEnemy(float y) override;
  void MoveBackHome(float y) override;
  void SetVelocity(stage::Vector2 velocity) override;

  // Whether an online battle ran when the unit was made.
  [[nodiscard]] bool IsOnline() const { return online_; }

  // The peer's report for its puppet.
  void UpdateFaceTo(bool forward);
  void UpdateVelocityFromServer(stage::Vector2 velocity);

 protected:
  void OnCreate() override;

 private:
  [[nodiscard]] bool IsAllyUnit() const;
  [[nodiscard]] bool IsAlive() const;
  // True when this unit's enemy lies towards +x.
  [[nodiscard]] bool EnemyIsForward();
  void FaceTowards(bool enemy);
  void March(bool towardsEnemy, std::optional<float> y);

  bool online_ = false;
  PlayerID playerId_ = PlayerID::NONE;
  stage::Handle<EntityPvp> entityPvp_;
};

}  // namespace Varnhold::Pvp
