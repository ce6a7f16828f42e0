/*
 * Drives a growing crowd of simulated clients through connection, login, match search and unit
 * spawning. StartTest only sets the target and the timers; Update then adds players, and each one
 * advances through the listeners that Listen registers: connection leads to login, login to
 * QuickMatch, joining to the ready command, and the server's answer to spawn requests. Unit ids
 * that come back go to that player's manager.
 */
#include "Varnhold/Pvp/StressTest.h"

#include <charconv>

#include "Varnhold/Pvp/RoomCommand.h"
#include "Varnhold/Pvp/RoomDataHelper.h"
#include "stage/base/Log.h"
#include "stage/base/Random.h"

namespace Varnhold::Pvp {

using stage::net::NetEvent;
using stage::net::NetEventType;
using stage::net::TypedObject;

// The manager is built on a reference to the client, so the client must be declared first: members
// are constructed in this order and destroyed in reverse.
struct StressTest::FakePlayer {
  stage::net::Client client;
  FakeEntityPvpManager manager{client};
};

StressTest::StressTest(stage::net::ClientConfig config) : config_(std::move(config)) {}

// Defined here because destroying the players needs the complete FakePlayer, which the header only
// declares.
StressTest::~StressTest() = default;

stage::Status StressTest::StartTest(std::string_view playerCountText) {
  int count = 0;
  // Parsing stops at the first character that does not fit, so the end check is what refuses
  // "12a"; a number too large for int comes back as an error.
  const auto [end, error] = std::from_chars(playerCountText.data(), playerCountText.data() + playerCountText.size(), count);
  if (playerCountText.empty() || error != std::errc() || end != playerCountText.data() + playerCountText.size() ||
      count < 1 || count > kMaxPlayerCount) {
    return stage::Status::Fail("the player count must be a whole number from 1 to " + std::to_string(kMaxPlayerCount));
  }
  // Existing players are kept and count towards the new target, so a restart with a smaller number
  // neither adds nor removes any.
  playerTestCount_ = count;
  running_ = true;
  // Starting at a full interval lets the next Update create a player at once instead of after 0.2
  // s.
  sinceCreateSeconds_ = kCreateIntervalSeconds;
  sinceChangeSeconds_ = 0.0;
  return stage::Status::Ok();
}

void StressTest::Update(double dtSeconds) {
  if (running_) {
    sinceCreateSeconds_ += dtSeconds;
    // The small margin absorbs rounding in the summed frame times. At most one player is added per
    // call and surplus time is dropped: a 1 s frame makes one player, not five.
    if (static_cast<int>(players_.size()) < playerTestCount_ && sinceCreateSeconds_ + 1e-9 >= kCreateIntervalSeconds) {
      sinceCreateSeconds_ = 0.0;
      CreateFakePlayer();
    }
    sinceChangeSeconds_ += dtSeconds;
    if (sinceChangeSeconds_ + 1e-9 >= kChangeIntervalSeconds) {
      sinceChangeSeconds_ = 0.0;
      for (auto& player : players_) {
        player->manager.SendFakeData(stage::Random::Shared());
      }
    }
  }
  // Events go first, so that ids they add reach a manager before its update in the same frame.
  for (auto& player : players_) {
    player->client.ProcessEvents();
  }
  for (auto& player : players_) {
    player->manager.Update(dtSeconds);
  }
}

void StressTest::CreateFakePlayer() {
  // Each player has its own allocation, since the listeners keep references to it that must
  // survive the vector growing.
  players_.push_back(std::make_unique<FakePlayer>());
  FakePlayer& player = *players_.back();
  // The listeners must be in place before the connection starts, because its result is what
  // triggers the login.
  Listen(player);
  player.client.Connect(config_);
}

void StressTest::Listen(FakePlayer& player) {
  stage::net::Client& client = player.client;
  client.AddEventListener(NetEventType::Connection, [this, &client](const NetEvent& event) {
    if (event.success) {
      client.Send(stage::net::LoginRequest{"", "", config_.zone, {}});
    } else {
      stage::Log::Warning("Load test: a fake player could not connect");
    }
  });
  client.AddEventListener(NetEventType::Login, [this, &client](const NetEvent&) {
    RefreshLabels();
    QuickMatch(client);
  });
  client.AddEventListener(NetEventType::RoomJoin, [&client](const NetEvent&) {
    client.Send(stage::net::ExtensionRequest{std::string(RoomCommand::READY_LOBBY), {}, client.LastJoinedRoom()});
  });
  client.AddEventListener(NetEventType::ExtensionResponse, [&player](const NetEvent& event) {
    stage::net::Client& own = player.client;
    if (event.cmd == RoomCommand::ENTER_GAME_SCENE) {
      // One set of spawn data, a Sword at the zero position, serves all 40 requests; the units are
      // registered only when the server answers with ids.
      TypedObject spawn = RoomDataHelper::CreateSpawnData(Engine::Entities::EntityType::Sword,
                                                          Engine::Entities::FactionType::Ally, stage::Vector3{});
      for (int i = 0; i < kUnitsPerPlayer; ++i) {
        own.Send(stage::net::ExtensionRequest{std::string(RoomCommand::SPAWN_ENTITY), spawn, own.LastJoinedRoom()});
      }
    } else if (event.cmd == RoomCommand::SPAWN_ENTITY || event.cmd == RoomCommand::CREATE_ENTITY_FROM_CLIENT) {
      if (const auto id = RoomDataHelper::GetEntityID(event.params)) {
        player.manager.AddNewEntity(*id);
      }
    }
  });
  for (const NetEventType type : {NetEventType::RoomJoinError, NetEventType::RoomCreationError, NetEventType::LoginError}) {
    client.AddEventListener(type, [](const NetEvent& event) {
      // The fake player stays idle: a stale room list may send it to a full room.
      stage::Log::Warning("Load test: " + event.errorMessage);
    });
  }
}

void StressTest::QuickMatch(stage::net::Client& client) {
  std::vector<stage::net::RoomPtr> candidates;
  for (const auto& room : client.RoomList()) {
    if (room->isGame && !room->isHidden && !room->isPasswordProtected && room->userCount < room->maxUsers) {
      candidates.push_back(room);
    }
  }
  if (candidates.empty()) {
    stage::net::CreateRoomRequest create;
    create.settings.name = client.MySelf()->name + "'s room";
    create.settings.groupId = std::string(kGameRoomGroup);
    create.settings.isGame = true;
    create.settings.maxUsers = 2;
    create.settings.maxSpectators = 0;
    create.settings.extensionId = std::string(EXTENSION_ID);
    create.settings.extensionClass = std::string(EXTENSION_CLASS);
    // With the join included, a created room leads to the same RoomJoin listener as a found one,
    // so the ready command is sent either way.
    create.autoJoin = true;
    client.Send(create);
    RefreshLabels();
    return;
  }
  // A random pick spreads players that see the same room list over several rooms.
  const auto& chosen = candidates[static_cast<std::size_t>(
      stage::Random::Shared().Range(0, static_cast<int>(candidates.size())))];
  client.Send(stage::net::JoinRoomRequest{chosen->id});
}

void StressTest::RefreshLabels() {
  if (!players_.empty()) {
    // The first client's room list stands for the whole test, so the label shows that client's
    // view, as of the last login or room creation.
    roomText_ = "Rooms: " + std::to_string(players_.front()->client.RoomList().size());
  }
  playerText_ = "Players: " + std::to_string(players_.size());
}

std::vector<stage::net::Client*> StressTest::GameClients() const {
  std::vector<stage::net::Client*> clients;
  for (const auto& player : players_) {
    clients.push_back(&player->client);
  }
  return clients;
}

std::size_t StressTest::FakeUnitCount() const {
  std::size_t count = 0;
  for (const auto& player : players_) {
    count += player->manager.EntityCount();
  }
  return count;
}

}  // namespace Varnhold::Pvp
