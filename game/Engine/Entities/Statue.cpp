/*
 * Runs a statue from its wiring to its fall. OnCreate hooks the updater, whose begin event runs
 * Init and whose updates step the immortality timer. Init fetches the remaining components, routes
 * blows and healing, and builds the gold spawner and the ray weapon. A blow passes through
 * TakeDamage to the health component and on to the bonus troops check, while lost health leads to
 * OnIncapacitated. The cached component pointers may be null, so their users test them first.
 */
#include "Engine/Entities/Statue.h"

#include <memory>
#include <optional>

#include "Engine/Components/DamageReceiver.h"
#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/GoldSpawnable.h"
#include "Engine/Components/Health.h"
#include "Engine/Components/Shootable.h"
#include "Engine/Components/Updater.h"
#include "Engine/Entities/OnlineDamage.h"
#include "Engine/Manager/IEntityManager.h"
#include "Engine/Manager/IGoldManager.h"
#include "Engine/Manager/ILevelManager.h"
#include "Engine/Manager/IOnlineBattle.h"
#include "Engine/Strategy/BonusTroops.h"
#include "Engine/Strategy/Caster/StraightCaster.h"
#include "Engine/Strategy/Provider/PoolableProvider.h"
#include "Engine/Strategy/Reloader/AutoReloader.h"
#include "Engine/Strategy/Weapon/GoldSpawner.h"
#include "Engine/Strategy/Weapon/RayWeapon.h"
#include "Engine/UI/FloatingGoldText.h"
#include "Varnhold/Manager/Audio/AudioManager.h"
#include "Varnhold/Manager/PlayerData/BonusManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/core/Object.h"

