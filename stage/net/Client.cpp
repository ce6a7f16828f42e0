/*
 * Runs the game-server session on the owner's thread. Requests are encoded, checked for size and
 * handed to the transport; what the server says is taken from the inbox, applied to the state and
 * then passed to the listeners. Each Connect or Disconnect starts a new generation, and inbound
 * items of another generation are skipped. Rooms are shared as immutable snapshots that an update
 * replaces. State is changed before the event that reports it, so a handler that calls back into
 * the client finds it up to date.
 */
#include "stage/net/Client.h"

#include <algorithm>
#include <utility>

#include "stage/base/Clock.h"
#include "stage/base/Log.h"
#include "stage/net/ClientInbox.h"
#include "stage/net/Frame.h"
#include "stage/net/TcpTransport.h"
#include "stage/net/TypedObjectCodec.h"
#include "stage/net/Wire.h"

namespace stage::net {
namespace {

// Pings whose answer never came are forgotten beyond this many.
constexpr std::size_t kMaxPingsInFlight = 16;

// Merges several lambdas into one callable, so std::visit picks the one whose parameter fits the
// request held. A new request type without a fitting lambda does not compile.
template <typename... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};

TypedObject Message(wire::Kind kind) {
  TypedObject message;
  message.PutInt(wire::kKind, static_cast<std::int32_t>(kind));
  return message;
}

std::string RequestName(const Request& request) {
  return std::visit(Overloaded{[](const LoginRequest&) { return std::string("login"); },
                               [](const LogoutRequest&) { return std::string("logout"); },
                               [](const ExtensionRequest& r) { return "extension request \"" + r.cmd + "\""; },
                               [](const LeaveRoomRequest&) { return std::string("leave room"); },
                               [](const CreateRoomRequest&) { return std::string("create room"); },
                               [](const JoinRoomRequest&) { return std::string("join room"); }},
                    request);
}

}  // namespace

Client::Client() : Client([] { return std::make_unique<TcpTransport>(); }) {}

Client::Client(TransportFactory transportFactory, ClientOptions options)
    : transportFactory_(std::move(transportFactory)),
      options_(options),
      inbox_(std::make_shared<ClientInbox>(options.maxQueuedMessages)) {}

// The link shares ownership of the inbox and has no pointer to the client, so a late callback on
// the I/O thread does not reach the destroyed object.
Client::~Client() { CloseTransport(); }

void Client::Connect(ClientConfig config) {
  CloseTransport();
  ResetSession();
  inbox_->Clear();
  connected_ = false;
  // Clear cannot catch what the old link pushes afterwards. The new number does: a leftover of
  // attempt 3 is skipped once generation_ is 4.
  ++generation_;
  config_ = std::move(config);
  if (config_.host.empty()) {
    // The failure goes through the inbox like any other, so listeners hear of it from
    // ProcessEvents and not from inside Connect.
    inbox_->PushState({.kind = Inbound::Kind::OpenFailed, .generation = generation_, .text = "no server address"});
    return;
  }
  const std::string peer = config_.host + ":" + std::to_string(config_.port);
  // The link carries the new generation, so generation_ must be raised before this point.
  link_ = std::make_shared<ClientLink>(inbox_, generation_, peer, options_.maxInboundFrameBytes);
  transport_ = transportFactory_();
  transport_->Open(config_.host, config_.port, link_);
}

void Client::Disconnect() {
  CloseTransport();
  ResetSession();
  inbox_->Clear();
  connected_ = false;
  ++generation_;
}

// connected_ follows the events applied on the owner's thread, while the link's flag drops on the
// I/O thread as soon as the stream ends. Requiring both gives false before Opened is processed and
// also between a loss and its Lost event. True also implies a transport, since link_ and
// transport_ are set and reset together.
bool Client::IsConnected() const { return connected_ && link_ && link_->Open(); }

void Client::CloseTransport() {
  if (link_) {
    // Detaching comes before Close, so an OnClosed caused by our own closing finds the link not
    // open and reports no loss.
    link_->Detach();
    link_.reset();
  }
  if (transport_) {
    transport_->Close();
    transport_.reset();
  }
}

