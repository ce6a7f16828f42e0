/*
 * Keeps the networked units by id and moves their commands in both directions. Outgoing: units
 * fill the queue through AddBundle, and a repeating routine lets them add their movement changes,
 * then empties the queue into one request. Incoming: HandleBundle unpacks a received bundle and
 * Apply passes each command to the component that can act on it. Apply first checks which side
 * drives the unit, so a report cannot move or kill a local unit. Units find the manager through a
 * single current handle, set on creation and cleared on destruction.
 */
#include "Varnhold/Pvp/Battle/EntityPvpManager.h"

#include "Engine/Components/DamageReceiver.h"
#include "Engine/Components/Mining.h"
#include "Engine/Components/Towering.h"
#include "Engine/Entities/Entity.h"
#include "Engine/Entities/Soldier.h"
#include "Engine/Entities/Wizard.h"
#include "Varnhold/Pvp/Battle/EntityPvp.h"
#include "Varnhold/Pvp/Battle/MovePvp.h"
#include "Varnhold/Pvp/Lobby/ServerConnection.h"
#include "Varnhold/Pvp/RoomCommand.h"
#include "Varnhold/Pvp/RoomDataHelper.h"
#include "Varnhold/Pvp/RoomField.h"
#include "stage/base/Log.h"
#include "stage/core/Object.h"

