/*
 * Makes up unit state and queues it through the manager. SendFakeData only stores position and
 * velocity, which go into the queue at the next UpdateBeforeSend, but it queues facing and
 * animation at once. The manager's queue keeps one bundle per command, so of several calls between
 * two sends only the last values go out.
 */
#include "Varnhold/Pvp/FakePvpEntity.h"

#include "Varnhold/Pvp/FakeEntityPvpManager.h"
#include "Varnhold/Pvp/RoomCommand.h"
#include "Varnhold/Pvp/RoomDataHelper.h"
#include "stage/base/Random.h"

namespace Varnhold::Pvp {

using stage::net::TypedObject;

FakePvpEntity::FakePvpEntity(FakeEntityPvpManager& entityManager, std::string entityID)
    : entityManager_(entityManager), entityID_(std::move(entityID)) {}

void FakePvpEntity::UpdateBeforeSend() {
  TypedObject velocity;
  // The velocity has two components but is sent as a three-component vector, with z fixed at 0.
  RoomDataHelper::PutVector3(velocity, {lastVelocity_.x, lastVelocity_.y, 0.0F});
  entityManager_.AddBundle(entityID_, std::string(RoomCommand::UPDATE_VELOCITY), std::move(velocity));
  lastSendVelocity_ = lastVelocity_;
  TypedObject position;
  RoomDataHelper::PutVector3(position, localPosition_);
  entityManager_.AddBundle(entityID_, std::string(RoomCommand::UPDATE_POSITION), std::move(position));
  lastSendPosition_ = localPosition_;
}

void FakePvpEntity::SendFakeData(stage::Random& random) {
  const auto coordinate = [&] { return static_cast<float>(random.Range(-100, 100)); };
  // Values in a braced list are evaluated left to right, so the random draws are taken in x, y, z
  // order.
  localPosition_ = {coordinate(), coordinate(), coordinate()};
  lastVelocity_ = {coordinate(), coordinate()};
  SendFaceTo(random.Range(0, 2) == 1);
  SendAnimation(random.Range(0, 10));
}

void FakePvpEntity::SendFaceTo(bool forward) {
  entityManager_.AddBundle(entityID_, std::string(RoomCommand::UPDATE_FACE_TO),
                           TypedObject().PutBool(RoomField::FACE_TO, forward));
}

void FakePvpEntity::SendAnimation(int animation) {
  entityManager_.AddBundle(entityID_, std::string(RoomCommand::UPDATE_ANIMATION),
                           TypedObject().PutInt(RoomField::ACTION_ANIMATION, animation));
}

}  // namespace Varnhold::Pvp