// Forgets the login but keeps listeners, config and connection. nextPingSequence_ also runs on: a
// late answer to ping 7 finds no entry, because the next ping is 8.
void Client::ResetSession() {
  mySelf_.reset();
  zone_.clear();
  rooms_.clear();
  joinedOrder_.clear();
  pingsInFlight_.clear();
  lag_.Reset();
}

void Client::Send(const Request& request) {
  if (!IsConnected()) {
    Log::Warning("Game server: " + RequestName(request) + " ignored, not connected");
    return;
  }
  if (!mySelf_ && !std::holds_alternative<LoginRequest>(request)) {
    Log::Warning("Game server: " + RequestName(request) + " ignored, not logged in");
    return;
  }
  // Turns the "last joined" marker into a real room id: with joinedOrder_ {4, 9} it gives 9, and
  // with no joined room it gives kLeaveNoRoom. Any other value passes unchanged.
  const auto roomToLeave = [this](std::int32_t requested) {
    if (requested != kLeaveLastJoinedRoom) {
      return requested;
    }
    const RoomPtr last = LastJoinedRoom();
    return last ? last->id : kLeaveNoRoom;
  };
  std::visit(Overloaded{
                 [&](const LoginRequest& r) {
                   TypedObject message = Message(wire::Kind::Login);
                   message.PutUtfString(wire::kZone, r.zone)
                       .PutUtfString(wire::kUserName, r.userName)
                       .PutUtfString(wire::kPassword, r.password)
                       .PutObject(wire::kParams, r.params);
                   SendFrame(message);
                 },
                 [&](const LogoutRequest&) { SendFrame(Message(wire::Kind::Logout)); },
                 [&](const ExtensionRequest& r) {
                   TypedObject message = Message(wire::Kind::Extension);
                   message.PutUtfString(wire::kCommand, r.cmd).PutObject(wire::kParams, r.params);
                   // The room id is left out, not sent as a placeholder, when the request names no
                   // room.
                   if (r.room) {
                     message.PutInt(wire::kRoomId, r.room->id);
                   }
                   SendFrame(message);
                 },
                 [&](const LeaveRoomRequest& r) {
                   // Without a given room the last joined one is left; if there is none, nothing
                   // is sent or logged.
                   const RoomPtr room = r.room ? r.room : LastJoinedRoom();
                   if (!room) {
                     return;
                   }
                   TypedObject message = Message(wire::Kind::LeaveRoom);
                   message.PutInt(wire::kRoomId, room->id);
                   SendFrame(message);
                 },
                 [&](const CreateRoomRequest& r) {
                   TypedObject message = Message(wire::Kind::CreateRoom);
                   message.PutUtfString(wire::kName, r.settings.name)
                       .PutUtfString(wire::kGroup, r.settings.groupId)
                       .PutBool(wire::kIsGame, r.settings.isGame)
                       .PutInt(wire::kMaxUsers, r.settings.maxUsers)
                       .PutInt(wire::kMaxSpectators, r.settings.maxSpectators)
                       .PutUtfString(wire::kExtensionId, r.settings.extensionId)
                       .PutUtfString(wire::kExtensionClass, r.settings.extensionClass)
                       .PutBool(wire::kAutoJoin, r.autoJoin)
                       .PutInt(wire::kRoomToLeave, roomToLeave(r.roomIdToLeave));
                   SendFrame(message);
                 },
                 [&](const JoinRoomRequest& r) {
                   TypedObject message = Message(wire::Kind::JoinRoom);
                   message.PutInt(wire::kRoomId, r.roomId).PutInt(wire::kRoomToLeave, roomToLeave(r.roomIdToLeave));
                   SendFrame(message);
                 },
             },
             request);
}

// Both callers check IsConnected first, which guarantees transport_ here. The limit applies to the
// encoded payload before framing: by default 65536 bytes pass and 65537 are refused. A refusal is
// only logged; no event reports it.
void Client::SendFrame(const TypedObject& message) {
  std::string payload = EncodeTypedObject(message);
  if (payload.size() > options_.maxOutboundFrameBytes) {
    Log::Error("Game server: a request of " + std::to_string(payload.size()) + " bytes exceeds the frame limit of " +
               std::to_string(options_.maxOutboundFrameBytes) + " and was not sent");
    return;
  }
  transport_->Send(FramePayload(payload));
}

