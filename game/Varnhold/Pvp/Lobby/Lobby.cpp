/*
 * Takes the player from connecting, through login and quick play, to the battle scene. With no
 * shared connection and no single configured address, it first probes the listed servers, lets
 * LatencyChoice pick one and starts connecting again with cfg_ set. From there events drive it: a
 * connection leads to the login, a room join to a quick play or ready request, and the match
 * response to the scene load. GameClient() is the client all these steps use, and OnUpdate must
 * pump it for its events to be handled.
 */
#include "Varnhold/Pvp/Lobby/Lobby.h"

#include "Varnhold/Analytics/AnalyticsController.h"
#include "Varnhold/Manager/PlayerRecord/Module.h"
#include "Varnhold/Manager/Scenes/SceneLoader.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/Manager/Storage/SaveKeys.h"
#include "Varnhold/Pvp/Lobby/LatencyChoice.h"
#include "Varnhold/Pvp/Lobby/PvpConfig.h"
#include "Varnhold/Pvp/Lobby/PvpManager.h"
#include "Varnhold/Pvp/Lobby/ServerConnection.h"
#include "Varnhold/Pvp/RoomCommand.h"
#include "Varnhold/Pvp/RoomField.h"
#include "Varnhold/Scene/SceneMainMenu.h"
#include "Varnhold/Utils/TaskExtensions.h"
#include "Varnhold/Utils/Utils.h"
#include "stage/base/Log.h"
#include "stage/base/Random.h"
#include "stage/core/SceneManager.h"
#include "stage/core/Time.h"
#include "stage/locale/Localization.h"
#include "stage/net/NameRules.h"
#include "stage/tween/Tweens.h"

