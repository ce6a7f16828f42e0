// The controller of the online battle scene "LevelScene PvP": the campaign battle scene adapted
// to two players. It loads the online battlefield, holds the battle until the server's start,
// relays the player's orders and name, feeds the server's messages to the view and the unit
// registry (queued until the view exists, then replayed in order), keeps the room alive, and
// ends the battle once: when a statue starts to fall, or when the opponent leaves the room.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Manager/ControlCommand.h"
#include "Varnhold/UI/Battle/LevelScene.h"
#include "stage/core/Handle.h"
#include "stage/net/Client.h"

namespace Varnhold::Dialog {
class DialogBeginGamePvP;
}

namespace Varnhold::Pvp {

class LevelViewPvp;

class LevelScenePvP final : public stage::ComponentOf<LevelScenePvP, UI::LevelScene> {
 public:
  static constexpr const char* kLobbyScene = "Lobby";
  static constexpr const char* kPing = "PING_PVP";
  static constexpr int kBackground = 1;
  static constexpr std::int32_t kWinCoins = 1000;
  static constexpr double kPingSeconds = 1.0;
  static constexpr double kLeaveSeconds = 1.0;
  static constexpr double kOpponentExitSeconds = 2.0;

  LevelScenePvP() = default;
  LevelScenePvP(const LevelScenePvP& other) : ComponentOf(other), opponentExitPopup(other.opponentExitPopup) {}

  // The notice that the opponent has gone; set by the scene's author.
  stage::Handle<stage::Object> opponentExitPopup;

  void LoadLevel() override;
  void LoadBackground() override;
  void SetMenuSoldier() override;
  void OnShowDialogBeginGame() override;
  void ShowDialogLevelComplete(bool win) override;
  void OnPauseButtonClicked() override;
  void OnQuit() override;
  void OnRetreatButtonClicked() override;
  void OnDefenseButtonClicked() override;
  void OnAttackButtonClicked() override;
  void OnStatueStartToFall(Engine::Entities::FactionType faction) override;
  virtual void GoToLobby();
  // Back to the main menu (the online dialogs' way out).
  void LeaveToMainMenu();

  void OnExtensionResponse(const stage::net::NetEvent& event);
  void OnUserExitRoom(const stage::net::NetEvent& event);
  void Ready();
  void PingServer();
  void SendCommandControl(Engine::Manager::ControlCommand command);
  void SendName();
  void ShowOpponentExit();

  [[nodiscard]] bool IsStarted() const { return isStarted_; }
  // A statue has started to fall or the opponent's leaving was accepted.
  [[nodiscard]] bool ResultDecided() const { return resultDecided_; }
  [[nodiscard]] LevelViewPvp* GetLevelViewPvp() const { return levelViewPvp_.Get(); }
  // The opening banner while it shows.
  [[nodiscard]] Dialog::DialogBeginGamePvP* GetDialogBeginGame() const { return dialogBeginGame_.Get(); }

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void Handle(const std::string& cmd, const stage::net::TypedObject& params);
  void ShowConnectionLostDialog();
  void SendToRoom(std::string command, stage::net::TypedObject params = {}) const;
  // The waiting dialog, then the end-of-game interstitial, then `then`.
  void WaitThen(std::function<void()> then);
  void StopRepeats();

  stage::net::Client* gameClient_ = nullptr;
  stage::Handle<LevelViewPvp> levelViewPvp_;
  stage::Handle<Dialog::DialogBeginGamePvP> dialogBeginGame_;
  // Game messages that came before the view: replayed in order once it exists.
  std::vector<std::pair<std::string, stage::net::TypedObject>> early_;
  std::vector<std::pair<stage::net::NetEventType, stage::net::Client::ListenerId>> listeners_;
  stage::RoutineHandle ping_;
  bool isStarted_ = false;
  bool isQuit_ = false;
  bool resultDecided_ = false;
  bool resultShown_ = false;
  bool connectionLost_ = false;
};

}  // namespace Varnhold::Pvp