RoomPtr Client::LastJoinedRoom() const { return joinedOrder_.empty() ? nullptr : GetRoomById(joinedOrder_.back()); }

// In join order, oldest first. No entry is null, because an id enters joinedOrder_ together with
// its room in rooms_, and a removed room leaves both.
std::vector<RoomPtr> Client::JoinedRooms() const {
  std::vector<RoomPtr> joined;
  for (const std::int32_t id : joinedOrder_) {
    joined.push_back(GetRoomById(id));
  }
  return joined;
}

// Ordered by ascending room id, since rooms_ is a sorted map.
std::vector<RoomPtr> Client::RoomList() const {
  std::vector<RoomPtr> list;
  list.reserve(rooms_.size());
  for (const auto& [id, room] : rooms_) {
    list.push_back(room);
  }
  return list;
}

RoomPtr Client::GetRoomById(std::int32_t roomId) const {
  const auto found = rooms_.find(roomId);
  return found != rooms_.end() ? found->second : nullptr;
}

// Ids come from one counter for all event types and are not reused after a removal.
Client::ListenerId Client::AddEventListener(NetEventType type, Listener listener) {
  const ListenerId id = nextListenerId_++;
  listeners_[type].push_back({id, std::make_shared<Listener>(std::move(listener))});
  return id;
}

// The id must be given with the type it was registered under; with another type nothing is
// removed.
void Client::RemoveEventListener(NetEventType type, ListenerId id) {
  const auto found = listeners_.find(type);
  if (found != listeners_.end()) {
    std::erase_if(found->second, [id](const Registration& r) { return r.id == id; });
  }
}

void Client::RemoveAllEventListeners() { listeners_.clear(); }

void Client::EnableLagMonitor(bool enabled, double intervalSeconds, std::size_t window) {
  lag_.Enable(enabled, intervalSeconds, window);
}

void Client::ProcessEvents() {
  SendPingIfDue();
  // Takes the whole queue at once, so items that arrive while handlers run wait for the next call.
  std::deque<Inbound> items = inbox_->TakeAll();
  for (Inbound& item : items) {
    // A handler's Connect or Disconnect makes the rest of the batch stale.
    if (item.generation == generation_) {
      Apply(item);
    }
  }
}

void Client::SendPingIfDue() {
  // TakeDuePing stands last, so it is asked only when a ping can really go out.
  if (!IsConnected() || !mySelf_ || !lag_.TakeDuePing(Clocks::Monotonic().NowSeconds())) {
    return;
  }
  const std::int32_t sequence = nextPingSequence_++;
  // Must be the same clock that ClientLink::OnBytes stamps arrivals with, since the round trip is
  // the difference of the two. The monotonic clock above only decides when a ping is due.
  pingsInFlight_[sequence] = SystemClock().NowSeconds();
  while (pingsInFlight_.size() > kMaxPingsInFlight) {
    // Sequences grow, so the first key is the oldest ping: adding 17 to 1..16 drops 1.
    pingsInFlight_.erase(pingsInFlight_.begin());
  }
  TypedObject ping = Message(wire::Kind::Ping);
  ping.PutInt(wire::kSequence, sequence);
  SendFrame(ping);
}

void Client::Dispatch(NetEvent event) {
  event.source = this;
  const auto found = listeners_.find(event.type);
  if (found == listeners_.end()) {
    return;
  }
  // Handlers may add or remove listeners, which would invalidate a loop over the live vector. The
  // copy also means that a listener added during this event is first called for the next one, and
  // its shared pointers keep a handler alive that removes itself.
  const std::vector<Registration> snapshot = found->second;
  for (const Registration& registration : snapshot) {
    // Looked up afresh each round, because RemoveAllEventListeners may have cleared the map and
    // left the earlier iterator invalid. If A removes C, C is not called even though the copy
    // still lists it.
    const auto& current = listeners_[event.type];
    const bool stillListening =
        std::any_of(current.begin(), current.end(), [&](const Registration& r) { return r.id == registration.id; });
    if (stillListening) {
      (*registration.listener)(event);
    }
  }
}

