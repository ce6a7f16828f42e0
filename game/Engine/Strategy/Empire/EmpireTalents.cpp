/*
 * Walks the empire's talents and turns each known id into either an enemy statistic increase or a
 * component on an allied spearman, passing over unknown ids without a log line.
 */
#include "Engine/Strategy/Empire/EmpireTalents.h"

#include "Engine/Components/BuffPhalanx.h"
#include "Engine/Entities/Entity.h"
#include "Engine/Stats.h"
#include "Engine/Strategy/Skill/ISkillManager.h"
#include "stage/core/Object.h"

namespace Engine::Strategy::Empire {
namespace {

template <typename Talent>
void AddPhalanx(Entities::Entity& spear, std::int32_t count) {
  stage::Object& object = spear.GetObject();
  // The check is per component type, so a spearman can hold all three kinds but only one of each;
  // a second call leaves the earlier component and its count as they were.
  if (object.GetComponent<Talent>() != nullptr) return;
  auto& talent = object.AddComponent<Talent>();
  talent.SetSpear(&spear);
  talent.SetCount(count);
}

}  // namespace

void EmpireTalents::ApplyEmpireTalent(Skill::ISkillManager& skillManager) const {
  for (const EmpireTalent& talent : talents_) {
    if (talent.Id == kEmbargo) skillManager.EnemyStats().Increase(StatLevel::EmpireTalent, StatId::TrainingTime, talent.Value);
  }
}

void EmpireTalents::ApplyTalentEmpire(Entities::Entity& entity, bool isAlly, std::int32_t allySpearCount) const {
  if (!isAlly || entity.Type() != Entities::EntityType::Spear) return;
  for (const EmpireTalent& talent : talents_) {
    if (talent.Id == Components::BuffPhalanx1::kKey) AddPhalanx<Components::BuffPhalanx1>(entity, allySpearCount);
    if (talent.Id == Components::BuffPhalanx2::kKey) AddPhalanx<Components::BuffPhalanx2>(entity, allySpearCount);
    if (talent.Id == Components::BuffPhalanx3::kKey) AddPhalanx<Components::BuffPhalanx3>(entity, allySpearCount);
  }
}

}  // namespace Engine::Strategy::Empire
