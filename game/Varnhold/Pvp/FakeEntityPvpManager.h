// The load-test harness's per-client bundle sender: its fake units by id, and every 0.2 s one
// "17" with everything they queued, to the client's last joined room (the zone when there is none;
// the server ignores it there).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "Varnhold/Pvp/BundleQueue.h"
#include "Varnhold/Pvp/FakePvpEntity.h"

namespace stage::net {
class Client;
}

namespace Varnhold::Pvp {

class FakeEntityPvpManager final {
 public:
  static constexpr double kSendIntervalSeconds = 0.2;

  explicit FakeEntityPvpManager(stage::net::Client& gameClient) : gameClient_(gameClient) {}

  // False when the id is already registered (the unit is not added).
  bool AddNewEntity(const std::string& entityID);
  void AddBundle(const std::string& entityID, std::string command, stage::net::TypedObject data);
  void Update(double dtSeconds);
  void SendFakeData(stage::Random& random);

  [[nodiscard]] std::size_t EntityCount() const { return entities_.size(); }

 private:
  void Send();

  stage::net::Client& gameClient_;
  std::map<std::string, std::unique_ptr<FakePvpEntity>> entities_;
  BundleQueue wrappers_{BundleQueue::LatestOnly::EveryCommand};
  double sinceSendSeconds_ = 0.0;
};

}  // namespace Varnhold::Pvp
