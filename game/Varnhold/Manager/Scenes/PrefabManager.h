// The template service on the launch scene's manager object: unit templates by kind, dialog
// templates by dialog class name and the five level-view templates. It registers itself and fills
// its tables once the service registry has completed start-up.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Entities/EntityType.h"
#include "Varnhold/Manager/Startup/IService.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"

namespace Varnhold::Manager {

using Engine::Entities::EntityType;
using TemplateHandle = stage::Handle<const stage::Object>;

// One row of the unit template list (field name spelled as the scene data has it).
struct EntitySerializableClass {
  TemplateHandle enity;
  EntityType type;
};

class PrefabManager final : public stage::ComponentOf<PrefabManager>, public IService {
 public:
  static constexpr std::string_view kServiceName = "PrefabManager";

  // Where each unit template lives; informative, the templates come from inputEntity.
  static constexpr std::array<std::pair<EntityType, std::string_view>, 13> entityPath{{
      {EntityType::Miner, "Prefabs/Entities/Miner"},
      {EntityType::Sword, "Prefabs/Entities/Sword"},
      {EntityType::Archer, "Prefabs/Entities/Archer"},
      {EntityType::Spear, "Prefabs/Entities/Spear"},
      {EntityType::Wizard, "Prefabs/Entities/Wizard"},
      {EntityType::Giant, "Prefabs/Entities/Giant"},
      {EntityType::ArcherTower, "Prefabs/Entities/ArcherTower"},
      {EntityType::Minion, "Prefabs/Entities/Minion"},
      {EntityType::Boss, "Prefabs/Entities/Boss"},
      {EntityType::Healer, "Prefabs/Entities/Healer"},
      {EntityType::SpearLegend, "Prefabs/Entities/SpearLegend"},
      {EntityType::Statue, "Prefabs/Entities/Statue"},
      {EntityType::Catapult, "Prefabs/Ghost/Catapult"},
  }};

  // Set by the scene data.
  std::vector<EntitySerializableClass> inputEntity;
  std::vector<TemplateHandle> inputDialog;
  TemplateHandle LevelNormal;
  TemplateHandle LevelDefense;
  TemplateHandle LevelBoss;
  TemplateHandle LevelPvp;
  TemplateHandle LevelTutorial;
  bool isReady = false;

  [[nodiscard]] stage::Task<bool> Initialize() override { return stage::Task<bool>::FromResult(true); }
  // The template filed under the dialog class name, or null with an error line.
  [[nodiscard]] const stage::Object* GetPrefabDialog(const std::string& name) const;
  // The unit template of the kind; null before late initialisation, and with an error line for a
  // kind the list does not hold.
  [[nodiscard]] const stage::Object* GetEntity(EntityType type) const;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void LateInitialize();

  std::map<EntityType, TemplateHandle> entities;
  std::map<std::string, TemplateHandle, std::less<>> prefabDialogs;
};

}  // namespace Varnhold::Manager
