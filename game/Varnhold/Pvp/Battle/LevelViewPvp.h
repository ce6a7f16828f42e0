// The online battlefield's view: the campaign view adapted so that two devices play one field.
// It tells which side this device plays, mirrors the field for the second player, names the
// statues for the network, turns every unit the battle asks for into a request to the server,
// makes the units the server and the peer announce, and labels the statues with both names.
// While it lives the battle is online: units read the side through IOnlineBattle.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Engine/Manager/IOnlineBattle.h"
#include "Varnhold/Pvp/PlayerID.h"
#include "Varnhold/UI/Battle/LevelView.h"
#include "stage/render/RenderTypes.h"
#include "stage/core/Handle.h"
#include "stage/net/TypedObject.h"

namespace stage {
class TextMesh;
}

namespace Varnhold::Pvp {

class LevelViewPvp final : public stage::ComponentOf<LevelViewPvp, UI::LevelView>, public Engine::Manager::IOnlineBattle {
 public:
  // Every online battle plays this level's record (gold, mines, starters).
  static constexpr int kLevel = 1;
  static constexpr int kIdLength = 8;
  static constexpr const char* kStatueIdPrefix = "Statue";

  LevelViewPvp() = default;
  LevelViewPvp(const LevelViewPvp&) = default;

  // The current online view; null outside an online battle, and once the view is gone.
  [[nodiscard]] static LevelViewPvp* Instance();

  // Template fields: the label colours and the labels under the two statues.
  stage::Color allyColor{0.26F, 0.52F, 0.96F, 1.0F};
  stage::Color enemyColor{0.91F, 0.26F, 0.21F, 1.0F};
  stage::Handle<stage::TextMesh> allyName;
  stage::Handle<stage::TextMesh> enemyName;
  // Run once the statues are set up; the battle scene sends the player's name from it.
  std::function<void()> sendNameCallBack;
  // Shows the connection-lost dialog; set by the battle scene.
  std::function<void()> showConnectionLostDialog;

  // This device's side. After the end PLAYER1 without asking; without a room or an own user in
  // it the battle stops with the connection-lost dialog (once) and PLAYER1 is given.
  [[nodiscard]] PlayerID PlayerId();
  [[nodiscard]] int playerId() override { return static_cast<int>(PlayerId()); }
  // Freezes the game, stops listening to the server and shows the dialog; once per battle.
  void ShowConnectionLost();
  [[nodiscard]] bool ConnectionLost() const { return connectionLost_; }

  void Initialize(int level, Engine::Manager::LevelMode levelMode, const std::vector<UI::ICreateButton*>& createButtons,
                  const stage::Component* creatingBonus, const UI::SceneCallback& sceneCallback,
                  const UI::SoldierCountCallback& soldierCountCallback) override;
  [[nodiscard]] float GetLevelLength() const override;
  void SetStatueDefaultConfig(int level) override;
  void FillArcherTower(FactionType faction) override;
  Engine::Entities::Entity* CreateInstantNewEntity(EntityType entityType, FactionType factionType,
                                                   const std::string& classResult,
                                                   std::optional<stage::Vector3> position) override;
  void ApplySkill(Engine::Entities::Entity& entity, bool isAlly, FactionType factionType) override;
  Engine::Entities::ArcherTower* CreateNewArcherTower(FactionType faction) override;
  // Asks the server for the unit; nothing is made until it answers.
  Engine::Entities::Entity* CreateNewEntity(EntityType entityType, FactionType factionType,
                                            const std::string& classResult, std::optional<stage::Vector3> position,
                                            bool isSpecial) override;
  [[nodiscard]] bool MakesUnitsLater() const override { return true; }

  // Makes an announced unit with its online id; null (logged) for a taken id, an unknown kind or
  // side, or a battle not set up.
  Engine::Entities::Entity* CreateEntityFromServer(const std::string& id, EntityType type, FactionType faction,
                                                   const std::string& classResult,
                                                   std::optional<stage::Vector3> position = std::nullopt);
  void UpdateStatueName(const std::string& opponentName);
  // Where this device's units appear, in world space: the camera starts there.
  [[nodiscard]] stage::Vector3 StartCameraPosition() const;

 protected:
  void OnCreate() override;

 private:
  void InitPvp();
  static void Swap(stage::Object* first, stage::Object* second);
  void SwapStatue();
  void SwapFieldSides();
  void NameStatues();
  void Send(const std::string& command, stage::net::TypedObject params) const;
  [[nodiscard]] bool Ended() const;

  PlayerID _playerId = PlayerID::NONE;
  bool connectionLost_ = false;
};

}  // namespace Varnhold::Pvp