namespace Varnhold::Pvp {
namespace {

using stage::net::Client;
using stage::net::NetEvent;
using stage::net::NetEventType;

stage::IPreferences& NameStore() { return Manager::SaveKeys::Direct(Manager::SaveKeys::kUserName); }

// An empty handle is skipped, so callers need not test each scene reference.
void SetActive(const stage::Handle<stage::Object>& object, bool active) {
  if (object) object->SetActive(active);
}

// The name as the server will accept it: trimmed, not blank, not too long, printable.
std::optional<std::string> CleanPlayerName(std::string_view text) {
  return stage::net::CleanName(text, stage::net::kMaxPlayerNameCharacters);
}

stage::net::ClientConfig ServerAt(std::string host) {
  return {std::move(host), PvpManager::GetServer_Port(), Lobby::ZONE_NAME};
}

}  // namespace

Lobby::~Lobby() = default;

// The lobby's own client comes first while it exists; OnConnection moves it into ServerConnection,
// after which the same object is found there.
Client* Lobby::GameClient() const { return ownClient_ ? ownClient_.get() : ServerConnection::Connection(); }

void Lobby::OnStart() {
  stage::Time::SetTimeScale(1.0);
  ConnectServer();
}

void Lobby::OnUpdate() {
  if (Client* client = GameClient()) {
    // Pumping stops once a match is accepted, so the lobby processes no more events in the two
    // seconds before the battle scene loads.
    if (!isMatched_) client->ProcessEvents();
    return;
  }
  // Reached only without a game client, which is the case while the servers are being probed.
  UpdateProbeTimeOut();
}

void Lobby::OnDestroy() {
  // The handlers capture a bare this, and the shared client can outlive the lobby, so they must be
  // removed here.
  if (Client* client = GameClient()) client->RemoveAllEventListeners();
}

// ---- connecting ----

void Lobby::ConnectServer() {
  // InitServer goes first because it may create the client that the next call listens to. If it
  // starts probing instead, there is no client yet and ListenToGameClient returns; CheckLatency
  // comes back here later.
  InitServer();
  ListenToGameClient();
}

void Lobby::InitServer() {
  const std::vector<std::string> ips = SplitServerList(PvpManager::GetServer_IPS());
  // A single address needs no comparison, so cfg_ is set at once and the probing below is skipped.
  if (ips.size() == 1) cfg_ = ServerAt(ips.front());
  if (Client* shared = ServerConnection::Connection()) {
    cfg_ = ServerConnection::Configure();
    if (!cfg_) {
      stage::Log::Warning("CFG = null");
      return;
    }
    // An existing but disconnected shared client is reused; the flow goes on in OnConnection.
    if (!shared->IsConnected()) {
      shared->Connect(*cfg_);
      return;
    }
    SetActive(connectingPanel, false);
    if (!shared->MySelf()) {
      GetNameFromPref();
      return;
    }
    // The player is already logged in, so Login is skipped and the name has to be read from the
    // store here. Without a current zone the login step is finished locally; otherwise quick play
    // is requested, unless the last joined room is a game room.
    myName_ = NameStore().GetString(userNameKey);
    if (shared->CurrentZone().empty()) {
      OnLogin();
    } else if (const auto room = shared->LastJoinedRoom(); !room || !room->isGame) {
      SendQuickPlay();
    }
    return;
  }
  // cfg_ stays set after a server has been chosen, so a retry goes back to that server. After a
  // pass in which every probe failed it is still empty, and the retry probes again.
  if (!cfg_) {
    FindLowLatencyServer();
    return;
  }
  ownClient_ = std::make_unique<Client>();
  ownClient_->Connect(*cfg_);
}

void Lobby::ListenToGameClient() {
  Client* client = GameClient();
  if (client == nullptr) return;
  // Clearing first keeps a repeated call on the same client from doubling the handlers. It drops
  // every listener on that client, whoever added it.
  client->RemoveAllEventListeners();
  const auto on = [this, client](NetEventType type, std::function<void(const NetEvent&)> handler) {
    client->AddEventListener(type, std::move(handler));
  };
  on(NetEventType::Connection, [this](const NetEvent& event) { OnConnection(event); });
  on(NetEventType::ExtensionResponse, [this](const NetEvent& event) { OnExtensionResponse(event); });
  on(NetEventType::Login, [this](const NetEvent&) { OnLogin(); });
  on(NetEventType::LoginError, [this](const NetEvent& event) {
    // The name may be what the server refused: ask again once the notice is closed.
    ShowNotify("Login error, reason: " + event.errorMessage, [this] { SetActive(inputNamePanel, true); });
  });
  on(NetEventType::RoomJoin, [this](const NetEvent&) { OnRoomJoin(); });
  on(NetEventType::RoomAdd, [](const NetEvent&) {});
  on(NetEventType::RoomRemove, [](const NetEvent&) {});
  on(NetEventType::RoomCreationError, [this](const NetEvent& event) {
    ShowNotify("Create room error, reason: " + event.errorMessage, {});
  });
  on(NetEventType::RoomJoinError, [this](const NetEvent& event) {
    ShowNotify("Join room error, reason: " + event.errorMessage, {});
  });
  on(NetEventType::ConnectionLost, [this](const NetEvent&) { ShowNotify("Time out", [this] { GoHome(); }); });
  on(NetEventType::ConnectionRetry, [](const NetEvent&) { stage::Log::Info("Lobby: connection retry"); });
  on(NetEventType::ConnectionResume, [](const NetEvent&) { stage::Log::Info("Lobby: connection resumed"); });
}

void Lobby::OnConnection(const NetEvent& event) {
  if (!event.success) {
    ShowNotify(kFailToConnect, [this] { ConnectServer(); });
    return;
  }
  // Only a client made by this lobby is handed over. The object itself does not change, so the
  // listeners already on it go on working; a reused shared client leaves ownClient_ empty and
  // skips this.
  if (ownClient_) {
    ServerConnection::SetConnection(std::move(ownClient_));
    ServerConnection::SetConfigure(cfg_);
  }
  GetNameFromPref();
}

// ---- choosing a server ----

void Lobby::FindLowLatencyServer() {
  ips_ = SplitServerList(PvpManager::GetServer_IPS());
  probeClients_.clear();
  cfgs_.clear();
  // ips_, cfgs_, probeClients_ and latencies_ share one index per address, and 0 marks a slot as
  // open.
  latencies_.assign(ips_.size(), 0);
  FindLatencyProcess_ = 0.0;
  // Set before the first Connect, because CheckLatency ignores results while it is false.
  probing_ = true;
  for (const std::string& ip : ips_) {
    cfgs_.push_back(ServerAt(ip));
    auto& probe = *probeClients_.emplace_back(std::make_unique<Client>());
    probe.AddEventListener(NetEventType::Connection, [this](const NetEvent& event) { OnProbeConnection(event); });
    probe.Connect(cfgs_.back());
  }
}

// Finds the slot by comparing the event's source with the probe pointers. An event from any other
// client gives nullopt, and the handlers then do nothing.
std::optional<std::size_t> Lobby::ProbeOf(const NetEvent& event) const {
  for (std::size_t i = 0; i < probeClients_.size(); ++i) {
    if (event.source == probeClients_[i].get()) return i;
  }
  return std::nullopt;
}

// First step of a probe: connect, log in, switch on the lag monitor, take one measurement. A
// failed connection or login writes -1, so that this server no longer holds up the choice.
void Lobby::OnProbeConnection(const NetEvent& event) {
  const auto slot = ProbeOf(event);
  if (!slot) return;
  Client& probe = *probeClients_[*slot];
  if (!event.success) {
    latencies_[*slot] = -1;
    probe.RemoveAllEventListeners();
    CheckLatency();
    return;
  }
  probe.Send(stage::net::LoginRequest{"", "", ZONE_NAME, {}});
  probe.AddEventListener(NetEventType::Login, [this](const NetEvent& login) { OnProbeLogin(login); });
  probe.AddEventListener(NetEventType::LoginError, [this](const NetEvent& error) { OnProbeLoginError(error); });
}

void Lobby::OnProbeLogin(const NetEvent& event) {
  const auto slot = ProbeOf(event);
  if (!slot) return;
  Client& probe = *probeClients_[*slot];
  probe.EnableLagMonitor(true, 2.0);
  probe.AddEventListener(NetEventType::PingPong, [this](const NetEvent& pong) { OnProbePingPong(pong); });
}

void Lobby::OnProbeLoginError(const NetEvent& event) {
  const auto slot = ProbeOf(event);
  if (!slot) return;
  latencies_[*slot] = -1;
  probeClients_[*slot]->RemoveAllEventListeners();
  probeClients_[*slot]->Disconnect();
  CheckLatency();
}

void Lobby::OnProbePingPong(const NetEvent& event) {
  const auto slot = ProbeOf(event);
  if (!slot) return;
  // The first measurement settles the slot; removing the listeners keeps later ones from changing
  // it.
  latencies_[*slot] = LatencyChoice::SlotOf(event.lagValueMs);
  probeClients_[*slot]->RemoveAllEventListeners();
  CheckLatency();
}

void Lobby::UpdateProbeTimeOut() {
  // Every probe is pumped: a failed one is not connected, yet its failure must still be heard.
  for (const auto& probe : probeClients_) probe->ProcessEvents();
  if (!probing_) return;
  FindLatencyProcess_ += stage::Time::DeltaTime();
  if (FindLatencyProcess_ < FindLatencyTimeOut) return;
  // Slots still open count as failed, so the check below cannot wait again. With {60, 0} the list
  // becomes {60, -1} and the first server wins. This also covers a probe that connected and then
  // went silent.
  for (std::int32_t& latency : latencies_) {
    if (latency == 0) latency = -1;
  }
  CheckLatency();
}

void Lobby::CheckLatency() {
  // Several probes can report after the decision has been made; this lets only one of them act on
  // it.
  if (!probing_) return;
  const LatencyChoice choice = LatencyChoice::Check(latencies_);
  if (choice.outcome == LatencyChoice::Outcome::Waiting) return;
  probing_ = false;
  if (choice.outcome == LatencyChoice::Outcome::AllFailed) {
    ShowNotify(kFailToConnect, [this] { ConnectServer(); });
    return;
  }
  Analytics::AnalyticsController::GetInstance().TrackServerLogin(ips_[choice.index], choice.latencyMs);
  // The probes are silenced and disconnected but not destroyed, since this may be running inside
  // an event handler of one of them and inside the loop that pumps them all.
  for (const auto& probe : probeClients_) {
    probe->RemoveAllEventListeners();
    if (probe->IsConnected()) probe->Disconnect();
  }
  // With cfg_ set, InitServer connects to the chosen server instead of probing again.
  cfg_ = cfgs_[choice.index];
  ConnectServer();
}

// ---- the player's name and the login ----

void Lobby::GetNameFromPref() {
  // The saved name is cleaned again before use; one that no longer passes opens the input panel
  // instead of being sent.
  if (auto saved = CleanPlayerName(NameStore().GetString(userNameKey))) {
    myName_ = std::move(*saved);
    SetActive(inputNamePanel, false);
    Login();
    return;
  }
  SetActive(inputNamePanel, true);
}

void Lobby::SaveName() {
  auto name = CleanPlayerName(nameInput ? nameInput->GetText() : std::string());
  if (!name) return;
  myName_ = std::move(*name);
  // Kept and shown only once the server has taken it (OnLogin): a refused name must not stick.
  Login();
}

void Lobby::SaveNameFromSetting() {
  // Unlike SaveName, this stores the name at once and sends no login, so the server is not told of
  // it here.
  auto name = CleanPlayerName(nameInputSetting ? nameInputSetting->GetText() : std::string());
  if (!name) return;
  myName_ = std::move(*name);
  (void)NameStore().SetString(userNameKey, myName_);
  ShowLoggedAs();
}

void Lobby::Login() {
  Client* client = GameClient();
  // Names can be entered while the connection is down, so it is tested before sending, and closing
  // the notice connects again.
  if (client == nullptr || !client->IsConnected()) {
    ShowNotify(kFailToConnect, [this] { ConnectServer(); });
    return;
  }
  stage::net::TypedObject params;
  params.PutUtfString(RoomField::PLAYER_NAME, myName_);
  params.PutInt(RoomField::LOGIN_TYPE, 1);
  params.PutUtfString(RoomField::LOGIN_CODE, loginCode);
  client->Send(stage::net::LoginRequest{myName_, "", ZONE_NAME, std::move(params)});
}

void Lobby::OnLogin() {
  SetActive(inputNamePanel, false);
  if (!myName_.empty()) (void)NameStore().SetString(userNameKey, myName_);
  ShowLoggedAs();
  SetActive(connectingPanel, true);
  // The call is linked to the lobby's life and holds its own copy of the panel handle, so it does
  // not touch the lobby.
  stage::DelayedCall(1.0, [panel = connectingPanel] { SetActive(panel, false); }, true).SetLink(Life());
}

void Lobby::ShowLoggedAs() {
  if (loggedAsText) loggedAsText->SetText(stage::Localization::Main().Translate("login_as", myName_));
}

// ---- rooms and the match ----

void Lobby::OnRoomJoin() {
  SetActive(connectingPanel, false);
  SetActive(createRoomPanel, false);
  SetActive(roomPanel, false);
  SetActive(findingText, true);
  Client* client = GameClient();
  const auto room = client != nullptr ? client->LastJoinedRoom() : nullptr;
  if (!room) return;
  // Two joins are expected: the common lobby room leads to the quick play request, and any other
  // room is answered with the ready command. isReady_ keeps a further join from repeating that
  // command.
  if (room->name == THE_LOBBY_ROOM_NAME) {
    SendQuickPlay();
  } else if (!isReady_) {
    isReady_ = true;
    client->Send(stage::net::ExtensionRequest{std::string(RoomCommand::READY_LOBBY), {}, room});
  }
}

void Lobby::SendQuickPlay() {
  stage::net::TypedObject params;
  params.PutInt(RoomField::CP, stage::Random::Shared().Range(0, 9344));
  params.PutInt(RoomField::VERSION_CODE, Utils::Utils::GetVersionCode());
  if (Client* client = GameClient()) client->Send(stage::net::ExtensionRequest{std::string(RoomCommand::QUICK_PLAY), params, {}});
}

void Lobby::OnExtensionResponse(const NetEvent& event) {
  // isMatched_ keeps a repeated command from counting the match twice and scheduling a second
  // scene load.
  if (event.cmd != RoomCommand::ENTER_GAME_SCENE || isMatched_) return;
  Client* client = GameClient();
  const auto room = client != nullptr ? client->LastJoinedRoom() : nullptr;
  // A "2" left over from before the player went home has no battle behind it.
  if (!room || !room->isGame || !ServerConnection::GetOpponentUser()) {
    stage::Log::Warning("Lobby: a match without a game room and an opponent is ignored");
    return;
  }
  isMatched_ = true;
  SetActive(findingText, false);
  SetActive(foundPanel, true);
  if (foundText) foundText->SetText(stage::Localization::Main().Translate("found"));
  Manager::ModuleUser& user = Manager::Module::User();
  const std::int32_t count = user.PlayPvPCount() + 1;
  user.SetPlayPvPCount(count);
  // The count already includes this match, so the first and the fifth are tracked, and no others.
  if (count == 1 || count == 5) Manager::Module::Tracking().TrackConversionPvPNTimes(count);
  // Hidden so that the player cannot go home during the delay before the battle loads.
  SetActive(homeButton, false);
  stage::DelayedCall(2.0, [] { stage::SceneManager::Main().LoadScene(kBattleScene); }, true).SetLink(Life());
}

// ---- notices and leaving ----

void Lobby::ShowNotify(std::string text, std::function<void()> onClose) {
  SetActive(notifyPanel, true);
  if (notifyText) notifyText->SetText(std::move(text));
  // A newer notice replaces the callback of one still open, so the earlier action is then not run.
  notifyCallBack_ = std::move(onClose);
}

void Lobby::OnCloseNotify() {
  SetActive(notifyPanel, false);
  // The callback is taken out before it runs, because the action may itself show a notice, as
  // ConnectServer can through a failed Login. Clearing it afterwards would erase the new notice's
  // callback.
  if (auto action = std::exchange(notifyCallBack_, {})) action();
}

void Lobby::OnButtonHomeClicked() { GoHome(); }

void Lobby::GoHome() {
  if (Client* client = GameClient()) {
    // Leaves the room but keeps the connection, which a later lobby can pick up in InitServer. The
    // listeners go now, so no event reaches the lobby while the menu is loading.
    if (client->IsConnected()) client->Send(stage::net::LeaveRoomRequest{});
    client->RemoveAllEventListeners();
  }
  Utils::TaskExtensions::Forget(
      Manager::ServiceLocator::Resolve<Manager::SceneLoader>().LoadScene<Scene::SceneMainMenu>(kMainMenuScene));
}

}  // namespace Varnhold::Pvp
