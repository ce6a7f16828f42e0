/*
 * Connects a miner's damage, healing and death to its health and its mining. Creation only books
 * Init with the updater; Init then finds the parts and sets the callbacks. Damage enters through
 * TakeDamage, and running out of health leads to KillMe, which frees the mine before the entity
 * dies.
 */
#include "Engine/Entities/Miner.h"

#include "Engine/Behavior/CommonBehavior.h"
#include "Engine/Components/DamageReceiver.h"
#include "Engine/Components/Health.h"
#include "Engine/Components/Mining.h"
#include "Engine/Components/SkeletonAnimation.h"
#include "Engine/Components/Updater.h"
#include "Engine/Entities/OnlineDamage.h"
#include "Engine/Manager/IOnlineBattle.h"
#include "Engine/UI/FloatingGoldText.h"
#include "stage/core/Object.h"
#include "stage/core/Transform.h"

namespace Engine::Entities {

void Miner::OnCreate() {
  if (auto* updater = GetObject().GetComponent<Components::Updater>()) updater->OnBegin([this] { Init(); });
}

void Miner::Init() {
  stage::Object& object = GetObject();
  health_ = object.GetComponent<Components::Health>();
  mining_ = object.GetComponent<Components::Mining>();
  commonBehavior_ = object.GetComponent<Behavior::CommonBehavior>();
  // Read once and captured by value, so the death handler keeps the mode the miner began with.
  const bool online = Manager::IOnlineBattle::Current() != nullptr;
  if (auto* receiver = object.GetComponent<Components::DamageReceiver>()) {
    OnlineDamage::Wire(*this, *receiver, online, [this](float amount) { TakeDamage(amount); });
    receiver->SetOnGiveHealth([this](Entity& /*dealer*/, float amount) {
      if (health_ != nullptr) health_->GiveHealth(amount);
    });
  }
  if (health_ != nullptr) {
    health_->SetOnIncapacitated([this, online] {
      // The death is sent before KillMe, while the miner has not yet been taken down.
      OnlineDamage::SendDie(*this, online);
      KillMe();
    });
  }
}

void Miner::TakeDamage(float amount) {
  if (health_ != nullptr) health_->TakeDamage(amount);
  // Health is reduced first, whatever follows. Rage is then only for a miner that is not
  // retreating, by its own state or by its behavior, and has no mine.
  if (mining_ == nullptr || mining_->State() == Components::MiningState::Retreat) return;
  if (commonBehavior_ != nullptr && commonBehavior_->GetIsRetreat()) return;
  if (mining_->MyMine() != nullptr) return;
  mining_->SetRage(true);
  mining_->ReleaseMyMine();
}

bool Miner::KillMe() {
  if (mining_ != nullptr) mining_->ReleaseMyMine();
  return Entity::KillMe();
}

void Miner::ShowAnimation(Components::ActionAnimation action) {
  if (auto* animation = GetObject().GetComponent<Components::SkeletonAnimation>()) animation->SetAnimation(action, true);
}

void Miner::ShowGoldSpawn(std::int32_t golds) const {
  if (golds <= 0 || addGoldText_ == nullptr) return;
  stage::Vector3 raised = GetTransform().LocalPosition();
  raised.y += 1.0F;
  // The raised point is in the parent's local space, so the parent is passed with it, or null for
  // a miner without one.
  UI::FloatingGoldText::Show(*addGoldText_, GetTransform().Parent() != nullptr ? &GetTransform().Parent()->GetObject() : nullptr,
                             raised, golds);
}

}  // namespace Engine::Entities
