// A side's statue at its base: it earns its side's gold on a timer, carries the laser that the
// laser booster switches on, can be made immortal for a while, and falls when its health is gone.
#pragma once

#include <functional>

#include "Engine/Entities/Entity.h"
#include "Engine/Entities/IImmortal.h"
#include "stage/core/Handle.h"
#include "stage/core/Vector.h"
#include "stage/render/ParticleSystem.h"

namespace stage {
class TextMesh;
}
namespace Engine::Components {
class FactionComponent;
class GoldSpawnable;
class Health;
class Shootable;
}  // namespace Engine::Components

namespace Engine::Entities {

class Statue final : public EntityOf<Statue>, public IImmortal {
 public:
  static constexpr const char* kTypeName = "Statue";
  static constexpr float kImmortalSeconds = 5.0F;
  static constexpr const char* kLaserRayTemplate = "Prefabs/Entities/LaserRay";

  Statue() = default;
  // A copy is mortal; its own components are wired when it joins a world.
  Statue(const Statue& other)
      : EntityOf(other), IImmortal(other), sunBeam(other.sunBeam), addGoldText_(other.addGoldText_) {}

  // The light that falls on the player's statue as a battle begins; set on the template.
  stage::Handle<stage::ParticleSystem> sunBeam;
  void ShowSunBeam() const {
    if (sunBeam) sunBeam->Play();
  }

  // The floating "+{0}" of its income, set on the template; it outlives every statue.
  void SetAddGoldText(const stage::TextMesh* text) { addGoldText_ = text; }

  // Blows are dropped for kImmortalSeconds of battle time; then `onEnd` runs, once.
  void SetImmortal(std::function<void()> onEnd) override;
  [[nodiscard]] bool IsImmortal() const { return immortal_; }

  // Relative to the statue: where gold shows and where the laser starts.
  [[nodiscard]] static stage::Vector3 GetSpawnPosition() { return {0.0F, 4.0F, 0.0F}; }
  [[nodiscard]] static stage::Vector3 GetShootPosition() { return {-0.2F, 3.7F, -10.0F}; }

 protected:
  void OnCreate() override;

 private:
  void Init();
  void SetupWeapons();
  void OnSpawn() const;
  // A blow that reaches the statue itself.
  void TakeDamage(float amount);
  // The troops bought after a defeat that the player's statue calls in as it weakens.
  void CheckDefeatBonus() const;
  void OnIncapacitated();
  void StepImmortality(float deltaSeconds);

  const stage::TextMesh* addGoldText_ = nullptr;
  Components::FactionComponent* faction_ = nullptr;
  Components::Health* health_ = nullptr;
  Components::GoldSpawnable* spawnable_ = nullptr;
  Components::Shootable* shootable_ = nullptr;
  bool immortal_ = false;
  float immortalTimeProgress_ = 0.0F;
  std::function<void()> onEndImmortal_;
};

}  // namespace Engine::Entities
