// The lobby scene: picks a server by latency when there are several, connects, logs in with the
// saved player name (asking for one first), asks for a quick match and opens the online battle
// once the server reports an opponent. The connection it makes is kept for the battle.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Varnhold/Pvp/OnlineSettings.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/core/Object.h"
#include "stage/net/Client.h"
#include "stage/ui/InputField.h"
#include "stage/ui/Text.h"

namespace Varnhold::Pvp {

class Lobby final : public stage::ComponentOf<Lobby> {
 public:
  static constexpr const char* userNameKey = "userName";
  static constexpr const char* ZONE_NAME = "BasicExamples";
  static constexpr const char* THE_LOBBY_ROOM_NAME = "TheLobby";
  static constexpr const char* kBattleScene = "LevelScene PvP";
  static constexpr const char* kMainMenuScene = "MainMenu";
  static constexpr double FindLatencyTimeOut = 10.0;
  static constexpr const char* kFailToConnect = "Fail to connect to server, tap to retry";

  // Set in the scene.
  stage::Handle<stage::Object> connectingPanel;
  stage::Handle<stage::Object> inputNamePanel;
  stage::Handle<stage::Object> findingText;
  stage::Handle<stage::Object> foundPanel;
  stage::Handle<stage::Object> roomPanel;
  stage::Handle<stage::Object> createRoomPanel;
  stage::Handle<stage::Object> homeButton;
  stage::Handle<stage::Text> foundText;
  stage::Handle<stage::Text> loggedAsText;
  stage::Handle<stage::InputField> nameInput;
  stage::Handle<stage::InputField> nameInputSetting;
  stage::Handle<stage::Object> notifyPanel;
  stage::Handle<stage::Text> notifyText;
  // What the client presents at login; a setting, checked by the server.
  std::string loginCode{kDefaultLoginCode};

  Lobby() = default;
  Lobby(const Lobby&) = delete;
  Lobby& operator=(const Lobby&) = delete;
  ~Lobby() override;

  void SaveName();
  void SaveNameFromSetting();
  void OnCloseNotify();
  void OnButtonHomeClicked();

  // The client this lobby talks through: its own until the first connection succeeds, then the
  // shared one.
  [[nodiscard]] stage::net::Client* GameClient() const;
  [[nodiscard]] const std::vector<std::int32_t>& Latencies() const { return latencies_; }
  [[nodiscard]] const std::string& MyName() const { return myName_; }

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void ConnectServer();
  void InitServer();
  void ListenToGameClient();
  void FindLowLatencyServer();
  void OnProbeConnection(const stage::net::NetEvent& event);
  void OnProbeLogin(const stage::net::NetEvent& event);
  void OnProbeLoginError(const stage::net::NetEvent& event);
  void OnProbePingPong(const stage::net::NetEvent& event);
  [[nodiscard]] std::optional<std::size_t> ProbeOf(const stage::net::NetEvent& event) const;
  void UpdateProbeTimeOut();
  void CheckLatency();

  void OnConnection(const stage::net::NetEvent& event);
  void GetNameFromPref();
  void Login();
  void OnLogin();
  void OnRoomJoin();
  void SendQuickPlay();
  void OnExtensionResponse(const stage::net::NetEvent& event);
  void ShowLoggedAs();
  void ShowNotify(std::string text, std::function<void()> onClose);
  void GoHome();

  std::unique_ptr<stage::net::Client> ownClient_;
  std::optional<stage::net::ClientConfig> cfg_;
  std::string myName_;
  bool isReady_ = false;
  // After "2" the queue is left to the battle scene, which replays what came before it.
  bool isMatched_ = false;
  std::function<void()> notifyCallBack_;

  std::vector<std::string> ips_;
  std::vector<std::unique_ptr<stage::net::Client>> probeClients_;
  std::vector<stage::net::ClientConfig> cfgs_;
  std::vector<std::int32_t> latencies_;
  bool probing_ = false;
  double FindLatencyProcess_ = 0.0;
};

}  // namespace Varnhold::Pvp
