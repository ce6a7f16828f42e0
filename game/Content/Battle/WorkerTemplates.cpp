/*
 * Builds the miner and the archer tower as component lists on an empty root and registers both
 * builders under the paths the prefab table gives for their kinds. The entity component goes on
 * and gets its type before the shared body, movement and work parts are added. The miner takes the
 * shared health and death parts; the tower takes just the body and adds its own dropper.
 */
#include "Content/Battle/WorkerTemplates.h"

#include "Content/Battle/FloatingTextTemplates.h"
#include "Content/Battle/GhostTemplates.h"
#include "Content/Battle/UnitParts.h"
#include "Engine/Behavior/CommonBehavior.h"
#include "Engine/Components/BeatenComponent.h"
#include "Engine/Components/Dropper.h"
#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/HasBehavior.h"
#include "Engine/Components/MeleeDamageDealer.h"
#include "Engine/Components/Mining.h"
#include "Engine/Components/Move.h"
#include "Engine/Components/PointComponent.h"
#include "Engine/Components/RangeDamageDealer.h"
#include "Engine/Components/Shootable.h"
#include "Engine/Components/Towering.h"
#include "Engine/Components/Updater.h"
#include "Engine/Entities/ArcherTower.h"
#include "Engine/Entities/Miner.h"
#include "stage/behavior/BehaviorTreeRunner.h"
#include "stage/core/Object.h"
#include "stage/core/Templates.h"
#include "stage/render/TextMesh.h"
#include "Varnhold/Pvp/Battle/MovePvp.h"

namespace Content {
namespace {

using Engine::Entities::EntityType;

// A miner is a little shorter than a soldier; its bar floats over its helmet.
constexpr stage::Vector2 kMinerSize{0.5F, 1.3F};
// 0.45 above the top of the 1.3 high box, measured from the feet.
constexpr float kMinerBarHeightY = 1.75F;
// The archer stands on a platform about two units up.
constexpr stage::Vector2 kTowerSize{1.0F, 3.0F};

void BuildMiner(stage::Object& root) {
  root.AddComponent<Engine::Components::Updater>();
  root.AddComponent<Engine::Components::FactionComponent>();
  // Before the components that look their entity up when they are made.
  auto& miner = root.AddComponent<Engine::Entities::Miner>();
  // The kind is set straight after the entity is made, so components added further down already
  // find it typed.
  miner.SetType(EntityType::Miner);
  AddUnitBody(root, EntityType::Miner, kMinerSize);
  root.AddComponent<Varnhold::Pvp::MovePvp>();
  AddUnitHealth(root, kMinerBarHeightY);
  root.AddComponent<Engine::Components::PointComponent>();
  root.AddComponent<Engine::Components::MeleeDamageDealer>();
  root.AddComponent<Engine::Components::Shootable>();
  root.AddComponent<Engine::Behavior::CommonBehavior>();
  root.AddComponent<Engine::Components::Mining>();
  root.AddComponent<Engine::Components::BeatenComponent>();
  root.AddComponent<stage::BehaviorTreeRunner>(kMinerScript);
  root.AddComponent<Engine::Components::HasBehavior>();
  AddDeathTriggers(root, EntityType::Miner);
  // The gold text is looked up while the miner is being built, so its template has to be
  // registered by then. If the load gives null, the miner is handed a null text instead of the
  // pointer being followed.
  const stage::Object* text = stage::Templates::Load(kGoldTextTemplate);
  miner.SetAddGoldText(text != nullptr ? text->GetComponent<stage::TextMesh>() : nullptr);
}

// The entity comes first here, ahead of even the updater and faction. AddUnitHealth is left out,
// so the tower has no Health, DamageReceiver or bar.
void BuildArcherTower(stage::Object& root) {
  auto& tower = root.AddComponent<Engine::Entities::ArcherTower>();
  tower.SetType(EntityType::ArcherTower);
  root.AddComponent<Engine::Components::Updater>();
  root.AddComponent<Engine::Components::FactionComponent>();
  AddUnitBody(root, EntityType::ArcherTower, kTowerSize);
  root.AddComponent<Varnhold::Pvp::MovePvp>();
  root.AddComponent<Engine::Components::Shootable>();
  root.AddComponent<Engine::Components::RangeDamageDealer>();
  root.AddComponent<Engine::Components::Towering>();
  root.AddComponent<stage::BehaviorTreeRunner>(kArcherTowerScript);
  root.AddComponent<Engine::Components::HasBehavior>();
  root.AddComponent<Engine::Behavior::CommonBehavior>();
  // Towers are not counted in the army and take no blows: only the ghost.
  root.AddComponent<Engine::Components::Dropper>().SetPrefab(GhostTemplate(EntityType::ArcherTower));
}

}  // namespace

void RegisterWorkerTemplates() {
  // The builders are handed over as functions, and the paths come from the prefab table; a kind
  // missing there would be registered under an empty path.
  stage::Templates::Register(UnitTemplatePath(EntityType::Miner), BuildMiner);
  stage::Templates::Register(UnitTemplatePath(EntityType::ArcherTower), BuildArcherTower);
}

}  // namespace Content
