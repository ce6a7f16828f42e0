/*
 * Runs the preparing matches before the fighting ones; either manager may be null, and its half is
 * then skipped.
 */
#include "Engine/Activity/FightingActivity.h"

#include "Engine/Manager/IEntityManager.h"
#include "Engine/Manager/IFightManager.h"

namespace Engine::Activity {

void FightingActivity::ProcessUpdate(float /*deltaSeconds*/) {
  if (Manager::IFightManager* prepare = manager_.PrepairManager()) prepare->ProcessFighting();
  if (Manager::IFightManager* fight = manager_.FightManager()) fight->ProcessFighting();
}

}  // namespace Engine::Activity
