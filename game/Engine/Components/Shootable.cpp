/*
 * Works out a fighter's damage and defence from its base statistics, upgrades, boosters and named
 * bonuses, and drives its weapon. OnCreate hooks two callbacks into the object's Updater. The
 * begin callback caches the side and the mover, which the damage, defence and booster code then
 * read. Each step polls the boosters before it updates the weapon, so a booster that has just
 * switched on already counts in that step.
 */
#include "Engine/Components/Shootable.h"

#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/HasBoosterEffect.h"
#include "Engine/Components/Move.h"
#include "Engine/Components/Updater.h"
#include "Engine/Manager/IEntityManager.h"
#include "Engine/Strategy/IDBooster.h"
#include "Varnhold/Manager/Battle/IControlManager.h"
#include "Varnhold/Manager/PlayerData/BonusManager.h"
#include "Varnhold/Manager/PlayerData/GameDifficultManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/base/Random.h"
#include "stage/core/Object.h"

namespace Engine::Components {

namespace {

using Entities::EntityType;
using Strategy::IDBooster;
using Varnhold::Manager::ServiceLocator;

// Asks before resolving and gives null for an unregistered service, so callers fall back to a
// neutral value: a bonus of 0 or a factor of 1.
template <typename Service>
Service* Registered() {
  return ServiceLocator::HasService<Service>() ? &ServiceLocator::Resolve<Service>() : nullptr;
}

}  // namespace

// The weapon has a single owner and stays with the original. The position callback is copied
// together with whatever it captured.
Shootable::Shootable(const Shootable& other)
    : ComponentOf(other),
      Speed(other.Speed),
      Amount(other.Amount),
      ChargeAmount(other.ChargeAmount),
      DefensePercent(other.DefensePercent),
      SkillSpeed(other.SkillSpeed),
      BoostSpeed(other.BoostSpeed),
      SkillDamage(other.SkillDamage),
      BoostDamage(other.BoostDamage),
      DamageStats(other.DamageStats),
      SkillDefense(other.SkillDefense),
      BoostDefense(other.BoostDefense),
      DefenseStats(other.DefenseStats),
      shootPositionCallback_(other.shootPositionCallback_),
      customDamage_(other.customDamage_) {}

void Shootable::OnCreate() {
  if (Updater* updater = GetObject().GetComponent<Updater>()) {
    updater->OnBegin([this] { OnBegin(); });
    updater->OnUpdate([this](float deltaSeconds) { OnStep(deltaSeconds); });
  }
}

Shootable& Shootable::SetWeapon(std::unique_ptr<Strategy::Weapon::IWeapon> weapon) {
  weapon_ = std::move(weapon);
  return *this;
}

Shootable& Shootable::SetShootPosition(PositionCallback callback) {
  shootPositionCallback_ = std::move(callback);
  return *this;
}

stage::Vector3 Shootable::ShootPositions() const {
  return shootPositionCallback_ ? shootPositionCallback_() : stage::Vector3{};
}

Entities::FactionType Shootable::GetFaction() const {
  const auto* faction = GetObject().GetComponent<FactionComponent>();
  return faction != nullptr ? faction->Faction() : Entities::FactionType::Unknown;
}

float Shootable::GetDamage() const {
  // The stat records are checked to give a range; a unit without one hits with its bonuses only.
  const float roll = Amount.size() >= 2 ? stage::Random::Shared().Range(Amount[0], Amount[1]) : 0.0F;
  const auto* bonus = Registered<Varnhold::Manager::BonusManager>();
  const float damage = BoostDamage * (roll + SkillDamage + static_cast<float>(bonus != nullptr ? bonus->BonusDamage() : 0));
  if (factionType_ == Entities::FactionType::Enemy) {
    const auto* difficulty = Registered<Varnhold::Manager::GameDifficultManager>();
    return damage * (difficulty != nullptr ? difficulty->GetEnemyPowerBooster() : 1.0F);
  }
  // Named bonuses and custom damage join after the multiplication, so the booster does not scale
  // them. With a roll of 12, SkillDamage 3, a bonus of 5 and BoostDamage 2 the blow is 2 * 20 =
  // 40; named bonuses of 4 and custom damage of 1 make it 45.
  float named = 0.0F;
  for (const auto& [key, value] : DamageStats) named += value;
  return damage + named + customDamage_;
}

float Shootable::GetDefense() const {
  // A unit without a mover counts as standing and keeps its full defence.
  if (move_ != nullptr && !move_->IsStanding()) return 0.0F;
  std::int32_t named = 0;
  for (const auto& [key, value] : DefenseStats) named += value;
  return static_cast<float>(DefensePercent + SkillDefense + BoostDefense + named);
}

void Shootable::OnBegin() {
  // GetFaction searches the object on every call; damage and boosters use this cached side, which
  // is Unknown until the begin callback runs.
  factionType_ = GetFaction();
  move_ = GetObject().GetComponent<Move>();
}

void Shootable::OnStep(float deltaSeconds) {
  FollowBoosters();
  // Attack speed works by stretching the weapon's time: BoostSpeed 2 and SkillSpeed 1.5 turn a
  // step of 0.02 s into 0.06 s.
  if (weapon_ != nullptr) weapon_->Update(BoostSpeed * SkillSpeed * deltaSeconds);
}

// Compares each booster with the flag from the previous step and acts only on a change, so effects
// and shots start once per switch. The amount is read at the moment of switching on and kept until
// the booster goes off. A side other than Ally follows the enemy's control manager.
void Shootable::FollowBoosters() {
  const Manager::IEntityManager* world = EntityManager();
  if (world == nullptr || Entity() == nullptr) return;
  const Varnhold::Manager::IControlManager* control =
      factionType_ == Entities::FactionType::Ally ? world->ControlManager() : world->EnemyControlManager();
  if (control == nullptr) return;
  const EntityType type = Entity()->Type();
  // The archers' attack-speed booster is the one the towers' archers have.
  const EntityType speedType = type == EntityType::Archer ? EntityType::ArcherTower : type;

  const bool speedOn = control->IsBoosterEnable(speedType, IDBooster::SpeedAttack);
  if (speedOn != BoosterSpeedEnable) {
    BoosterSpeedEnable = speedOn;
    BoostSpeed = speedOn ? static_cast<float>(control->GetBoosterAmount(speedType, IDBooster::SpeedAttack)) : 1.0F;
    ShowBoosterEffect(speedOn);
  }
  const bool damageOn = control->IsBoosterEnable(type, IDBooster::Damage);
  if (damageOn != BoosterDamageEnable) {
    BoosterDamageEnable = damageOn;
    // Speed and damage are factors, so they rest at 1; the defence booster below is a summand and
    // rests at 0.
    BoostDamage = damageOn ? static_cast<float>(control->GetBoosterAmount(type, IDBooster::Damage)) : 1.0F;
  }
  const bool defenseOn = control->IsBoosterEnable(type, IDBooster::Defense);
  if (defenseOn != BoosterDefenseEnable) {
    BoosterDefenseEnable = defenseOn;
    BoostDefense = defenseOn ? control->GetBoosterAmount(type, IDBooster::Defense) : 0;
    ShowBoosterEffect(defenseOn);
  }
  // This booster changes no statistic: its switch begins and ends a shot on the weapon directly.
  const bool laserOn = control->IsBoosterEnable(type, IDBooster::LaserAttack);
  if (laserOn != BoosterLaserEnable) {
    BoosterLaserEnable = laserOn;
    if (weapon_ != nullptr) {
      if (laserOn) {
        weapon_->BeginShoot(nullptr);
      } else {
        weapon_->EndShoot();
      }
    }
  }
}

void Shootable::ShowBoosterEffect(bool show) const {
  HasBoosterEffect* effect = GetObject().GetComponent<HasBoosterEffect>();
  if (effect == nullptr) return;
  if (show) {
    effect->ShowBoosterEffect();
  } else {
    effect->StopBoosterEffect();
  }
}

}  // namespace Engine::Components
