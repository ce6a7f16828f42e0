/*
 * Runs the online battle from the waiting banner to the way out. Server messages are pumped after
 * the frame's battle step, filtered by room and passed to Handle; those arriving before the
 * battlefield's view exists wait in early_ until LoadLevel replays them. The battle stays paused
 * from OnShowDialogBeginGame until START_GAME. It can end by a falling statue, the opponent
 * leaving, quitting or a lost connection, and the flags resultDecided_, resultShown_, isQuit_ and
 * connectionLost_ keep these ends from overlapping. Callbacks hold a weak handle to the scene and
 * do nothing once it is gone.
 */
#include "Varnhold/Pvp/Battle/LevelScenePvP.h"

#include "Content/Battle/Battlefield.h"
#include "Varnhold/Dialog/Battle/BattleMessage.h"
#include "Varnhold/Dialog/Battle/DialogBeginGamePvP.h"
#include "Varnhold/Dialog/Battle/DialogLostConnectionPVP.h"
#include "Varnhold/Dialog/Battle/DialogPause.h"
#include "Varnhold/Manager/Ads/AdsContoller.h"
#include "Varnhold/Manager/Audio/AudioManager.h"
#include "Varnhold/Manager/Scenes/PrefabManager.h"
#include "Varnhold/Manager/Scenes/SceneLoader.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/Manager/Storage/PlayerPrefs.h"
#include "Varnhold/Pvp/Battle/DialogDefeatedPvp.h"
#include "Varnhold/Pvp/Battle/DialogVictoryPvp.h"
#include "Varnhold/Pvp/Battle/EntityPvpManager.h"
#include "Varnhold/Pvp/Battle/LevelViewPvp.h"
#include "Varnhold/Pvp/Lobby/Lobby.h"
#include "Varnhold/Pvp/Lobby/PvpManager.h"
#include "Varnhold/Pvp/Lobby/ServerConnection.h"
#include "Varnhold/Pvp/RoomCommand.h"
#include "Varnhold/Pvp/RoomDataHelper.h"
#include "Varnhold/Pvp/RoomField.h"
#include "Varnhold/UI/Battle/CreateButton.h"
#include "Varnhold/Utils/TaskExtensions.h"
#include "stage/base/Log.h"
#include "stage/core/Object.h"
#include "stage/core/Templates.h"
#include "stage/core/Time.h"
#include "stage/locale/Localization.h"
#include "stage/tween/Tweens.h"
#include "stage/ui/Canvas.h"

