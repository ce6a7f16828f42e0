// An entity's health: damage taken against its maximum, the bar shown for a while after each
// change, the break sound per tenth lost, and the callbacks of its exhaustion.
#pragma once

#include <functional>

#include "Engine/Components/EntityComponent.h"
#include "Engine/Entities/FactionType.h"
#include "Engine/UI/HealthBar.h"
#include "stage/core/Handle.h"

namespace Engine::Components {

class FactionComponent;
class Move;

class Health final : public stage::ComponentOf<Health, EntityComponent> {
 public:
  static constexpr const char* kTypeName = "Health";
  static constexpr float kTimeToHideBarSeconds = 2.0F;

  // A blow: exhaustion at takenDamage >= maxValue runs the incapacitated callback and then
  // onIncapacitated, once; further blows on an exhausted entity only add damage.
  void TakeDamage(float damage);
  // False when there is nothing to heal.
  bool GiveHealth(float health);
  // Plays the break sound once for each tenth of the maximum lost; healing never lowers it.
  void SoundBreak();

  [[nodiscard]] float Value() const;
  [[nodiscard]] float GetCurrentHealth() const { return maxValue_ - takenDamage_; }
  [[nodiscard]] float GetMaxHealth() const { return maxValue_; }
  [[nodiscard]] float MaxHealth() const { return maxValue_; }
  void SetMaxHealth(float maxHealth) { maxValue_ = maxHealth; }
  [[nodiscard]] bool HealthIsFull() const { return takenDamage_ <= 0.0F; }
  void SetOnIncapacitated(std::function<void()> callback) { incapacitatedCallback_ = std::move(callback); }
  [[nodiscard]] bool IsShowBar() const { return isShowBar_; }
  [[nodiscard]] float TimeToHideBar() const { return timeToHideBar_; }
  // Set by the template.
  void SetBar(UI::HealthBar* bar) { bar_ = bar; }

  // Run after every blow.
  std::function<void()> onTakeDame;
  // Run when health runs out, after the incapacitated callback.
  std::function<void()> onIncapacitated;

 protected:
  void OnCreate() override;

 private:
  void OnBegin();
  void OnUpdate(float deltaSeconds);
  void UpdateBar();
  void ShowBar();
  void HideBar();
  // The floating number of a blow, when the scene has a pool of them.
  void ShowTakenDame(float amount);

  stage::Handle<UI::HealthBar> bar_;
  float maxValue_ = 0.0F;
  float takenDamage_ = 0.0F;
  std::function<void()> incapacitatedCallback_;
  bool isShowBar_ = false;
  float timeToHideBar_ = kTimeToHideBarSeconds;
  float timeHideBarProgress_ = 0.0F;
  Entities::FactionType factionType_ = Entities::FactionType::Unknown;
  int soundLabel_ = 0;
  // Health ran out and has not been healed since; keeps the death callbacks to one per death.
  bool exhausted_ = false;
  // On the same object, so it lives as long as this component.
  FactionComponent* faction_ = nullptr;
  // Missing on statues and towers.
  Move* move_ = nullptr;
};

}  // namespace Engine::Components
