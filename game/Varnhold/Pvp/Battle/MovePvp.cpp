/*
 * Moves and turns a unit so that only the device owning it decides. Orders to an Ally unit are
 * applied and reported through its EntityPvp, orders to the opponent's units are dropped, and
 * those units follow the two Update methods instead. "Enemy" and "home" become forward or backward
 * according to the side played. Outside an online battle the overrides fall back to Move.
 */
#include "Varnhold/Pvp/Battle/MovePvp.h"

#include "Engine/Components/FactionComponent.h"
#include "Engine/Entities/Entity.h"
#include "Engine/Manager/IOnlineBattle.h"
#include "Varnhold/Pvp/Battle/EntityPvp.h"
#include "stage/core/Object.h"

namespace Varnhold::Pvp {

using Engine::Components::Move;

// Takes over the settings of the mover it replaces. With a null link the unit still moves but
// reports nothing.
void MovePvp::Init(const Move& replaced, EntityPvp* entityPvp) {
  SetSpeed(replaced.Speed());
  SkillSpeed = replaced.SkillSpeed;
  if (stage::Transform* effect = replaced.Effect()) SetEffect(&effect->GetObject());
  entityPvp_ = entityPvp;
  if (entityPvp != nullptr) entityPvp->SetMover(this);
}

void MovePvp::OnCreate() {
  Move::OnCreate();
  // Sampled once, so a unit keeps its mode for life.
  online_ = Engine::Manager::IOnlineBattle::Current() != nullptr;
}

// Kept after the first answer, because the view answers PLAYER1 once the battle has ended, which
// would turn the second player's units around.
PlayerID MovePvp::PlayerId() {
  if (playerId_ == PlayerID::NONE) {
    Engine::Manager::IOnlineBattle* online = Engine::Manager::IOnlineBattle::Current();
    playerId_ = online != nullptr && online->playerId() == static_cast<int>(PlayerID::PLAYER2) ? PlayerID::PLAYER2
                                                                                               : PlayerID::PLAYER1;
  }
  return playerId_;
}

bool MovePvp::IsAllyUnit() const {
  const auto* faction = GetObject().GetComponent<Engine::Components::FactionComponent>();
  return faction != nullptr && faction->Faction() == Engine::Entities::FactionType::Ally;
}

bool MovePvp::IsAlive() const {
  const auto* entity = GetObject().GetComponent<Engine::Entities::Entity>();
  return entity != nullptr && entity->IsAlive();
}

// For player 1 an Ally gives true == true, forward; for player 2 it gives true == false, backward,
// and the opponent's unit false == false, forward.
bool MovePvp::EnemyIsForward() { return IsAllyUnit() == (PlayerId() == PlayerID::PLAYER1); }

void MovePvp::FaceToForward() {
  if (!online_) return Move::FaceToForward();
  if (!IsAllyUnit()) return;
  Move::FaceToForward();
  if (EntityPvp* entity = entityPvp_.Get()) entity->SendFaceTo(true);
}

void MovePvp::FaceToBackward() {
  if (!online_) return Move::FaceToBackward();
  if (!IsAllyUnit()) return;
  Move::FaceToBackward();
  if (EntityPvp* entity = entityPvp_.Get()) entity->SendFaceTo(false);
}

void MovePvp::FaceTowards(bool enemy) {
  if (EnemyIsForward() == enemy) {
    FaceToForward();
  } else {
    FaceToBackward();
  }
}

void MovePvp::FaceToEnemy() { online_ ? FaceTowards(true) : Move::FaceToEnemy(); }
void MovePvp::FaceToHome() { online_ ? FaceTowards(false) : Move::FaceToHome(); }

// Always moves, also towards the lane it is already heading for: the peer's reports decide.
void MovePvp::March(bool towardsEnemy, std::optional<float> y) {
  SetMoving(true);
  const bool forward = EnemyIsForward() == towardsEnemy;
  if (!y) {
    forward ? MoveForward() : MoveBackward();
  } else {
    forward ? MoveForward(*y) : MoveBackward(*y);
  }
}

void MovePvp::MoveToEnemy() { online_ ? March(true, std::nullopt) : Move::MoveToEnemy(); }
void MovePvp::MoveBackHome() { online_ ? March(false, std::nullopt) : Move::MoveBackHome(); }
void MovePvp::MoveToEnemy(float y) { online_ ? March(true, y) : Move::MoveToEnemy(y); }
void MovePvp::MoveBackHome(float y) { online_ ? March(false, y) : Move::MoveBackHome(y); }

void MovePvp::SetVelocity(stage::Vector2 velocity) {
  if (!online_) return Move::SetVelocity(velocity);
  // A dead unit's velocity is neither changed nor reported.
  if (!IsAlive() || !IsAllyUnit()) return;
  Move::SetVelocity(velocity);
  if (EntityPvp* entity = entityPvp_.Get()) entity->SendVelocity(velocity);
}

// Calls the base directly: the overrides would ignore the opponent's unit.
void MovePvp::UpdateFaceTo(bool forward) {
  if (forward) {
    Move::FaceToForward();
  } else {
    Move::FaceToBackward();
  }
}

void MovePvp::UpdateVelocityFromServer(stage::Vector2 velocity) {
  // Reports about an own unit are ignored, since its orders are decided here.
  if (!IsAllyUnit()) Move::SetVelocity(velocity);
}

}  // namespace Varnhold::Pvp