namespace Varnhold::Pvp {
namespace {

using Engine::Entities::FactionType;
using Engine::Manager::ControlCommand;
using Manager::ServiceLocator;
using stage::net::NetEvent;
using stage::net::NetEventType;

// The messages that act on the battle; anything else the server says is not the battle's.
bool IsGameMessage(const std::string& cmd) {
  return cmd == RoomCommand::START_GAME || cmd == RoomCommand::SPAWN_ENTITY ||
         cmd == RoomCommand::CREATE_ENTITY_FROM_CLIENT || cmd == RoomCommand::CHANGE_CONTROL_COMMAND ||
         cmd == RoomCommand::SEND_BUNDLE || cmd == RoomCommand::SEND_NAME;
}

// Prefers the template held by the prefab service and falls back to loading it by name, so a
// missing service or an empty handle does not stop the battle.
const stage::Object* OnlineBattlefield() {
  if (ServiceLocator::HasService<Manager::PrefabManager>()) {
    const Manager::TemplateHandle& field = ServiceLocator::Resolve<Manager::PrefabManager>().LevelPvp;
    if (field) return field.Get();
  }
  return stage::Templates::Load(Content::kLevelPvpTemplate);
}

stage::Task<void> LoadScene(std::string scene) {
  (void)co_await ServiceLocator::Resolve<Manager::SceneLoader>().LoadScene<stage::Component>(std::move(scene));
}

void LoadThroughLoader(const char* scene) {
  // LoadScene resolves the service without a check of its own, so the check has to be made before
  // the task starts.
  if (!ServiceLocator::HasService<Manager::SceneLoader>()) {
    stage::Log::Error(std::string("LevelScenePvP: no scene loader to open ") + scene);
    return;
  }
  Utils::TaskExtensions::Forget(LoadScene(scene));
}

void ForceHideBanner() {
  const auto& ads = Manager::AdsContoller::GetInstance();
  if (ads.BannerShowed()) ads.HideBannerAd(Manager::AdSpaceId::RectangleBanner);
}

}  // namespace

void LevelScenePvP::OnCreate() {
  LevelScene::OnCreate();
  // Remembers which client the listeners were put on. OnUpdate and OnDestroy compare it with the
  // current connection before using it, so a client that has been replaced is not touched through
  // this pointer.
  gameClient_ = ServerConnection::Connection();
  if (gameClient_ == nullptr) {
    stage::Log::Error("LevelScenePvP: the game-server client is not set up");
    return;
  }
  const stage::Handle<LevelScenePvP> self(this);
  const auto listen = [this, self](NetEventType type, void (LevelScenePvP::*handler)(const NetEvent&)) {
    // Type and id are stored together because RemoveEventListener needs both in OnDestroy.
    listeners_.emplace_back(type, gameClient_->AddEventListener(type, [self, handler](const NetEvent& event) {
                              if (self) (self.Get()->*handler)(event);
                            }));
  };
  listen(NetEventType::ExtensionResponse, &LevelScenePvP::OnExtensionResponse);
  listen(NetEventType::UserExitRoom, &LevelScenePvP::OnUserExitRoom);
  listeners_.emplace_back(NetEventType::ConnectionLost,
                          gameClient_->AddEventListener(NetEventType::ConnectionLost, [self](const NetEvent&) {
                            if (!self) return;
                            // The view's own stop: frozen game, listeners gone, the dialog once.
                            if (LevelViewPvp* view = self->GetLevelViewPvp()) {
                              view->ShowConnectionLost();
                            } else {
                              self->ShowConnectionLostDialog();
                            }
                          }));
}

void LevelScenePvP::OnUpdate() {
  LevelScene::OnUpdate();
  // The battle's messages arrive after this frame's battle step, paused or not.
  if (gameClient_ != nullptr && ServerConnection::Connection() == gameClient_) gameClient_->ProcessEvents();
}

void LevelScenePvP::OnDestroy() {
  StopRepeats();
  LevelScene::OnDestroy();
  if (LevelViewPvp* view = levelViewPvp_.Get()) {
    view->sendNameCallBack = nullptr;
    view->showConnectionLostDialog = nullptr;
  }
  // The client outlives the scene: nothing of the scene may stay on it.
  if (gameClient_ != nullptr && ServerConnection::Connection() == gameClient_) {
    for (const auto& [type, id] : listeners_) gameClient_->RemoveEventListener(type, id);
  }
  listeners_.clear();
}

// --- the battle's set-up

void LevelScenePvP::LoadLevel() {
  const stage::Object* battlefield = OnlineBattlefield();
  if (battlefield == nullptr) {
    stage::Log::Error("LevelScenePvP: the online battlefield template is missing");
    return;
  }
  // The cast gives null when the template carries another kind of view. Nothing could apply the
  // waiting messages then, so they are thrown away below.
  auto* view = dynamic_cast<LevelViewPvp*>(PlaceBattlefield(*battlefield));
  levelViewPvp_ = view;
  if (view == nullptr) {
    stage::Log::Error("LevelScenePvP: the online battlefield carries no online view");
    early_.clear();
    return;
  }
  const stage::Handle<LevelScenePvP> self(this);
  // The view sends this device's name and reports a lost connection through these two callbacks;
  // OnDestroy takes them off again.
  view->sendNameCallBack = [self] {
    if (self) self->SendName();
  };
  view->showConnectionLostDialog = [self] {
    if (self) self->ShowConnectionLostDialog();
  };
  SetUpSceneCallBack();
  // What the opponent's faster device said before this one's view existed (its starting units,
  // its name) is applied now, in order.
  auto early = std::exchange(early_, {});
  for (const auto& [cmd, params] : early) Handle(cmd, params);
}

void LevelScenePvP::LoadBackground() { LoadBackgroundNumber(kBackground); }

void LevelScenePvP::SetMenuSoldier() {
  // Switches on the whole set of unit buttons, skipping empty slots.
  for (UI::CreateButton* button : createButtons) {
    if (button != nullptr) button->GetObject().SetActive(true);
  }
}

void LevelScenePvP::OnShowDialogBeginGame() {
  stage::Log::Info("LevelScenePvP: the battle waits for the start");
  // The opponent may have left while the scene was loading. Returning here also means Ready is not
  // sent, and the player goes back to the lobby after the notice.
  if (!ServerConnection::GetOpponentUser()) {
    ShowOpponentExit();
    return;
  }
  if (auto* audio = Audio()) {
    audio->ChangeMusic(GetLevelMode() == Engine::Manager::LevelMode::Defense ? Manager::Audio::PlayingDefense
                                                                             : Manager::Audio::PlayingDual);
  }
  // Held until the server starts both devices.
  SetPause(true);
  stage::Canvas* canvas = ResultCanvas();
  Dialog::DialogBeginGamePvP* banner = canvas != nullptr ? Dialog::DialogBeginGamePvP::Create() : nullptr;
  if (banner == nullptr) {
    // Without a banner there is no button to press, so the device reports ready by itself;
    // otherwise the battle would stay held.
    Ready();
    return;
  }
  dialogBeginGame_ = banner;
  const stage::Handle<LevelScenePvP> self(this);
  banner->SetTitle(stage::Localization::Main().Translate("destroy_enemy_statue")).SetDescription("");
  // Ready merely tells the server; the pause stays until START_GAME comes back.
  banner->SetOnReadyCallBack([self] {
    if (self) self->Ready();
  });
  // Leaving before the start still leaves the room: the next lobby visit must find the user free.
  banner->SetOnExitCallBack([self] {
    if (self) self->OnQuit();
  });
  const stage::Handle<Dialog::DialogBeginGamePvP> opened(banner);
  banner->OnDidShow([opened] {
    if (opened) opened->DoOpen();
  });
  // A banner tapped away early leaves the battle held: both devices start on the server's word.
  banner->OnDidHide([self] {
    if (self && self->isStarted_ && !self->GetIsEnd()) self->SetPause(false);
  });
  banner->Show(*canvas);
}

// --- messages

void LevelScenePvP::SendToRoom(std::string command, stage::net::TypedObject params) const {
  // Client and room are looked up anew for each message. With no connection or no joined room the
  // message is dropped without an error.
  stage::net::Client* client = ServerConnection::Connection();
  const stage::net::RoomPtr room = client != nullptr ? client->LastJoinedRoom() : nullptr;
  if (room) client->Send(stage::net::ExtensionRequest{std::move(command), std::move(params), room});
}

void LevelScenePvP::Ready() { SendToRoom(std::string(RoomCommand::READY_GAME_SCENE)); }

void LevelScenePvP::PingServer() { SendToRoom(kPing); }

void LevelScenePvP::SendCommandControl(ControlCommand command) {
  stage::net::TypedObject params;
  // The enum's number goes over the wire, and the other device's Handle switches on 0 for retreat,
  // 1 for defense and 2 for attack. Changing the enum's values would change the meaning of the
  // orders between the devices.
  params.PutInt(RoomField::CONTROL_COMMAND_TYPE, static_cast<std::int32_t>(command));
  RoomDataHelper::PutCommandPrefix(params, RoomCommand::CHANGE_CONTROL_COMMAND);
  SendToRoom(std::string(RoomCommand::CHANGE_CONTROL_COMMAND), std::move(params));
}

void LevelScenePvP::SendName() {
  stage::net::TypedObject params;
  // The name comes from the player's stored settings, under the key the lobby uses for it.
  params.PutUtfString(RoomField::OPPONENT_NAME, Manager::PlayerPrefs::Primary().GetString(Lobby::userNameKey));
  RoomDataHelper::PutCommandPrefix(params, RoomCommand::SEND_NAME);
  SendToRoom(std::string(RoomCommand::SEND_NAME), std::move(params));
}

// Like the two handlers below, runs the campaign's own handling first and then tells the peer,
// whose device gives the same order to its enemy army.
void LevelScenePvP::OnRetreatButtonClicked() {
  LevelScene::OnRetreatButtonClicked();
  SendCommandControl(ControlCommand::Retreat);
}

void LevelScenePvP::OnDefenseButtonClicked() {
  LevelScene::OnDefenseButtonClicked();
  SendCommandControl(ControlCommand::Defense);
}

void LevelScenePvP::OnAttackButtonClicked() {
  LevelScene::OnAttackButtonClicked();
  SendCommandControl(ControlCommand::Attack);
}

void LevelScenePvP::OnExtensionResponse(const NetEvent& event) {
  if (GetIsEnd() || event.cmd.empty() || !IsGameMessage(event.cmd)) return;
  // Only the current game room's messages belong to this battle.
  const stage::net::RoomPtr room = gameClient_ != nullptr ? gameClient_->LastJoinedRoom() : nullptr;
  // A message that names no room is let through. One that names a room is dropped if its id
  // differs from the last joined room's, or if no room is joined.
  if (event.room && (!room || event.room->id != room->id)) return;
  if (!levelViewPvp_) {
    // Command and parameters are kept together in order of arrival, since a unit must be created
    // before later messages can refer to it.
    early_.emplace_back(event.cmd, event.params);
    return;
  }
  Handle(event.cmd, event.params);
}

void LevelScenePvP::Handle(const std::string& cmd, const stage::net::TypedObject& params) {
  // Tested again although OnExtensionResponse has done so, because LoadLevel calls this directly
  // for the waiting messages, and one of those could follow the end.
  if (GetIsEnd()) return;
  LevelViewPvp* view = levelViewPvp_.Get();
  if (cmd == RoomCommand::START_GAME) {
    // A repeated start must not start a second keep-alive.
    if (isStarted_) return;
    // From now on the pause button works, and closing the begin banner may lift the pause.
    isStarted_ = true;
    const stage::Handle<LevelScenePvP> self(this);
    // The first ping goes out one full interval after the start, not at once.
    ping_ = InvokeRepeating(kPingSeconds, kPingSeconds, [self] {
      if (self) self->PingServer();
    });
    // Closes the banner only once it has faded in; a player taps a later one away.
    if (Dialog::DialogBeginGamePvP* banner = dialogBeginGame_.Get()) banner->OnClickOutSide();
    SetPause(false);
  } else if (cmd == RoomCommand::SPAWN_ENTITY || cmd == RoomCommand::CREATE_ENTITY_FROM_CLIENT) {
    const auto id = RoomDataHelper::GetEntityID(params);
    const auto type = RoomDataHelper::GetEntityType(params);
    const auto faction = RoomDataHelper::GetFactionType(params);
    // What the peer made itself is always its own: the enemy's here.
    const bool mirrored = cmd == RoomCommand::CREATE_ENTITY_FROM_CLIENT;
    // All three fields are needed to build the unit. SPAWN_ENTITY may name either side, while a
    // unit the peer created must be an Enemy here; with any other faction it is dropped.
    if (view == nullptr || !id || !type || !faction || (mirrored && *faction != FactionType::Enemy)) {
      stage::Log::Warning("LevelScenePvP: an unusable unit announcement \"" + cmd + "\" is dropped");
      return;
    }
    (void)view->CreateEntityFromServer(*id, *type, *faction, "");
  } else if (cmd == RoomCommand::CHANGE_CONTROL_COMMAND) {
    const auto order = params.GetInt(RoomField::CONTROL_COMMAND_TYPE);
    // A missing order must not be read as 0, which would be a retreat.
    if (view == nullptr || !order) return;
    switch (*order) {
      case 0:
        view->EnemyRetreat();
        break;
      case 1:
        view->EnemyDefense();
        break;
      case 2:
        view->EnemyAttack();
        break;
      default:
        stage::Log::Error("LevelScenePvP: unknown army order " + std::to_string(*order));
    }
  } else if (cmd == RoomCommand::SEND_BUNDLE) {
    // Unit reports go to the registry as they are; it picks out the units and checks their side.
    if (EntityPvpManager* registry = EntityPvpManager::Instance()) registry->HandleBundle(params);
  } else if (cmd == RoomCommand::SEND_NAME) {
    if (const auto name = params.GetUtfString(RoomField::OPPONENT_NAME); view != nullptr && name) {
      view->UpdateStatueName(*name);
    }
  }
}

// --- the end

void LevelScenePvP::StopRepeats() {
  // Several endings call this, some one after another. Resetting the handle makes a second call do
  // nothing.
  if (ping_.Valid()) StopRoutine(ping_);
  ping_ = {};
}

void LevelScenePvP::OnStatueStartToFall(FactionType faction) {
  // From the moment a statue starts to fall, the result stands: an opponent who leaves during the
  // fall no longer causes a win in OnUserExitRoom.
  resultDecided_ = true;
  LevelScene::OnStatueStartToFall(faction);
}

void LevelScenePvP::OnUserExitRoom(const NetEvent& event) {
  const stage::net::Client* client = gameClient_;
  const stage::net::RoomPtr room = client != nullptr ? client->LastJoinedRoom() : nullptr;
  // Only the opponent leaving this battle's room counts, and only while the result is open.
  if (!event.user || !event.room || !room || !room->isGame || event.room->id != room->id) return;
  // The event also comes for this device's own exit, which is not a win.
  if (client->MySelf() && event.user->id == client->MySelf()->id) return;
  // Placed before the checks below, so the keep-alive ends with the opponent's exit even when the
  // result is already decided.
  StopRepeats();
  if (isQuit_ || GetIsEnd() || resultDecided_) return;
  stage::Log::Info("LevelScenePvP: the opponent has left the battle");
  resultDecided_ = true;
  // True because the player who stays wins.
  OnBattleEnded(true);
  // Nothing may topple the abandoned statue for a second result.
  SetPause(true);
  const stage::Handle<LevelScenePvP> self(this);
  // The result dialog comes after the wait and the interstitial. ShowDialogLevelComplete has its
  // own guard in case another ending got there first.
  WaitThen([self] {
    if (self) self->ShowDialogLevelComplete(true);
  });
}

void LevelScenePvP::WaitThen(std::function<void()> then) {
  // The next step is handed to the ad call as its callback, so it follows the ad instead of
  // running beside it.
  AfterWaiting([then = std::move(then)] { Manager::AdsContoller::GetInstance().ShowInterstitial(kPlaying, then); });
}

void LevelScenePvP::ShowDialogLevelComplete(bool win) {
  // One result, paid once, whichever way it came.
  if (resultShown_) return;
  resultShown_ = true;
  stage::Log::Info(win ? "LevelScenePvP: the battle is won" : "LevelScenePvP: the battle is lost");
  resultDecided_ = true;
  // Makes later battle messages be ignored and keeps a closing pause dialog from resuming the
  // battle.
  SetIsEnd(true);
  StopRepeats();
  const stage::Handle<LevelScenePvP> self(this);
  const auto leave = [self] {
    if (self) self->LeaveToMainMenu();
  };
  stage::Canvas* canvas = ResultCanvas();
  if (win) {
    if (DialogVictoryPvp* victory = canvas != nullptr ? DialogVictoryPvp::Create() : nullptr) {
      // This call already pays the coins, before the dialog is visible. The resultShown_ guard
      // above is what keeps a second result from paying again.
      victory->UpdateInfo(kWinCoins, BattleStartSeconds());
      victory->SetGoToLobbyCallback(leave);
      victory->Show(*canvas);
    }
  } else if (DialogDefeatedPvp* defeat = canvas != nullptr ? DialogDefeatedPvp::Create() : nullptr) {
    defeat->SetGoToLobbyCallback(leave);
    defeat->Show(*canvas);
  }
  PvpManager::TrackPvpResult(win);
  Dialog::PlayBattleSound(win ? Manager::Audio::PopupWin : Manager::Audio::PopupDefeated);
  // Runs even when the player has left the scene by then: the next lobby visit must not find the
  // user still in this game room. It holds the room's id only, never the scene.
  const stage::net::RoomPtr room = gameClient_ != nullptr ? gameClient_->LastJoinedRoom() : nullptr;
  // The id is taken now, while the room joined is still this battle's.
  const std::int32_t roomId = room ? room->id : 0;
  (void)stage::DelayedCall(
      kLeaveSeconds,
      [roomId] {
        // Everything is looked up again when the delay ends. If the battle was in room 12 and the
        // user has since joined room 15, the ids differ and neither the leave nor the logout is
        // sent.
        stage::net::Client* client = ServerConnection::Connection();
        const stage::net::RoomPtr current = client != nullptr ? client->LastJoinedRoom() : nullptr;
        if (current == nullptr || current->id != roomId) return;
        client->Send(stage::net::LeaveRoomRequest{current});
        client->Send(stage::net::LogoutRequest{});
      },
      true);
}

void LevelScenePvP::OnPauseButtonClicked() {
  // Before the start the battle is held for both devices, and closing this dialog would lift that
  // hold too early.
  if (!isStarted_) return;
  stage::Canvas* canvas = ResultCanvas();
  Dialog::DialogPause* dialog = canvas != nullptr ? Dialog::DialogPause::Create() : nullptr;
  if (dialog == nullptr) return;
  if (auto* audio = Audio()) audio->PlaySound(Manager::Audio::Tap, nullptr);
  SetPause(true);
  const stage::Handle<LevelScenePvP> self(this);
  // Quitting goes through OnQuit, which marks the battle as ended.
  dialog->SetCallback({[] {}, nullptr, [self] {
                         if (self) self->OnQuit();
                       }});
  dialog->OnDidHide([self] {
    // After quitting the end flag is set, so hiding the dialog leaves the battle paused while the
    // way out runs.
    if (self && !self->GetIsEnd()) self->SetPause(false);
  });
  dialog->Show(*canvas);
}

void LevelScenePvP::OnQuit() {
  if (isQuit_) return;
  // The flags are set before the leave request, so room events that follow cannot turn the quit
  // into a win.
  isQuit_ = true;
  resultDecided_ = true;
  SetIsEnd(true);
  StopRepeats();
  if (stage::net::Client* client = ServerConnection::Connection()) {
    // Sent before the wait and the ad, so the server hears of the exit without delay. The leave
    // goes first because the logout ends the session.
    client->Send(stage::net::LeaveRoomRequest{});
    client->Send(stage::net::LogoutRequest{});
  }
  const stage::Handle<LevelScenePvP> self(this);
  // Goes to the menu without passing through ShowDialogLevelComplete, so a quit shows no result
  // dialog and pays no coins.
  WaitThen([self] {
    if (self) self->LeaveToMainMenu();
  });
}

void LevelScenePvP::ShowOpponentExit() {
  // The popup is optional; the return to the lobby is scheduled with or without it.
  if (stage::Object* popup = opponentExitPopup.Get()) popup->SetActive(true);
  const stage::Handle<LevelScenePvP> self(this);
  // Dies with the scene: a player who has left by then goes nowhere.
  (void)stage::DelayedCall(
      kOpponentExitSeconds,
      [self] {
        if (self) self->GoToLobby();
      },
      true)
      .SetLink(Life());
}

void LevelScenePvP::ShowConnectionLostDialog() {
  if (connectionLost_) return;
  // Set before the notice is created, so a failed attempt is logged once and not repeated. Both
  // the view's callback and the scene's own listener can lead here.
  connectionLost_ = true;
  stage::Canvas* canvas = ResultCanvas();
  Dialog::DialogLostConnectionPVP* notice = canvas != nullptr ? Dialog::DialogLostConnectionPVP::Create() : nullptr;
  if (notice == nullptr) {
    stage::Log::Error("LevelScenePvP: no connection-lost notice to show");
    return;
  }
  ForceHideBanner();
  notice->Show(*canvas);
}

void LevelScenePvP::GoToLobby() {
  // The banner belongs to the shared ads controller, not to this scene, so it has to be taken down
  // before the next scene loads.
  ForceHideBanner();
  LoadThroughLoader(kLobbyScene);
}

void LevelScenePvP::LeaveToMainMenu() {
  ForceHideBanner();
  // The connection-lost stop froze the game's clock; the menu runs on it.
  stage::Time::SetTimeScale(1.0);
  // Comes last, so the banner is down and the clock is running again before the loader starts.
  LoadThroughLoader(kMainMenuScene);
}

}  // namespace Varnhold::Pvp
