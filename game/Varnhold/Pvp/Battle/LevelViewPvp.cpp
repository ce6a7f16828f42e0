/*
 * Builds this device's copy of a battlefield that two devices share, and keeps its units matched
 * with the peer's. Setup first settles which side the device plays, mirrors the field for the
 * second player and gives both statues network ids, and only then runs the campaign setup. An
 * ordinary unit request becomes a message and makes nothing, while instant units and archer towers
 * are made at once under a random id and then announced to the peer. Announced and instant units
 * alike are built and registered in CreateEntityFromServer. Everything that depends on the side
 * goes through PlayerId, which stops the battle when the room is gone.
 */
#include "Varnhold/Pvp/Battle/LevelViewPvp.h"

#include <algorithm>

#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/Health.h"
#include "Engine/Entities/ArcherTower.h"
#include "Engine/Entities/Base.h"
#include "Engine/Entities/Mine.h"
#include "Engine/Entities/RearArea.h"
#include "Engine/Entities/Statue.h"
#include "Engine/Manager/TowerPositionManager.h"
#include "Varnhold/Manager/Storage/PlayerPrefs.h"
#include "Varnhold/Pvp/Battle/EntityPvp.h"
#include "Varnhold/Pvp/Battle/EntityPvpManager.h"
#include "Varnhold/Pvp/Battle/MovePvp.h"
#include "Varnhold/Pvp/Lobby/Lobby.h"
#include "Varnhold/Pvp/Lobby/ServerConnection.h"
#include "Varnhold/Pvp/RoomCommand.h"
#include "Varnhold/Pvp/RoomDataHelper.h"
#include "Varnhold/Pvp/RoomField.h"
#include "Varnhold/UI/Battle/LevelScene.h"
#include "stage/base/Log.h"
#include "stage/core/Object.h"
#include "stage/core/Time.h"
#include "stage/render/TextMesh.h"

