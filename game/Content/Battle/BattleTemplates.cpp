/*
 * Fills the template registry with the battle's families and reads the unit templates back out of
 * it. EntityTemplates sees only what is registered when it runs, so RegisterBattleTemplates
 * belongs before it.
 */
#include "Content/Battle/BattleTemplates.h"

#include "Content/Battle/AmbushSpeakerTemplate.h"
#include "Content/Battle/BackgroundTemplates.h"
#include "Content/Battle/EnemyControlTemplates.h"
#include "Content/Battle/FighterTemplates.h"
#include "Content/Battle/FloatingTextTemplates.h"
#include "Content/Battle/GhostTemplates.h"
#include "Content/Battle/MineTemplates.h"
#include "Content/Battle/ProjectileTemplates.h"
#include "Content/Battle/StatueTemplates.h"
#include "Content/Battle/WorkerTemplates.h"
#include "stage/core/Templates.h"

namespace Content {

void RegisterBattleTemplates() {
  RegisterBackgroundTemplates();
  RegisterGhostTemplates();
  RegisterProjectileTemplates();
  RegisterFloatingTextTemplates();
  RegisterStatueTemplates();
  RegisterMineTemplates();
  RegisterWorkerTemplates();
  RegisterFighterTemplates();
  RegisterAmbushSpeakerTemplate();
  RegisterEnemyControlTemplates();
}

std::vector<Varnhold::Manager::EntitySerializableClass> EntityTemplates() {
  std::vector<Varnhold::Manager::EntitySerializableClass> list;
  for (const auto& [kind, path] : Varnhold::Manager::PrefabManager::entityPath) {
    // A kind whose path has no template is left out and gets no empty entry, so the list can be
    // shorter than entityPath and must be searched by kind, not by position.
    if (!stage::Templates::Contains(path)) continue;
    list.push_back({Varnhold::Manager::TemplateHandle(stage::Templates::Load(path)), kind});
  }
  return list;
}

}  // namespace Content
