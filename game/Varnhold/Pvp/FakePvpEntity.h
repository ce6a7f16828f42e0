// A fake unit of the load-test harness: a plain object that streams random state through its
// client's bundle queue, with no battle behind it.
#pragma once

#include <string>

#include "stage/core/Vector.h"

namespace stage {
class Random;
}

namespace Varnhold::Pvp {

class FakeEntityPvpManager;

class FakePvpEntity final {
 public:
  FakePvpEntity(FakeEntityPvpManager& entityManager, std::string entityID);

  // The periodic step: velocity and position every time, without a change test.
  void UpdateBeforeSend();
  // New random position, velocity, facing and animation.
  void SendFakeData(stage::Random& random);
  void SendFaceTo(bool forward);
  void SendAnimation(int animation);

  [[nodiscard]] const std::string& EntityID() const { return entityID_; }

 private:
  FakeEntityPvpManager& entityManager_;
  std::string entityID_;
  stage::Vector3 lastSendPosition_{-9999.0F, -9999.0F, 0.0F};
  stage::Vector2 lastVelocity_{};
  stage::Vector2 lastSendVelocity_{-9999.0F, -9999.0F};
  stage::Vector3 localPosition_{};
};

}  // namespace Varnhold::Pvp