namespace Varnhold::Pvp {
namespace {

using Engine::Components::ActionAnimation;

// A weak handle, so Instance gives null once the manager is gone.
stage::Handle<EntityPvpManager>& Current() {
  static stage::Handle<EntityPvpManager> current;
  return current;
}

template <typename T>
T* Part(EntityPvp& unit) {
  return unit.GetObject().GetComponent<T>();
}

}  // namespace

EntityPvpManager* EntityPvpManager::Instance() { return Current().Get(); }

void EntityPvpManager::OnCreate() { Current() = this; }

void EntityPvpManager::OnStart() { InvokeRepeating(0.0, kSendIntervalSeconds, [this] { SendBundles(); }); }

void EntityPvpManager::OnDestroy() {
  // A newer manager may already have taken the place; destroying the old one must not clear it.
  if (Current().Get() == this) Current().Reset();
}

void EntityPvpManager::AddBundle(const std::string& entityID, std::string command, stage::net::TypedObject data) {
  wrappers_.AddBundle(entityID, std::move(command), std::move(data));
}

bool EntityPvpManager::AddNewEntityPvp(EntityPvp& entity) {
  const std::string& id = entity.EntityID();
  // An id whose unit is gone does not count as taken, because GetEntity reads the expired handle
  // as null; the assignment below then replaces that entry.
  if (id.empty() || IsInDictionary(id)) {
    stage::Log::Error("EntityPvpManager: the unit id \"" + id + "\" is empty or already taken; the unit is not registered");
    return false;
  }
  entities_[id] = &entity;
  return true;
}

EntityPvp* EntityPvpManager::GetEntity(const std::string& entityID) const {
  const auto found = entities_.find(entityID);
  return found != entities_.end() ? found->second.Get() : nullptr;
}

void EntityPvpManager::Prune() {
  // An expired handle tests as false, and its entry goes.
  std::erase_if(entities_, [](const auto& entry) { return !entry.second; });
}

void EntityPvpManager::SendBundles() {
  // The loop below dereferences the handles unchecked, so expired ones must be removed first.
  Prune();
  // Runs before the check for an empty queue, since these calls may be what fills it. The peer's
  // units are in the map too, but return without queuing anything.
  for (const auto& [id, unit] : entities_) unit->UpdateBeforeSend();
  if (wrappers_.Empty()) return;
  // Taking the bundle empties the queue before the room is checked, so commands queued outside a
  // game room are lost rather than sent late.
  stage::net::TypedObject params = wrappers_.TakeSendBundle();
  stage::net::Client* client = ServerConnection::Connection();
  const stage::net::RoomPtr room = client != nullptr ? client->LastJoinedRoom() : nullptr;
  if (room && room->isGame) client->Send(stage::net::ExtensionRequest{std::string(RoomCommand::SEND_BUNDLE), std::move(params), room});
}

void EntityPvpManager::HandleBundle(const stage::net::TypedObject& params) {
  ReadSendBundle(params, [this](const std::string& entityID, const std::string& command,
                                const stage::net::TypedObject& data) { Apply(entityID, command, data); });
}

void EntityPvpManager::Apply(const std::string& entityID, const std::string& command,
                             const stage::net::TypedObject& data) {
  EntityPvp* unit = GetEntity(entityID);
  // Reports can name a unit that is already dead or was not created here; they are skipped.
  if (unit == nullptr) return;
  // Damage is what the peer's units did to ours (its own are hurt here already); every other
  // report is about the peer's own units.
  if (command == RoomCommand::TAKE_DAME) {
    // The peer reports a hit under the id of its puppet, which on this device is the local unit.
    if (unit->IsPeers()) return;
    const auto amount = RoomDataHelper::GetDamage(data);
    auto* receiver = Part<Engine::Components::DamageReceiver>(*unit);
    if (amount && receiver != nullptr) receiver->TakeDameFromServer(*amount);
    return;
  }
  if (!unit->IsPeers()) return;
  auto* soldier = Part<Engine::Entities::Soldier>(*unit);
  auto* tower = Part<Engine::Components::Towering>(*unit);
  if (command == RoomCommand::UPDATE_POSITION) {
    if (const auto position = RoomDataHelper::GetVector3(data)) unit->UpdateLocalPosition(*position);
  } else if (command == RoomCommand::UPDATE_VELOCITY) {
    // The velocity travels as a three-part vector whose z the sender sets to 0; x and y are used.
    if (const auto velocity = RoomDataHelper::GetVector3(data)) unit->UpdateVelocity({velocity->x, velocity->y});
  } else if (command == RoomCommand::UPDATE_ANIMATION) {
    const auto animation = RoomDataHelper::GetAnimation(data);
    if (!animation) return;
    const auto action = static_cast<ActionAnimation>(*animation);
    // The order matters: a unit with a Mining part gets its animation there, even if it is a
    // soldier as well.
    if (auto* miner = Part<Engine::Components::Mining>(*unit)) {
      miner->UpdateAnimation(action);
    } else if (soldier != nullptr) {
      soldier->UpdateAnimation(action);
    } else if (tower != nullptr) {
      tower->UpdateAnimation(action);
    }
  } else if (command == RoomCommand::UPDATE_FACE_TO) {
    const auto forward = data.GetBool(RoomField::FACE_TO);
    if (forward && unit->Mover() != nullptr) unit->Mover()->UpdateFaceTo(*forward);
  } else if (command == RoomCommand::FIGHT_INFORMATION) {
    const auto targetID = RoomDataHelper::GetEntityID(data, RoomField::ENTITY_ID_ENEMY);
    EntityPvp* target = targetID ? GetEntity(*targetID) : nullptr;
    const auto animation = RoomDataHelper::GetAnimation(data);
    // The target is looked up in the same registry. If it is gone or the animation is missing, the
    // fight is not started.
    Engine::Entities::Entity* enemy = target != nullptr ? target->GetEntity() : nullptr;
    if (enemy == nullptr || !animation) return;
    if (soldier != nullptr) soldier->FightFromInformation(*enemy, static_cast<ActionAnimation>(*animation));
    if (tower != nullptr) tower->FightFromInformation(*enemy, static_cast<ActionAnimation>(*animation));
  } else if (command == RoomCommand::DIE) {
    if (Engine::Entities::Entity* entity = unit->GetEntity()) entity->KillMe();
    // Frees the id at once, so later commands for this unit find nothing to act on.
    entities_.erase(entityID);
  } else if (command == RoomCommand::MAGIC_SPAWN) {
    if (auto* wizard = Part<Engine::Entities::Wizard>(*unit)) wizard->OnSpawnFromServer();
  } else if (command == RoomCommand::STOP_FIGHTING) {
    if (soldier != nullptr) soldier->StopFighting();
    if (tower != nullptr) tower->StopFighting();
  }
}

}  // namespace Varnhold::Pvp