namespace Engine::Entities {

void Statue::OnCreate() {
  faction_ = GetObject().GetComponent<Components::FactionComponent>();
  // Init is called from nowhere else, so an object without an Updater gets no damage handler, no
  // gold spawner and no laser.
  if (auto* updater = GetObject().GetComponent<Components::Updater>()) {
    updater->OnBegin([this] { Init(); });
    updater->OnUpdate([this](float deltaSeconds) { StepImmortality(deltaSeconds); });
  }
}

void Statue::Init() {
  stage::Object& object = GetObject();
  health_ = object.GetComponent<Components::Health>();
  spawnable_ = object.GetComponent<Components::GoldSpawnable>();
  shootable_ = object.GetComponent<Components::Shootable>();
  if (auto* receiver = object.GetComponent<Components::DamageReceiver>()) {
    // Whether the battle is online is read at this moment and passed on together with the local
    // damage handler.
    OnlineDamage::Wire(*this, *receiver, Manager::IOnlineBattle::Current() != nullptr,
                       [this](float amount) { TakeDamage(amount); });
    // Healing does not look at immortal_, so a statue that drops blows can still gain health.
    receiver->SetOnGiveHealth([this](Entity& /*dealer*/, float amount) {
      if (health_ != nullptr) health_->GiveHealth(amount);
    });
  }
  if (health_ != nullptr) health_->SetOnIncapacitated([this] { OnIncapacitated(); });
  SetupWeapons();
}

void Statue::SetupWeapons() {
  using namespace Strategy;
  if (spawnable_ != nullptr) {
    auto spawner = std::make_unique<Weapon::GoldSpawner>(
        Weapon::WeaponType::Spawn, std::make_unique<Reloader::AutoReloader>(spawnable_->Speed()));
    spawner->SetOnSpawn([this] { OnSpawn(); });
    spawnable_->SetSpawner(std::move(spawner));
    spawnable_->SetSpawnPosition([] { return GetSpawnPosition(); });
  }
  if (shootable_ != nullptr) {
    auto caster = std::make_unique<Caster::StraightCaster>(std::make_shared<Provider::PoolableProvider>(kLaserRayTemplate));
    // The weapon is built with a raw pointer to the shootable and then handed to that same
    // shootable to own.
    shootable_->SetWeapon(std::make_unique<Weapon::RayWeapon>(Weapon::WeaponType::Ray, std::move(caster), shootable_));
    shootable_->SetShootPosition([] { return GetShootPosition(); });
  }
}

void Statue::OnSpawn() const {
  if (spawnable_ == nullptr || faction_ == nullptr) return;
  const std::int32_t amount = spawnable_->GetGoldsSpawn();
  // An amount of 0 or less ends here, so there is neither an empty payment nor a floating text for
  // it.
  if (amount < 1) return;
  Manager::IEntityManager* world = EntityManager();
  if (world != nullptr && world->GoldManager() != nullptr) world->GoldManager()->Spawn(faction_->Faction(), amount);
  if (addGoldText_ != nullptr) {
    UI::FloatingGoldText::Show(*addGoldText_, &GetObject(), GetSpawnPosition(), amount);
  }
}

void Statue::TakeDamage(float amount) {
  // An immortal statue drops the whole blow: no health, no sound.
  if (immortal_ || health_ == nullptr) return;
  health_->TakeDamage(amount);
  health_->SoundBreak();
  // Comes after the health change because the check asks for the statue's remaining percentage,
  // which has to include this blow.
  CheckDefeatBonus();
}

void Statue::CheckDefeatBonus() const {
  using Varnhold::Manager::BonusManager;
  using Varnhold::Manager::ServiceLocator;
  Manager::IEntityManager* world = EntityManager();
  Manager::ILevelManager* level = world != nullptr ? world->LevelManager() : nullptr;
  // Without a level or a registered BonusManager no troops are called; the blow itself has already
  // counted.
  if (level == nullptr || !ServiceLocator::HasService<BonusManager>()) return;
  // Through the level view's instant creation, which counts the unit in the population first.
  const Strategy::BonusTroops troops(ServiceLocator::Resolve<BonusManager>(), [level](EntityType type, bool) {
    level->CreateInstantNewSoldier(type, FactionType::Ally, Strategy::BonusTroops::kFailReward, std::nullopt, false);
  });
  // The percentage is the Ally statue's, whichever side's statue took the blow.
  troops.CheckDefeatBonus(level->GetStatuePercentHealth(FactionType::Ally));
}

void Statue::OnIncapacitated() {
  using Varnhold::Manager::AudioManager;
  using Varnhold::Manager::ServiceLocator;
  if (ServiceLocator::HasService<AudioManager>()) {
    ServiceLocator::Resolve<AudioManager>().PlaySound(Varnhold::Manager::Audio::StatueFall, &GetTransform());
  }
  // The weapon is stopped and the death sent before KillMe, because both steps still use this
  // statue and its components.
  if (shootable_ != nullptr && shootable_->Weapon() != nullptr) shootable_->Weapon()->EndShoot();
  OnlineDamage::SendDie(*this, Manager::IOnlineBattle::Current() != nullptr);
  KillMe();
}

void Statue::SetImmortal(std::function<void()> onEnd) {
  // A call while the statue is still immortal starts the time again from 0 and replaces the
  // earlier callback, which then does not run.
  onEndImmortal_ = std::move(onEnd);
  immortalTimeProgress_ = 0.0F;
  immortal_ = true;
}

void Statue::StepImmortality(float deltaSeconds) {
  if (!immortal_) return;
  immortalTimeProgress_ += deltaSeconds;
  // The limit itself still counts as immortal: with steps of 0.5 the tenth brings the total to
  // exactly 5.0 and changes nothing, and the eleventh, at 5.5, ends it.
  if (immortalTimeProgress_ <= kImmortalSeconds) return;
  immortal_ = false;
  // Taken first: the callback may make the statue immortal again.
  std::function<void()> onEnd = std::move(onEndImmortal_);
  // A moved-from std::function has an unspecified value, so the member is emptied by hand. Doing
  // it after the call instead would wipe a callback that onEnd had just set.
  onEndImmortal_ = nullptr;
  if (onEnd) onEnd();
}

}  // namespace Engine::Entities
