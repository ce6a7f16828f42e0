// The game-server client: one connection, its login, zone, rooms and users, extension requests
// and the lag monitor. I/O runs on the shared network thread; everything the server says waits in
// a bounded queue until the owner calls ProcessEvents once per frame, which applies it to the
// client's state and calls the listeners on the caller's thread. Several clients may live in one
// process. A listener must not destroy the client it is called by.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "stage/net/LagMonitor.h"
#include "stage/net/NetEvent.h"
#include "stage/net/Requests.h"
#include "stage/net/Room.h"
#include "stage/net/Transport.h"

namespace stage::net {

class ClientInbox;
class ClientLink;
struct Inbound;

struct ClientConfig {
  std::string host;
  std::uint16_t port = 9933;
  std::string zone;
};

struct ClientOptions {
  std::size_t maxQueuedMessages = 20000;
  std::size_t maxInboundFrameBytes = 1024 * 1024;
  // What the server accepts; a larger request is refused here instead of costing the session.
  std::size_t maxOutboundFrameBytes = 64 * 1024;
};

class Client final {
 public:
  using TransportFactory = std::function<std::unique_ptr<ITransport>()>;
  using Listener = std::function<void(const NetEvent&)>;
  using ListenerId = std::uint64_t;

  // A client over TCP.
  Client();
  explicit Client(TransportFactory transportFactory, ClientOptions options = {});
  ~Client();
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  // Asynchronous: the outcome is a Connection event. Drops any earlier connection, its state and
  // its unprocessed events.
  void Connect(ClientConfig config);
  // Closes without a ConnectionLost event; unprocessed events are dropped.
  void Disconnect();
  [[nodiscard]] bool IsConnected() const;
  [[nodiscard]] const ClientConfig& Config() const { return config_; }

  // Ignored with a warning when not connected, or not logged in for anything but a login.
  void Send(const Request& request);

  [[nodiscard]] const std::optional<User>& MySelf() const { return mySelf_; }
  [[nodiscard]] const std::string& CurrentZone() const { return zone_; }
  [[nodiscard]] RoomPtr LastJoinedRoom() const;
  [[nodiscard]] std::vector<RoomPtr> JoinedRooms() const;
  // The rooms the server announced (the room list), joined ones in their latest form.
  [[nodiscard]] std::vector<RoomPtr> RoomList() const;
  [[nodiscard]] RoomPtr GetRoomById(std::int32_t roomId) const;

  ListenerId AddEventListener(NetEventType type, Listener listener);
  void RemoveEventListener(NetEventType type, ListenerId id);
  void RemoveAllEventListeners();

  // Delivers the queued events in arrival order. Listener changes, sends and disconnects made by
  // a handler take effect at once, also for the rest of this call.
  void ProcessEvents();

  void EnableLagMonitor(bool enabled, double intervalSeconds = 4.0, std::size_t window = 10);
  [[nodiscard]] LagMonitor& Lag() { return lag_; }

 private:
  void Apply(Inbound& item);
  void ApplyMessage(const Inbound& item);
  void Dispatch(NetEvent event);
  void SendFrame(const TypedObject& message);
  void SendPingIfDue();
  void ResetSession();
  void CloseTransport();
  void StoreJoinedRoom(Room room);
  void ForgetJoinedRoom(std::int32_t roomId);
  void UpdateRoom(std::int32_t roomId, const std::function<void(Room&)>& change);

  TransportFactory transportFactory_;
  ClientOptions options_;
  std::unique_ptr<ITransport> transport_;
  std::shared_ptr<ClientInbox> inbox_;
  std::shared_ptr<ClientLink> link_;
  std::uint64_t generation_ = 0;
  ClientConfig config_;
  bool connected_ = false;

  std::optional<User> mySelf_;
  std::string zone_;
  std::map<std::int32_t, RoomPtr> rooms_;    // every known room by id
  std::vector<std::int32_t> joinedOrder_;   // joined rooms, the last joined last

  LagMonitor lag_;
  std::int32_t nextPingSequence_ = 1;
  std::map<std::int32_t, double> pingsInFlight_;  // sequence to real send time

  struct Registration {
    ListenerId id;
    std::shared_ptr<Listener> listener;
  };
  std::map<NetEventType, std::vector<Registration>> listeners_;
  ListenerId nextListenerId_ = 1;
};

}  // namespace stage::net