namespace Varnhold::Pvp {
namespace {

using Engine::Entities::EntityType;
using Engine::Entities::FactionType;

// Does nothing for a missing object or one without the component, so handles left unset in the
// scene can be passed in.
void SetFaction(stage::Object* object, FactionType faction) {
  if (object == nullptr) return;
  if (auto* component = object->GetComponent<Engine::Components::FactionComponent>()) component->SetFaction(faction);
}

// Anything that is not Ally turns into Ally, so applying it twice restores only Ally and Enemy.
FactionType Other(FactionType faction) { return faction == FactionType::Ally ? FactionType::Enemy : FactionType::Ally; }

// Kinds a device makes for itself or is told to make: trained, summoned or instant units and
// towers, never the battlefield's fixed pieces.
bool IsAnnounceable(EntityType type) {
  // The test excludes by name, so a kind added to EntityType later is accepted unless it is listed
  // here.
  return type != EntityType::Unknown && type != EntityType::Mine && type != EntityType::Statue &&
         type != EntityType::Boss;
}

}  // namespace

// The online battle the units see is this view, and it reads as gone with it.
LevelViewPvp* LevelViewPvp::Instance() { return dynamic_cast<LevelViewPvp*>(Engine::Manager::IOnlineBattle::Current()); }

// From here on IOnlineBattle::Current() gives this view. MovePvp reads that once, in its own
// OnCreate, so units have to be created after this point.
void LevelViewPvp::OnCreate() {
  LevelView::OnCreate();
  Engine::Manager::IOnlineBattle::Use(this, Life());
}

// A missing scene counts as a battle still running.
bool LevelViewPvp::Ended() const {
  const UI::LevelScene* scene = UI::LevelScene::Instance();
  return scene != nullptr && scene->GetIsEnd();
}

// Not a plain getter: a failed lookup freezes the game through ShowConnectionLost. The end of the
// battle is tested first, so leaving the room afterwards does not raise the dialog.
PlayerID LevelViewPvp::PlayerId() {
  if (Ended()) return PlayerID::PLAYER1;
  const stage::net::Client* client = ServerConnection::Connection();
  const stage::net::RoomPtr room = client != nullptr ? client->LastJoinedRoom() : nullptr;
  if (client != nullptr && client->IsConnected() && room && client->MySelf()) {
    const std::int32_t id = client->MySelf()->GetPlayerId(*room);
    // A player id that is neither of the two sides is handled like a lost room.
    if (id == static_cast<std::int32_t>(PlayerID::PLAYER1) || id == static_cast<std::int32_t>(PlayerID::PLAYER2)) {
      _playerId = static_cast<PlayerID>(id);
      return _playerId;
    }
  }
  ShowConnectionLost();
  return PlayerID::PLAYER1;
}

void LevelViewPvp::ShowConnectionLost() {
  // Many readers may find the room gone in one frame: one dialog.
  if (connectionLost_) return;
  // Set before the callback, so that a PlayerId call made while the dialog is being built returns
  // at the check above instead of opening another.
  connectionLost_ = true;
  stage::Log::Warning("LevelViewPvp: the game room or the own user is gone; the battle stops");
  stage::Time::SetTimeScale(0.0);
  // This drops every listener on the client, not just those the battle scene added.
  if (stage::net::Client* client = ServerConnection::Connection()) client->RemoveAllEventListeners();
  if (showConnectionLostDialog) showConnectionLostDialog();
}

// Without a joined room the message is dropped silently, and callers get no sign of it.
void LevelViewPvp::Send(const std::string& command, stage::net::TypedObject params) const {
  stage::net::Client* client = ServerConnection::Connection();
  const stage::net::RoomPtr room = client != nullptr ? client->LastJoinedRoom() : nullptr;
  if (room) client->Send(stage::net::ExtensionRequest{command, std::move(params), room});
}

// --- building the battle

void LevelViewPvp::Initialize(int /*level*/, Engine::Manager::LevelMode levelMode,
                              const std::vector<UI::ICreateButton*>& createButtons,
                              const stage::Component* creatingBonus, const UI::SceneCallback& sceneCallback,
                              const UI::SoldierCountCallback& soldierCountCallback) {
  // Mirroring comes first, so that whatever the base setup reads from these fields already belongs
  // to this device's side. The level passed in is ignored in favour of kLevel.
  InitPvp();
  LevelView::Initialize(kLevel, levelMode, createButtons, creatingBonus, sceneCallback, soldierCountCallback);
  if (PlayerId() != PlayerID::PLAYER2) return;
  const UI::LevelScene* scene = UI::LevelScene::Instance();
  // Only x moves; the target keeps its height and depth. With the template's spawn points at x -8
  // and 20, the second player's own point is at 20 after the swap, so the target goes to 20.
  if (stage::Object* target = scene != nullptr ? scene->PanTarget.Get() : nullptr) {
    stage::Vector3 position = target->GetTransform().Position();
    position.x = StartCameraPosition().x;
    target->GetTransform().SetPosition(position);
  }
}

stage::Vector3 LevelViewPvp::StartCameraPosition() const {
  return providerPosition ? providerPosition->GetTransform().Position() : stage::Vector3{};
}

// Exchanges the places of two objects while the handles keep naming the same ones. If either is
// missing, neither moves.
void LevelViewPvp::Swap(stage::Object* first, stage::Object* second) {
  if (first == nullptr || second == nullptr) return;
  const stage::Vector3 position = first->GetTransform().Position();
  first->GetTransform().SetPosition(second->GetTransform().Position());
  second->GetTransform().SetPosition(position);
}

// Must run once per battle: for the second player a second run would swap everything back.
void LevelViewPvp::InitPvp() {
  if (PlayerId() == PlayerID::PLAYER2) {
    Swap(defensePosition.Get(), enemyDefensePosition.Get());
    Swap(providerPosition.Get(), enemyProviderPosition.Get());
    Swap(towerPosition.Get(), enemyTowerPosition.Get());
    // Here the handles change over and the objects stay where they are, so each object's faction
    // has to be rewritten to fit its new role.
    std::swap(basePoint, enemyBasePoint);
    SetFaction(basePoint.Get(), FactionType::Ally);
    SetFaction(enemyBasePoint.Get(), FactionType::Enemy);
    SwapStatue();
    SwapFieldSides();
  }
  // Read after the swap, so "own" is the statue this device defends. If it has a maximum of 500
  // and the opposing one 800, the opposing one is set to 500.
  auto* own = AllyStatue ? AllyStatue->GetObject().GetComponent<Engine::Components::Health>() : nullptr;
  auto* enemy = EnemyStatue ? EnemyStatue->GetObject().GetComponent<Engine::Components::Health>() : nullptr;
  if (own != nullptr && enemy != nullptr) enemy->SetMaxHealth(own->MaxHealth());
  // Naming before the swap would give the second player's id to the wrong statue.
  NameStatues();
}

// The labels change over with the statues, so that UpdateStatueName can write to allyName and
// enemyName without asking for the side.
void LevelViewPvp::SwapStatue() {
  std::swap(AllyStatue, EnemyStatue);
  std::swap(allyName, enemyName);
  if (AllyStatue) SetFaction(&AllyStatue->GetObject(), FactionType::Ally);
  if (EnemyStatue) SetFaction(&EnemyStatue->GetObject(), FactionType::Enemy);
}

// The second player's own half is the template's far one: its base zones, rear areas and mines
// change sides with the statues.
void LevelViewPvp::SwapFieldSides() {
  for (auto* base : GetObject().GetComponentsInChildren<Engine::Entities::Base>(true)) {
    if (auto* faction = base->GetObject().GetComponent<Engine::Components::FactionComponent>()) {
      // Flipped relative to its present value, not set outright, because the loop meets the bases
      // of both halves.
      faction->SetFaction(Other(faction->Faction()));
    }
  }
  for (auto* rear : GetObject().GetComponentsInChildren<Engine::Entities::RearArea>(true)) {
    if (auto* faction = rear->GetObject().GetComponent<Engine::Components::FactionComponent>()) {
      faction->SetFaction(Other(faction->Faction()));
    }
  }
  // The lists are exchanged first, then each mine's own flag is rewritten to agree with the list
  // it is now in.
  std::swap(allyMines, enemyMines);
  for (auto& mine : allyMines) {
    if (mine) mine->SetIsFromAlly(true);
  }
  for (auto& mine : enemyMines) {
    if (mine) mine->SetIsFromAlly(false);
  }
}

// Both devices derive a statue's id from its owner's user id, so they agree without exchanging it:
// user 42's statue is "Statue42" as the own statue on one device and as the enemy statue on the
// other.
void LevelViewPvp::NameStatues() {
  EntityPvpManager* registry = EntityPvpManager::Instance();
  const stage::net::Client* client = ServerConnection::Connection();
  auto* own = AllyStatue ? AllyStatue->GetObject().GetComponent<EntityPvp>() : nullptr;
  if (own != nullptr) {
    const bool known = client != nullptr && client->MySelf();
    own->SetID(std::string(kStatueIdPrefix) + (known ? std::to_string(client->MySelf()->id) : ""));
    if (registry != nullptr) (void)registry->AddNewEntityPvp(*own);
  }
  auto* enemy = EnemyStatue ? EnemyStatue->GetObject().GetComponent<EntityPvp>() : nullptr;
  // With no opponent in the room, the enemy statue is neither named nor registered here.
  const auto opponent = ServerConnection::GetOpponentUser();
  if (enemy != nullptr && opponent) {
    enemy->SetID(std::string(kStatueIdPrefix) + std::to_string(opponent->id));
    if (registry != nullptr) (void)registry->AddNewEntityPvp(*enemy);
  }
}

void LevelViewPvp::SetStatueDefaultConfig(int level) {
  LevelView::SetStatueDefaultConfig(level);
  if (sendNameCallBack) sendNameCallBack();
}

// Takes the larger x, so the result is the same on both sides of the swap: -8 and 20 give 20 in
// either order. A missing spawn point counts as 0.
float LevelViewPvp::GetLevelLength() const {
  const float own = providerPosition ? providerPosition->GetTransform().Position().x : 0.0F;
  const float enemy = enemyProviderPosition ? enemyProviderPosition->GetTransform().Position().x : 0.0F;
  return std::max(own, enemy);
}

// --- units

Engine::Entities::Entity* LevelViewPvp::CreateNewEntity(EntityType entityType, FactionType factionType,
                                                        const std::string& /*classResult*/,
                                                        std::optional<stage::Vector3> position, bool /*isSpecial*/) {
  // The peer asks for its own units; asking here as well would give it every one twice.
  if (factionType != FactionType::Ally) {
    stage::Log::Info("LevelViewPvp: the opponent's units come from the opponent; the request is dropped");
    return nullptr;
  }
  // The class result and the special flag do not travel with the request.
  Send(std::string(RoomCommand::SPAWN_ENTITY), RoomDataHelper::CreateSpawnData(entityType, factionType, position));
  // Null is the normal answer here, not a failure; MakesUnitsLater tells callers so.
  return nullptr;
}

Engine::Entities::Entity* LevelViewPvp::CreateEntityFromServer(const std::string& id, EntityType type,
                                                               FactionType faction, const std::string& classResult,
                                                               std::optional<stage::Vector3> position) {
  EntityPvpManager* registry = EntityPvpManager::Instance();
  // Every check comes before the unit is built, so a refused announcement leaves nothing on the
  // field.
  if (id.empty() || !IsAnnounceable(type) || (faction != FactionType::Ally && faction != FactionType::Enemy)) {
    stage::Log::Warning("LevelViewPvp: an announced unit with an unusable id, kind or side is skipped");
    return nullptr;
  }
  // A taken id would leave a second, unregistered unit on the field.
  if (registry == nullptr || registry->IsInDictionary(id)) {
    stage::Log::Warning("LevelViewPvp: the unit id \"" + id + "\" is taken or there is no registry; skipped");
    return nullptr;
  }
  // The call must name the base class: this class's override would send another request instead of
  // making the unit.
  Engine::Entities::Entity* unit = LevelView::CreateNewEntity(type, faction, classResult, position, false);
  if (unit == nullptr) {
    stage::Log::Warning("LevelViewPvp: no unit could be made for the id \"" + id + "\"");
    return nullptr;
  }
  auto& link = unit->GetObject().AddComponent<EntityPvp>();
  // The id goes in before registration, because the registry finds units by it.
  link.SetID(id);
  (void)registry->AddNewEntityPvp(link);
  // Units are built with the online mover; a kind without one keeps still.
  if (auto* mover = unit->GetObject().GetComponent<MovePvp>()) {
    // The two are linked both ways: the mover reports its orders through the link, and the link
    // knows which mover it belongs to.
    mover->SetEntityPvp(&link);
    link.SetMover(mover);
  }
  return unit;
}

// Makes the unit first and announces it after, so one that could not be built is never sent to the
// peer.
Engine::Entities::Entity* LevelViewPvp::CreateInstantNewEntity(EntityType entityType, FactionType factionType,
                                                               const std::string& classResult,
                                                               std::optional<stage::Vector3> position) {
  const std::string id = RoomDataHelper::GetRandomID(kIdLength);
  Engine::Entities::Entity* unit = CreateEntityFromServer(id, entityType, factionType, classResult, position);
  if (unit == nullptr) return nullptr;
  // The message is written from the receiver's point of view: this device's Ally unit is an Enemy
  // on the other one.
  stage::net::TypedObject data = RoomDataHelper::CreateSpawnData(entityType, FactionType::Enemy, position);
  RoomDataHelper::PutEntityID(data, id);
  RoomDataHelper::PutCommandPrefix(data, RoomCommand::CREATE_ENTITY_FROM_CLIENT);
  Send(std::string(RoomCommand::CREATE_ENTITY_FROM_CLIENT), std::move(data));
  // Only the player's own units add to the soldier count.
  if (factionType == FactionType::Ally) UpdateSoldierCount(1);
  return unit;
}

void LevelViewPvp::FillArcherTower(FactionType faction) {
  // The opponent's towers arrive as its announcements.
  if (faction == FactionType::Ally) LevelView::FillArcherTower(faction);
}

// Takes the same path as an instant unit, then adds the tower to its side's garrison and hands it
// to the base view to keep.
Engine::Entities::ArcherTower* LevelViewPvp::CreateNewArcherTower(FactionType faction) {
  const std::string id = RoomDataHelper::GetRandomID(kIdLength);
  const stage::Vector3 at = providerPosition ? providerPosition->GetTransform().LocalPosition() : stage::Vector3{};
  auto* tower = dynamic_cast<Engine::Entities::ArcherTower*>(
      CreateEntityFromServer(id, EntityType::ArcherTower, faction, "", at));
  if (tower == nullptr) return nullptr;
  tower->GetTransform().SetParent(&GetTransform(), true);
  stage::net::TypedObject data = RoomDataHelper::CreateSpawnData(EntityType::ArcherTower, FactionType::Enemy, at);
  RoomDataHelper::PutEntityID(data, id);
  RoomDataHelper::PutCommandPrefix(data, RoomCommand::CREATE_ENTITY_FROM_CLIENT);
  Send(std::string(RoomCommand::CREATE_ENTITY_FROM_CLIENT), std::move(data));
  auto* world = entityManager();
  // Without an entity manager the tower is still announced and kept, but gets no garrison place.
  auto* garrison = world == nullptr                   ? nullptr
                   : faction == FactionType::Ally ? world->TowerPositionManager()
                                                  : world->EnemyTowerPositionManager();
  if (garrison != nullptr) garrison->AddNewSoldier(*tower);
  KeepArcherTower(faction, *tower);
  return tower;
}

void LevelViewPvp::ApplySkill(Engine::Entities::Entity& /*entity*/, bool /*isAlly*/, FactionType /*factionType*/) {
  // Upgrades are not carried into online battles.
}

// The own name comes from this device's stored preferences and only the opponent's is passed in.
// Either label may be missing without affecting the other.
void LevelViewPvp::UpdateStatueName(const std::string& opponentName) {
  if (stage::TextMesh* own = allyName.Get()) {
    own->SetText(Manager::PlayerPrefs::Primary().GetString(Lobby::userNameKey));
    own->SetColor(allyColor);
  }
  if (stage::TextMesh* other = enemyName.Get()) {
    other->SetText(opponentName);
    other->SetColor(enemyColor);
  }
}

}  // namespace Varnhold::Pvp