void Client::Apply(Inbound& item) {
  switch (item.kind) {
    case Inbound::Kind::Opened:
      connected_ = true;
      Dispatch({.type = NetEventType::Connection, .success = true});
      return;
    case Inbound::Kind::OpenFailed:
      Log::Warning("Game server: could not connect to " + config_.host + ":" + std::to_string(config_.port) + ": " +
                   item.text);
      // Closing must precede Dispatch: a handler may call Connect to retry, and closing afterwards
      // would shut the new connection.
      CloseTransport();
      connected_ = false;
      Dispatch({.type = NetEventType::Connection, .success = false});
      return;
    case Inbound::Kind::Lost:
      CloseTransport();
      // The session is already empty when ConnectionLost is delivered, so handlers find no user
      // and no rooms.
      ResetSession();
      connected_ = false;
      Dispatch({.type = NetEventType::ConnectionLost, .reason = item.text});
      return;
    case Inbound::Kind::Message:
      ApplyMessage(item);
      return;
  }
}

// A repeated join moves the room to the end without a duplicate: joining 4 with {4, 9} gives {9,
// 4}. The id is read first because the room is moved away.
void Client::StoreJoinedRoom(Room room) {
  const std::int32_t id = room.id;
  rooms_[id] = std::make_shared<const Room>(std::move(room));
  std::erase(joinedOrder_, id);
  joinedOrder_.push_back(id);
}

// Changes only the join order; the room stays known in rooms_.
void Client::ForgetJoinedRoom(std::int32_t roomId) { std::erase(joinedOrder_, roomId); }

// Copies the room, changes the copy and swaps it in, so a RoomPtr held by a listener or caller
// keeps the old state. An unknown id is ignored.
void Client::UpdateRoom(std::int32_t roomId, const std::function<void(Room&)>& change) {
  const auto found = rooms_.find(roomId);
  if (found == rooms_.end()) {
    return;
  }
  Room copy = *found->second;
  change(copy);
  found->second = std::make_shared<const Room>(std::move(copy));
}

