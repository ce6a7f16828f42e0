/*
 * Drives fake units on a timer: Update counts time, and Send has each unit queue its movement
 * before the shared queue is drained into one request. Facing and animation queued by SendFakeData
 * wait there for the same request.
 */
#include "Varnhold/Pvp/FakeEntityPvpManager.h"

#include "Varnhold/Pvp/RoomCommand.h"
#include "stage/net/Client.h"

namespace Varnhold::Pvp {

bool FakeEntityPvpManager::AddNewEntity(const std::string& entityID) {
  // The new unit is built before the lookup, so for a known id it is discarded and the registered
  // one stays.
  return entities_.try_emplace(entityID, std::make_unique<FakePvpEntity>(*this, entityID)).second;
}

void FakeEntityPvpManager::AddBundle(const std::string& entityID, std::string command, stage::net::TypedObject data) {
  wrappers_.AddBundle(entityID, std::move(command), std::move(data));
}

void FakeEntityPvpManager::SendFakeData(stage::Random& random) {
  for (auto& [id, entity] : entities_) {
    entity->SendFakeData(random);
  }
}

void FakeEntityPvpManager::Update(double dtSeconds) {
  sinceSendSeconds_ += dtSeconds;
  // The small tolerance lets steps whose floating-point sum falls just short of 0.2 count as a
  // full interval.
  if (sinceSendSeconds_ + 1e-9 < kSendIntervalSeconds) {
    return;
  }
  // Overshoot is dropped: a single 0.5 s step sends once, not twice.
  sinceSendSeconds_ = 0.0;
  Send();
}

void FakeEntityPvpManager::Send() {
  for (auto& [id, entity] : entities_) {
    entity->UpdateBeforeSend();
  }
  if (wrappers_.Empty()) {
    return;
  }
  // Unlike a battle, the room is not checked: the harness exercises the server's tolerance.
  gameClient_.Send(stage::net::ExtensionRequest{std::string(RoomCommand::SEND_BUNDLE), wrappers_.TakeSendBundle(),
                                                gameClient_.LastJoinedRoom()});
}

}  // namespace Varnhold::Pvp
