// Units that can hurt and be hurt, in the tiny battle of WorldTest: a side, a health whose blows
// come through the receiver, an optional fixed defence, and a dealer of the kind a test asks for.
#pragma once

#include <string>
#include <vector>

#include "Engine/Components/DamageReceiver.h"
#include "Engine/Components/HasBody.h"
#include "Engine/Components/Health.h"
#include "Engine/Components/IDefense.h"
#include "Engine/Components/Move.h"
#include "Engine/Components/PointComponent.h"
#include "Engine/Components/ReceiverType.h"
#include "Varnhold/Manager/Audio/AudioManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "game/Engine/WorldFixture.h"
#include "stage/core/Transform.h"

namespace Engine::testing {

class FixedDefense final : public stage::ComponentOf<FixedDefense>, public Components::IDefense {
 public:
  explicit FixedDefense(float defense) : defense_(defense) {}
  [[nodiscard]] float GetDefense() const override { return defense_; }

 private:
  float defense_;
};

// The game's audio service as far as battles use it: it writes down every sound played.
class RecordingAudio final : public Varnhold::Manager::AudioManager {
 public:
  RecordingAudio() {
    Varnhold::Manager::ServiceLocator::Register<Varnhold::Manager::AudioManager>(*this, life_.Watch());
  }
  RecordingAudio(const RecordingAudio&) = delete;
  RecordingAudio& operator=(const RecordingAudio&) = delete;

  [[nodiscard]] stage::Task<bool> Initialize() override { return stage::Task<bool>::FromResult(true); }
  [[nodiscard]] stage::Event<bool>& EventMusicChanged() override { return changed_; }
  [[nodiscard]] stage::Event<bool>& EventSFXChanged() override { return changed_; }
  [[nodiscard]] bool MusicEnabled() const override { return true; }
  void SetMusicEnabled(bool /*value*/) override {}
  [[nodiscard]] bool SoundEnabled() const override { return true; }
  void SetSoundEnabled(bool /*value*/) override {}
  void PlayMusic(Varnhold::Manager::Audio /*audio*/) override {}
  void StopMusic(std::function<void()> /*callback*/) override {}
  void ChangeMusic(Varnhold::Manager::Audio /*audio*/) override {}
  void PauseMusic() override {}
  void ResumeMusic() override {}
  void PlaySound(Varnhold::Manager::Audio audio, const stage::Transform* /*trans*/) override {
    played.push_back(audio);
  }
  void PlaySound(Varnhold::Manager::Audio audio, Entities::EntityType /*type*/,
                 const stage::Transform* /*trans*/) override {
    played.push_back(audio);
  }
  [[nodiscard]] int PlayLoopSound(Varnhold::Manager::Audio /*audio*/, const stage::Transform* /*trans*/) override {
    return -1;
  }
  void StopLoopSound(int /*id*/) override {}

  std::vector<Varnhold::Manager::Audio> played;

 private:
  stage::Event<bool> changed_;
  stage::LifeAnchor life_;
};

struct Unit {
  Entities::Entity* entity = nullptr;
  Components::FactionComponent* faction = nullptr;
  Components::Health* health = nullptr;
  Components::DamageReceiver* receiver = nullptr;
};

struct UnitDef {
  std::string name = "Unit";
  Entities::FactionType side = Entities::FactionType::Enemy;
  Entities::EntityType type = Entities::EntityType::Sword;
  Components::ReceiverType receiver = Components::ReceiverType::Soldier;
  float maxHealth = 100.0F;
  stage::Vector3 position{};
  // Unset: no defence at all (statues, towers).
  std::optional<float> defense = std::nullopt;
  // A body and a mover, made before the health so that the health finds them.
  bool withMove = false;
};

class UnitTest : public WorldTest {
 protected:
  template <typename T = Sword>
  Unit MakeUnit(const UnitDef& def, bool registered = true) {
    T& entity = Make<T>(def.name, def.side, def.type);
    stage::Object& object = entity.GetObject();
    object.GetTransform().SetLocalPosition(def.position);
    if (def.defense) object.AddComponent<FixedDefense>(*def.defense);
    if (def.withMove) {
      object.AddComponent<Components::HasBody>().SetBody(&object.AddChild("Body"));
      object.AddComponent<Components::Move>();
    }
    // Every unit has a side, Unknown included.
    if (object.GetComponent<Components::FactionComponent>() == nullptr)
      object.AddComponent<Components::FactionComponent>();
    Unit unit{&entity, object.GetComponent<Components::FactionComponent>(), &object.AddComponent<Components::Health>(),
              &object.AddComponent<Components::DamageReceiver>()};
    object.AddComponent<Components::PointComponent>();
    unit.health->SetMaxHealth(def.maxHealth);
    unit.faction->SetReceiver(def.receiver);
    unit.faction->SetHealth(unit.health);
    unit.faction->SetDamageReceiver(unit.receiver);
    // What the entity classes install: a blow that got through goes to the health.
    Components::Health* health = unit.health;
    unit.receiver->SetOnTakeDamage(
        [health](Entities::Entity& /*dealer*/, float amount) { health->TakeDamage(amount); });
    unit.receiver->SetOnGiveHealth(
        [health](Entities::Entity& /*dealer*/, float amount) { health->GiveHealth(amount); });
    unit.health->SetOnIncapacitated([&entity] { entity.KillMe(); });
    if (registered) world_->AddEntity(entity);
    return unit;
  }

  template <typename Dealer>
  Dealer& AddDealer(Unit& unit, float range = 1.0F) {
    Dealer& dealer = unit.entity->GetObject().AddComponent<Dealer>();
    dealer.SetRange(range);
    return dealer;
  }
};

}  // namespace Engine::testing