// Applies one server message. Missing required fields drop the message, in some cases with a
// warning, but do not end the connection; an unknown kind is ignored.
void Client::ApplyMessage(const Inbound& item) {
  const TypedObject& message = item.message;
  const auto kind = message.GetInt(wire::kKind);
  const auto roomId = message.GetInt(wire::kRoomId);
  const auto error = message.GetUtfString(wire::kError).value_or("");
  const auto dropped = [&](const char* what) {
    Log::Warning(std::string("Game server: dropped a malformed ") + what + " message");
  };
  if (!kind) {
    dropped("untyped");
    return;
  }
  switch (static_cast<wire::Kind>(*kind)) {
    case wire::Kind::LoginOk: {
      const TypedObject* userObject = message.GetObject(wire::kUser);
      auto user = userObject != nullptr ? DecodeUser(*userObject) : std::nullopt;
      if (!user) {
        dropped("login");
        return;
      }
      // Copied here before the event takes the value by move.
      mySelf_ = user;
      zone_ = message.GetUtfString(wire::kZone).value_or(config_.zone);
      Dispatch({.type = NetEventType::Login, .user = std::move(user)});
      return;
    }
    case wire::Kind::LoginError:
      Dispatch({.type = NetEventType::LoginError, .errorMessage = error});
      return;
    case wire::Kind::LogoutOk:
      // Only the session ends; the transport stays open, so a new login can be sent on the same
      // connection.
      ResetSession();
      Dispatch({.type = NetEventType::Logout});
      return;
    case wire::Kind::RoomList:
      // Merges by id: a listed room replaces the stored one, unlisted rooms stay, and entries that
      // do not decode are skipped. No event is raised.
      if (const auto* list = message.GetObjectArray(wire::kRooms)) {
        for (const TypedObject& entry : *list) {
          if (auto room = DecodeRoom(entry)) {
            rooms_[room->id] = std::make_shared<const Room>(std::move(*room));
          }
        }
      }
      return;
    case wire::Kind::RoomJoin:
    case wire::Kind::RoomAdd: {
      const TypedObject* roomObject = message.GetObject(wire::kRoom);
      auto room = roomObject != nullptr ? DecodeRoom(*roomObject) : std::nullopt;
      if (!room) {
        dropped("room");
        return;
      }
      const std::int32_t id = room->id;
      // Both kinds store the room, but only a join enters it in joinedOrder_.
      if (*kind == static_cast<std::int32_t>(wire::Kind::RoomJoin)) {
        StoreJoinedRoom(std::move(*room));
        Dispatch({.type = NetEventType::RoomJoin, .room = GetRoomById(id)});
      } else {
        rooms_[id] = std::make_shared<const Room>(std::move(*room));
        Dispatch({.type = NetEventType::RoomAdd, .room = GetRoomById(id)});
      }
      return;
    }
    case wire::Kind::RoomRemove: {
      // This pointer keeps the room alive after the erase, so the event can still carry it.
      const RoomPtr room = roomId ? GetRoomById(*roomId) : nullptr;
      if (!room) {
        return;
      }
      rooms_.erase(room->id);
      ForgetJoinedRoom(room->id);
      Dispatch({.type = NetEventType::RoomRemove, .room = room});
      return;
    }
    case wire::Kind::RoomLeft:
      if (roomId) {
        ForgetJoinedRoom(*roomId);
        // The room stays listed, only without our own user. No event is raised for this.
        UpdateRoom(*roomId, [this](Room& room) {
          std::erase_if(room.users, [this](const User& u) { return mySelf_ && u.id == mySelf_->id; });
        });
      }
      return;
    case wire::Kind::RoomJoinError:
      Dispatch({.type = NetEventType::RoomJoinError, .errorMessage = error});
      return;
    case wire::Kind::RoomCreationError:
      Dispatch({.type = NetEventType::RoomCreationError, .errorMessage = error});
      return;
    case wire::Kind::UserEnterRoom:
    case wire::Kind::UserExitRoom: {
      const TypedObject* userObject = message.GetObject(wire::kUser);
      auto user = userObject != nullptr ? DecodeUser(*userObject) : std::nullopt;
      const auto count = message.GetInt(wire::kUserCount);
      if (!user || !roomId || !count || !GetRoomById(*roomId)) {
        dropped("user");
        return;
      }
      const bool enter = *kind == static_cast<std::int32_t>(wire::Kind::UserEnterRoom);
      UpdateRoom(*roomId, [&](Room& room) {
        // Removing first makes a repeated enter replace the user: entering 8 into {7, 8} leaves
        // one 8. The count is the server's figure, not the size of the list.
        std::erase_if(room.users, [&](const User& u) { return u.id == user->id; });
        if (enter) {
          room.users.push_back(*user);
        }
        room.userCount = *count;
      });
      Dispatch({.type = enter ? NetEventType::UserEnterRoom : NetEventType::UserExitRoom,
                .room = GetRoomById(*roomId),
                .user = std::move(user)});
      return;
    }
    case wire::Kind::UserCountChange: {
      const auto count = message.GetInt(wire::kUserCount);
      if (!roomId || !count || !GetRoomById(*roomId)) {
        return;
      }
      UpdateRoom(*roomId, [&](Room& room) { room.userCount = *count; });
      Dispatch({.type = NetEventType::UserCountChange, .room = GetRoomById(*roomId)});
      return;
    }
    case wire::Kind::ExtensionResponse: {
      auto cmd = message.GetUtfString(wire::kCommand);
      const TypedObject* params = message.GetObject(wire::kParams);
      if (!cmd || params == nullptr) {
        dropped("extension response");
        return;
      }
      Dispatch({.type = NetEventType::ExtensionResponse,
                .room = roomId ? GetRoomById(*roomId) : nullptr,
                .cmd = std::move(*cmd),
                .params = *params});
      return;
    }
    case wire::Kind::Pong: {
      const auto sequence = message.GetInt(wire::kSequence);
      const auto sent = sequence ? pingsInFlight_.find(*sequence) : pingsInFlight_.end();
      // No entry means a ping already answered, pushed out by newer ones or cleared with its
      // session.
      if (sent == pingsInFlight_.end()) {
        return;
      }
      // The arrival was stamped on the I/O thread, so waiting in the queue does not count: sent at
      // 100.000, arrived at 100.045 and processed at 100.060 gives 0.045 s.
      const double roundTrip = item.arrivalSeconds - sent->second;
      pingsInFlight_.erase(sent);
      Dispatch({.type = NetEventType::PingPong, .lagValueMs = lag_.AddSample(roundTrip)});
      return;
    }
    default:
      return;
  }
}

}  // namespace stage::net
