/*
 * Stores health as the damage taken so far, so the current value is always derived from the
 * maximum. The entity's Updater starts a life through OnBegin and drives the bar's hide timer
 * through OnUpdate. Blows and heals move the damage total and refresh the bar; a blow that reaches
 * the maximum hides the bar and fires the death callbacks, guarded by a flag that a sufficient
 * heal clears. Every blow ends with a floating number, if a pool exists, and onTakeDame.
 */
#include "Engine/Components/Health.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/Move.h"
#include "Engine/Components/Updater.h"
#include "Engine/Entities/Entity.h"
#include "Engine/Manager/IEntityManager.h"
#include "Engine/Manager/ILevelManager.h"
#include "Engine/UI/DamageTextPool.h"
#include "Varnhold/Manager/Audio/AudioManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/base/Random.h"
#include "stage/core/Object.h"
#include "stage/core/Transform.h"
#include "stage/tween/Sequence.h"
#include "stage/tween/TransformTweens.h"
#include "stage/tween/Tweens.h"

namespace Engine::Components {

namespace {

constexpr float kDamageTextRise = 0.5F;
constexpr double kDamageTextJumpPower = 1.5;
constexpr double kStatueJumpPower = 1.0;
constexpr float kDamageTextScale = 0.75F;
constexpr float kDamageTextDrift = 2.0F;
constexpr double kDamageTextSeconds = 1.0;

}  // namespace

// Without an Updater neither the reset in OnBegin nor the hide timer ever runs.
void Health::OnCreate() {
  faction_ = GetObject().GetComponent<FactionComponent>();
  move_ = GetObject().GetComponent<Move>();
  if (auto* updater = GetObject().GetComponent<Updater>()) {
    updater->OnBegin([this] { OnBegin(); }).OnUpdate([this](float deltaSeconds) { OnUpdate(deltaSeconds); });
  }
}

void Health::OnBegin() {
  factionType_ = faction_ != nullptr ? faction_->Faction() : Entities::FactionType::Unknown;
  takenDamage_ = 0.0F;
  exhausted_ = false;
  if (bar_) bar_->SetFaction(factionType_);
  HideBar();
}

// ShowBar zeroes the timer, so with the default 2 s, blows at 0 s and 1.5 s keep the bar up until
// 3.5 s.
void Health::OnUpdate(float deltaSeconds) {
  if (!isShowBar_) return;
  timeHideBarProgress_ += deltaSeconds;
  if (timeHideBarProgress_ >= timeToHideBar_) HideBar();
}

// Overkill is clamped: with a maximum of 100 and 130 damage this gives 0, while GetCurrentHealth
// gives -30.
float Health::Value() const { return std::max(0.0F, maxValue_ - takenDamage_); }

void Health::TakeDamage(float damage) {
  // Asked before the damage is added, so the killing blow still blinks.
  if (IsAlive()) {
    if (auto* world = EntityManager(); world != nullptr && world->LevelManager() != nullptr) {
      world->LevelManager()->BlinkBlood();
    }
  }
  takenDamage_ += damage;
  if (takenDamage_ >= maxValue_) {
    if (!exhausted_) {
      // Set before the callbacks run, so one that deals damage again cannot start a second death.
      exhausted_ = true;
      if (incapacitatedCallback_) incapacitatedCallback_();
      if (onIncapacitated) onIncapacitated();
    }
    HideBar();
  } else {
    // A negative blow could push the total below zero and lift health above its maximum.
    takenDamage_ = std::max(takenDamage_, 0.0F);
    UpdateBar();
    ShowBar();
  }
  ShowTakenDame(damage);
  if (onTakeDame) onTakeDame();
}

bool Health::GiveHealth(float health) {
  if (std::abs(takenDamage_) <= std::numeric_limits<float>::epsilon()) return false;
  takenDamage_ = std::max(0.0F, takenDamage_ - health);
  // With a maximum of 100 and 120 damage, healing 10 leaves the entity exhausted; healing 30
  // leaves 90 and re-arms the death callbacks.
  if (takenDamage_ < maxValue_) exhausted_ = false;
  UpdateBar();
  ShowBar();
  return true;
}

void Health::SoundBreak() {
  // Whole-number steps: a maximum of 250 gives a step of 25, so 60 damage is level 2. A maximum
  // below 10 gives step 0, which is kept out of the division.
  const int step = static_cast<int>(maxValue_ / 10.0F);
  const int level = step == 0 ? 0 : static_cast<int>(takenDamage_) / step;
  // A blow that crosses several tenths plays one sound, because the label jumps straight to the
  // newest level.
  if (soundLabel_ >= level) return;
  using Varnhold::Manager::AudioManager;
  using Varnhold::Manager::ServiceLocator;
  if (ServiceLocator::HasService<AudioManager>()) {
    ServiceLocator::Resolve<AudioManager>().PlaySound(Varnhold::Manager::Audio::Broken, &GetTransform());
  }
  soundLabel_ = level;
}

void Health::UpdateBar() {
  if (bar_ && maxValue_ > 0.0F) bar_->SetProgress(std::min(1.0F, Value() / maxValue_));
}

void Health::ShowBar() {
  isShowBar_ = true;
  timeHideBarProgress_ = 0.0F;
  if (bar_) bar_->GetObject().SetActive(true);
}

void Health::HideBar() {
  isShowBar_ = false;
  if (bar_) bar_->GetObject().SetActive(false);
}

void Health::ShowTakenDame(float amount) {
  UI::DamageTextPool* pool = UI::DamageTextPool::Instance();
  if (pool == nullptr) return;
  stage::TextMesh* text = pool->Instantiate(GetTransform().Position());
  if (text == nullptr) return;
  const Entities::Entity* entity = Entity();
  const bool statue = entity != nullptr && entity->Type() == Entities::EntityType::Statue;
  // Without a mover the side decides: allies count as facing forward.
  const bool facingForward = move_ != nullptr ? move_->IsFaceToForward() : factionType_ == Entities::FactionType::Ally;
  const float rise = statue ? static_cast<float>(stage::Random::Shared().Range(3, 5)) : kDamageTextRise;
  const double power = statue ? kStatueJumpPower : kDamageTextJumpPower;
  stage::Transform& transform = text->GetTransform();
  stage::Vector3 raised = transform.LocalPosition();
  raised.y += rise;
  transform.SetLocalPosition(raised);
  transform.SetLocalScale({kDamageTextScale, kDamageTextScale, kDamageTextScale});
  text->SetText(std::to_string(static_cast<int>(amount)));
  text->SetAlpha(1.0F);
  // Read after the lift, so the jump ends at the raised height and differs only in x, behind the
  // facing direction.
  stage::Vector3 end = transform.Position();
  end.x += facingForward ? -kDamageTextDrift : kDamageTextDrift;
  const stage::Liveness life = text->GetObject().Life();
  // Alpha holds for the first half second and fades over the second, ending together with the
  // jump. The pool is held by handle because it may be gone by then.
  stage::Sequence::Create()
      .Append(stage::TweenJump(transform, end, power, 1, kDamageTextSeconds).SetEase(stage::Ease::OutSine))
      .Join(stage::TweenFloat([text] { return text->Alpha(); }, [text](float alpha) { text->SetAlpha(alpha); }, 0.0F,
                              kDamageTextSeconds / 2.0)
                .SetDelay(kDamageTextSeconds / 2.0))
      .OnComplete([pool = stage::Handle<UI::DamageTextPool>(pool), text] {
        if (pool) pool->ReturnObject(*text);
      })
      .SetLink(life);
}

}  // namespace Engine::Components
