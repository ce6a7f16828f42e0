// A fighter's attack statistics: its weapon, the damage of one blow and its defence. Every battle
// step it follows its side's boosters and drives the weapon at its attack speed.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Components/EntityComponent.h"
#include "Engine/Components/IDefense.h"
#include "Engine/Entities/Entity.h"
#include "Engine/Entities/FactionType.h"
#include "Engine/Strategy/Weapon/IWeapon.h"
#include "stage/core/Handle.h"
#include "stage/core/Vector.h"

namespace Varnhold::Manager {
class IControlManager;
class GameDifficultManager;
}  // namespace Varnhold::Manager

namespace Engine::Components {

class Move;

class Shootable final : public stage::ComponentOf<Shootable, EntityComponent>, public IDefense {
 public:
  static constexpr const char* kTypeName = "Shootable";
  using PositionCallback = std::function<stage::Vector3()>;

  Shootable() = default;
  // A copy keeps the statistics; its unit installs a weapon of its own and the battle state is
  // looked up again when the copy joins a world.
  Shootable(const Shootable& other);

  Shootable& SetWeapon(std::unique_ptr<Strategy::Weapon::IWeapon> weapon);
  Shootable& SetShootPosition(PositionCallback callback);
  [[nodiscard]] Strategy::Weapon::IWeapon* Weapon() const { return weapon_.get(); }
  // Where projectiles start; the zero vector without a callback.
  [[nodiscard]] stage::Vector3 ShootPositions() const;
  [[nodiscard]] Entities::FactionType GetFaction() const;

  // One blow: a draw from the damage range, plus upgrades and the player's damage bonus, times
  // the damage booster; the computer opponent's blows are scaled by the difficulty instead of
  // taking the named bonuses and the custom damage.
  [[nodiscard]] float GetDamage() const;
  // The chance in percent to block a blow, a whole number; 0 while the unit walks.
  [[nodiscard]] float GetDefense() const override;
  [[nodiscard]] float CustomDamage() const { return customDamage_; }
  void SetCustomDamage(float value) { customDamage_ = value; }

  [[nodiscard]] Entities::Entity* EnemyTarget() const { return enemyTarget_.Get(); }
  void SetEnemyTarget(Entities::Entity* target) { enemyTarget_ = target; }

  // Seconds between attacks.
  float Speed = 0.0F;
  // The damage range, minimum then maximum.
  std::vector<float> Amount;
  float ChargeAmount = 0.0F;
  std::int32_t DefensePercent = 0;
  float SkillSpeed = 1.0F;
  float BoostSpeed = 1.0F;
  float SkillDamage = 0.0F;
  float BoostDamage = 1.0F;
  std::map<std::string, float> DamageStats;
  std::int32_t SkillDefense = 0;
  std::int32_t BoostDefense = 0;
  std::map<std::string, std::int32_t> DefenseStats;

 protected:
  void OnCreate() override;

 private:
  void OnBegin();
  void OnStep(float deltaSeconds);
  void FollowBoosters();
  void ShowBoosterEffect(bool show) const;

  PositionCallback shootPositionCallback_;
  std::unique_ptr<Strategy::Weapon::IWeapon> weapon_;
  stage::Handle<Entities::Entity> enemyTarget_;
  // Reached through the world each step: the world owns them and may end first.
  Entities::FactionType factionType_ = Entities::FactionType::Unknown;
  Move* move_ = nullptr;
  bool BoosterSpeedEnable = false;
  bool BoosterDamageEnable = false;
  bool BoosterDefenseEnable = false;
  bool BoosterLaserEnable = false;
  float customDamage_ = 0.0F;
};

}  // namespace Engine::Components
