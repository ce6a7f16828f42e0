/*
 * Runs a unit that summons minions and casts blasts through one weapon. SetupWeapon gives the
 * weapon OnSpawn and OnShoot; each starts an animation and calls the function it was handed at the
 * hit, so the minion or blast comes with the gesture. isSpawning_ and isShooting_ keep the two
 * from overlapping, and summoning_ holds the minion count. FightFromInformation and
 * OnSpawnFromServer replay actions decided elsewhere by forcing the weapon directly.
 */
#include "Engine/Entities/Wizard.h"

#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/IEntityPvp.h"
#include "Engine/Components/Move.h"
#include "Engine/Components/Shootable.h"
#include "Engine/Components/SkeletonAnimation.h"
#include "Engine/Entities/UnitAttack.h"
#include "Engine/Manager/IEntityManager.h"
#include "Engine/Manager/ILevelManager.h"
#include "Engine/Strategy/Weapon/UnitWeapons.h"
#include "stage/behavior/TreeTask.h"
#include "stage/core/Object.h"
#include "stage/tween/Tweens.h"

namespace Engine::Entities {

using Components::ActionAnimation;

namespace {

// The mirrored wizard's blast follows the peer's message this long after it.
constexpr double kReplayShotSeconds = 1.0;

}  // namespace

void Wizard::Init() {
  Soldier::Init();
  // Nothing may carry over from an earlier run: a leftover isSpawning_ would block both the blasts
  // and the summoning from the start.
  summoning_.Reset();
  isSpawning_ = false;
  isShooting_ = false;
}

Strategy::Weapon::IWeapon* Wizard::Weapon() const { return shootable() != nullptr ? shootable()->Weapon() : nullptr; }

void Wizard::SetupWeapon() {
  Components::Shootable* staff = shootable();
  if (staff == nullptr) return;
  Strategy::Weapon::MagicWeapon::SpawnCallback onSpawn;
  // Decided once, at setup. For a unit not driven here the callback stays empty, and its
  // summonings come through OnSpawnFromServer.
  if (CanUpdate()) onSpawn = [this](std::function<Entity*()> spawn) { OnSpawn(std::move(spawn)); };
  Strategy::Weapon::SetupMagicWeapon(*staff, static_cast<float>(DelayForMininon), IsPvP() && !IsAlly(),
                                     std::move(onSpawn),
                                     [this](std::function<void()> shot) { OnShoot(std::move(shot)); });
  staff->SetShootPosition([this] { return GetShootPosition(); });
}

stage::Vector3 Wizard::GetShootPosition() {
  stage::Vector3 position = GetTransform().LocalPosition();
  // The blast starts 0.9 to the side the wizard faces: at x = 10 that is 10.9 facing forward and
  // 9.1 facing back. Without a Move component it counts as facing forward.
  position.x += Move() != nullptr && !Move()->IsFaceToForward() ? -0.9F : 0.9F;
  return position;
}

void Wizard::StartToSpawn() {
  if (Strategy::Weapon::IWeapon* weapon = Weapon()) summoning_.StartToSpawn(*weapon);
}

bool Wizard::IsArmyFull() const {
  const Manager::IEntityManager* world = EntityManager();
  const Manager::ILevelManager* level = world != nullptr ? world->LevelManager() : nullptr;
  // With no level to ask, the army counts as not full, so this test does not stop the summoning.
  return level != nullptr && level->IsFullOfSoldier();
}

bool Wizard::IsFullOfMinion() const { return summoning_.IsFullOfMinion(IsArmyFull()); }

void Wizard::OnSpawn(std::function<Entity*()> spawn) {
  Strategy::Weapon::IWeapon* weapon = Weapon();
  // A summoning under way is not started again by the next reload: restarted on every ready
  // timer, it would never reach the blow that brings the minion.
  if (!CanUpdate() || isShooting_ || isSpawning_ || weapon == nullptr) return;
  // Checked before anything is played, so a full army costs neither an animation nor a message to
  // the peer.
  if (summoning_.StopWhenFull(*weapon, IsArmyFull())) {
    isSpawning_ = false;
    return;
  }
  isSpawning_ = true;
  if (Move() != nullptr) Move()->StopMoving();
  if (skeletonAnimation() == nullptr) return;
  if (auto* link = IsPvP() ? Components::IEntityPvp::Of(GetObject()) : nullptr) link->SendSpawnInformation();
  // The end also clears the flag: a summoning cut short before its hit must not block the blasts.
  skeletonAnimation()->SetAnimation(
      ActionAnimation::Magic2, false,
      [this, spawn = std::move(spawn)] {
        isSpawning_ = false;
        // The minion is made only here, at the hit, and Count receives what spawn() returned; a
        // summoning cut short earlier adds nothing to the count.
        summoning_.Count(spawn());
      },
      [this] {
        AnimationIdle();
        isSpawning_ = false;
      },
      0.0F);
}

// The callbacks of an animation cut short cannot be relied on to lower these flags. isSpawning_
// left up would make OnSpawn, OnShoot and PrepareToFight all refuse.
void Wizard::BeBeaten() {
  isSpawning_ = false;
  isShooting_ = false;
}

void Wizard::OnUpdate(float /*deltaSeconds*/) {
  Strategy::Weapon::IWeapon* weapon = Weapon();
  // Dead minions are counted off on each update, which is what makes room for new ones; only the
  // side that drives the wizard keeps this count.
  if (CanUpdate() && weapon != nullptr) summoning_.CountOffDead(*weapon);
}

void Wizard::OnShoot(std::function<void()> shot) {
  if (!CanUpdate() || isSpawning_) return;
  if (!HasLiveEnemy()) {
    // Lowered together with the end of the fight, since a raised isShooting_ would keep OnSpawn
    // from summoning.
    isShooting_ = false;
    UnitAttack::StopFight(*this);
    return;
  }
  if (Move() != nullptr) Move()->FaceToPoint(Enemy()->GetTransform().LocalPosition());
  isShooting_ = true;
  // A strike cut short never reached its end: its bonus must not stay on later blasts.
  UnitAttack::SetCustomDamage(*this, 0.0F);
  ActionAnimation action = ActionAnimation::Magic;
  if (UnitAttack::IsStrikeNow(*this)) {
    ResetStriker();
    UnitAttack::SetCustomDamage(*this, UnitAttack::kStrikeDamage);
    action = ActionAnimation::Attack_Running;
  }
  if (skeletonAnimation() == nullptr) return;
  SendFightInformation(*Enemy(), action);
  skeletonAnimation()->SetAnimation(
      action, false,
      [this, shot = std::move(shot)] {
        // The flag falls at the hit, not at the end, so a summoning may begin while the cast is
        // still playing out.
        isShooting_ = false;
        shot();
      },
      [this] {
        // Runs at the end of the cast and lowers isShooting_ once more, for a cast that got here
        // without its hit.
        UnitAttack::SetCustomDamage(*this, 0.0F);
        isShooting_ = false;
        OnAfterShoot();
        AnimationIdle();
      },
      0.0F);
}

void Wizard::PrepareToFight(stage::TreeTask& task) {
  // A summoning counts as busy: the task fails rather than letting the wizard turn to a fight
  // halfway through it.
  if (isSpawning_ || !HasLiveEnemy() || dealer() == nullptr || !IsAlive()) {
    task.Fail();
    return;
  }
  MoveToEnemyForFight(task, UnitAttack::kNoApproach);
}

void Wizard::AnimationMove() {
  // In PvP the opposing side's wizard neither plays the walk from here nor sends it.
  if (IsPvP() && !IsAlly()) return;
  UnitAttack::PlaySent(*this, ActionAnimation::Walk);
}

void Wizard::AnimationRunning() { UnitAttack::PlaySent(*this, ActionAnimation::Running); }

void Wizard::AnimationAttackRunning() { UnitAttack::PlaySent(*this, ActionAnimation::Attack_Running); }

void Wizard::FightFromInformation(Entity& enemy, ActionAnimation /*animation*/) {
  SetEnemy(&enemy);
  if (Faction() == nullptr || Faction()->Faction() != FactionType::Enemy || !HasLiveEnemy() || !IsAlive()) return;
  if (Move() != nullptr) Move()->StopMoving();
  stage::DelayedCall(kReplayShotSeconds, [this, use = GetObject().UseLife()] {
    // A second later the unit may be gone, so the life token captured with the call is tested
    // before any member is touched.
    if (!use.Alive() || !HasLiveEnemy()) return;
    Strategy::Weapon::IWeapon* weapon = Weapon();
    if (weapon == nullptr) return;
    weapon->BeginShoot(Enemy());
    // Only a MagicWeapon can be forced to fire at once; with another kind, BeginShoot is all that
    // happens.
    if (auto* magic = dynamic_cast<Strategy::Weapon::MagicWeapon*>(weapon)) magic->ShootForce();
  });
  // The gesture starts now, ahead of the delayed blast, and is always Magic, whatever action the
  // message named.
  if (skeletonAnimation() != nullptr)
    skeletonAnimation()->SetAnimation(ActionAnimation::Magic, false, [this] { AnimationIdle(); });
}

void Wizard::OnSpawnFromServer() {
  if (Move() != nullptr) Move()->StopMoving();
  if (skeletonAnimation() == nullptr) return;
  skeletonAnimation()->SetAnimation(
      ActionAnimation::Magic2, false,
      [this] {
        // The weapon is looked up at the hit and not captured earlier, so one that is missing by
        // then just ends the replay. The new minion is not passed to summoning_.
        auto* magic = dynamic_cast<Strategy::Weapon::MagicWeapon*>(Weapon());
        if (magic == nullptr) return;
        magic->BeginSpawn();
        (void)magic->SpawnForce();
      },
      [this] { AnimationIdle(); }, 0.0F);
}

}  // namespace Engine::Entities
