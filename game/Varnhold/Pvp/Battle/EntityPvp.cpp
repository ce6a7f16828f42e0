/*
 * Translates between a unit's actions and the commands exchanged with the peer. The Send methods
 * put commands into the manager's queue under this unit's id, and the manager later ships them in
 * one bundle. Velocity takes a longer way: SendVelocity just stores it, and UpdateBeforeSend, run
 * by the manager before each bundle, queues velocity and position if they changed since last sent.
 * In the other direction the manager calls UpdateLocalPosition and UpdateVelocity for the peer's
 * units.
 */
#include "Varnhold/Pvp/Battle/EntityPvp.h"

#include "Engine/Components/FactionComponent.h"
#include "Engine/Entities/Entity.h"
#include "Varnhold/Pvp/Battle/EntityPvpManager.h"
#include "Varnhold/Pvp/Battle/MovePvp.h"
#include "Varnhold/Pvp/RoomCommand.h"
#include "Varnhold/Pvp/RoomDataHelper.h"
#include "Varnhold/Pvp/RoomField.h"
#include "stage/core/Object.h"
#include "stage/core/Time.h"

namespace Varnhold::Pvp {
namespace {

using Engine::Components::ActionAnimation;

float SquaredDistance(stage::Vector3 a, stage::Vector3 b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  const float dz = a.z - b.z;
  return dx * dx + dy * dy + dz * dz;
}

bool IsWalking(ActionAnimation animation) {
  return animation == ActionAnimation::Walk || animation == ActionAnimation::Run ||
         animation == ActionAnimation::Move_slowly;
}

}  // namespace

void EntityPvp::OnCreate() { entity_ = GetObject().GetComponent<Engine::Entities::Entity>(); }

Engine::Entities::Entity* EntityPvp::GetEntity() const { return entity_.Get(); }

bool EntityPvp::IsAlive() const { return entity_ && entity_->IsAlive(); }

bool EntityPvp::IsPeers() const {
  // A unit without a faction component counts as local.
  const auto* faction = GetObject().GetComponent<Engine::Components::FactionComponent>();
  return faction != nullptr && faction->Faction() == Engine::Entities::FactionType::Enemy;
}

void EntityPvp::AddBundle(std::string_view command, stage::net::TypedObject data) {
  // Outside an online battle there is no manager, and the command is dropped.
  if (EntityPvpManager* manager = EntityPvpManager::Instance()) manager->AddBundle(entityID_, std::string(command), std::move(data));
}

void EntityPvp::SendAnimation(ActionAnimation animation) {
  if (!IsAlive()) return;
  const double now = stage::Time::TimeSinceStart();
  const double repeat = IsWalking(animation) ? kWalkRepeatSeconds : kAnimationRepeatSeconds;
  // A repeated animation is held back for a while, a different one passes at once. A walk sent at
  // 10.0 s is not repeated before 12.0 s, a non-walking action not before 11.0 s.
  if (animation == lastAnimation_ && now - lastSendAnimation_ < repeat) return;
  stage::net::TypedObject data;
  data.PutInt(RoomField::ACTION_ANIMATION, static_cast<std::int32_t>(animation));
  AddBundle(RoomCommand::UPDATE_ANIMATION, std::move(data));
  lastAnimation_ = animation;
  lastSendAnimation_ = now;
}

void EntityPvp::SendFaceTo(bool forward) {
  // The first call goes out unconditionally: lastFaceTo_ starts as false, so a first false would
  // otherwise look unchanged.
  if (sendFirstTimeSendFaceTo_ && (!IsAlive() || forward == lastFaceTo_)) return;
  stage::net::TypedObject data;
  data.PutBool(RoomField::FACE_TO, forward);
  AddBundle(RoomCommand::UPDATE_FACE_TO, std::move(data));
  sendFirstTimeSendFaceTo_ = true;
  lastFaceTo_ = forward;
}

void EntityPvp::SendFightInformation(const std::string& targetID, ActionAnimation animation) {
  if (!IsAlive()) return;
  stage::net::TypedObject data;
  data.PutUtfString(RoomField::ENTITY_ID_ENEMY, targetID);
  data.PutInt(RoomField::ACTION_ANIMATION, static_cast<std::int32_t>(animation));
  AddBundle(RoomCommand::FIGHT_INFORMATION, std::move(data));
  // Forgets the last animation, so the unit's next real one is sent at once even if it equals the
  // one before the fight.
  lastAnimation_ = ActionAnimation::None;
  if (MovePvp* mover = movePvp_.Get()) mover->StopMoving();
}

void EntityPvp::SendTakeDame(float amount) {
  stage::net::TypedObject data;
  data.PutFloat(RoomField::DAMAGE, amount);
  AddBundle(RoomCommand::TAKE_DAME, std::move(data));
}

// No check for being alive here or in SendTakeDame, so these reports still go out for a unit that
// has just died.
void EntityPvp::SendDie() { AddBundle(RoomCommand::DIE); }

void EntityPvp::SendSpawnInformation() { AddBundle(RoomCommand::MAGIC_SPAWN); }

void EntityPvp::SendStopFighting() {
  if (IsAlive()) AddBundle(RoomCommand::STOP_FIGHTING);
}

void EntityPvp::SendVelocity(stage::Vector2 velocity) {
  // Several changes between two rounds collapse into the last one.
  if (IsAlive()) lastVelocity_ = velocity;
}

void EntityPvp::UpdateBeforeSend() {
  if (!IsAlive() || IsPeers() || isStatue) return;
  const float dx = lastSendVelocity_.x - lastVelocity_.x;
  const float dy = lastSendVelocity_.y - lastVelocity_.y;
  // Compares squared lengths: 1e-10 means a change of about 0.00001 units. The -9999 starting
  // values make the first round send even a zero velocity.
  if (dx * dx + dy * dy >= kSendTolerance) {
    stage::net::TypedObject data;
    RoomDataHelper::PutVector3(data, {lastVelocity_.x, lastVelocity_.y, 0.0F});
    AddBundle(RoomCommand::UPDATE_VELOCITY, std::move(data));
    lastSendVelocity_ = lastVelocity_;
  }
  const stage::Vector3 position = GetTransform().LocalPosition();
  if (SquaredDistance(lastSendPosition_, position) >= kSendTolerance) {
    stage::net::TypedObject data;
    RoomDataHelper::PutVector3(data, position);
    AddBundle(RoomCommand::UPDATE_POSITION, std::move(data));
    lastSendPosition_ = position;
  }
}

void EntityPvp::UpdateLocalPosition(stage::Vector3 position) { GetTransform().SetLocalPosition(position); }

void EntityPvp::UpdateVelocity(stage::Vector2 velocity) {
  if (MovePvp* mover = movePvp_.Get()) mover->UpdateVelocityFromServer(velocity);
}

}  // namespace Varnhold::Pvp
