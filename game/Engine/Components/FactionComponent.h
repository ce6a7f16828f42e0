// An entity's side, how it takes blows, its receiver and health, and the area tests that target
// searches and the army's orders use.
#pragma once

#include <cstdint>
#include <string>

#include "Engine/Components/EntityComponent.h"
#include "Engine/Components/ReceiverType.h"
#include "Engine/Entities/FactionType.h"

namespace Engine::Components {

class DamageReceiver;
class Health;

class FactionComponent final : public stage::ComponentOf<FactionComponent, EntityComponent> {
 public:
  static constexpr const char* kTypeName = "FactionComponent";
  // The Ally side's area reaches this far past the battle's centre; the Enemy side's begins there.
  static constexpr float kBaseAreaReach = 4.0F;

  FactionComponent() = default;
  // A copy keeps the side and flags; the receiver and health of the copy's own object are set
  // on it anew.
  FactionComponent(const FactionComponent& other)
      : ComponentOf(other),
        faction_(other.faction_),
        receiverType_(other.receiverType_),
        inEnemyArea_(other.inEnemyArea_),
        inRearArea_(other.inRearArea_) {}

  [[nodiscard]] Entities::FactionType Faction() const { return faction_; }
  // Stores the side, then dresses an enemy unit in the enemy skin (SetSkin).
  void SetFaction(Entities::FactionType faction);
  // Counts every side change of any unit, so views sorted by side know when to sort again.
  [[nodiscard]] static std::uint64_t SideChanges() { return sideChanges_; }
  [[nodiscard]] ReceiverType Receiver() const { return receiverType_; }
  void SetReceiver(ReceiverType receiver) { receiverType_ = receiver; }
  // Components of the same object, set by the unit provider.
  [[nodiscard]] Components::DamageReceiver* DamageReceiver() const { return damageReceiver_; }
  void SetDamageReceiver(Components::DamageReceiver* receiver) { damageReceiver_ = receiver; }
  [[nodiscard]] Components::Health* Health() const { return health_; }
  void SetHealth(Components::Health* health) { health_ = health; }

  [[nodiscard]] bool InEnemyArea() const { return inEnemyArea_; }
  void SetInEnemyArea(bool inEnemyArea) { inEnemyArea_ = inEnemyArea; }
  [[nodiscard]] bool InRearArea() const { return inRearArea_; }
  void SetInRearArea(bool inRearArea) { inRearArea_ = inRearArea; }

  // The entity's own behind-the-base test.
  [[nodiscard]] bool IsBehindTheBase() const;
  // On its own side of the line kBaseAreaReach past the battle's centre; false without a world.
  [[nodiscard]] bool IsInBaseArea() const;

  // An enemy unit (neither a statue nor of unknown kind) wears "Enemy" (a minion) or "Enemy0".
  void SetSkin();
  void SetSkin(const std::string& skin);
  // The skin the skin service gives for the upgrade total; "viking" skins switch the skeleton to
  // its alternative data first.
  void SetSkinWithSkill(std::int32_t skill);
  // "statue1" to "statue5" by campaign level: two levels per skin, 5 above level 7 or below 0.
  void SetStatueSkinWithLevel(std::int32_t level);

 private:
  Entities::FactionType faction_ = Entities::FactionType::Unknown;
  static inline std::uint64_t sideChanges_ = 0;
  ReceiverType receiverType_ = ReceiverType::NotReceiver;
  Components::DamageReceiver* damageReceiver_ = nullptr;
  Components::Health* health_ = nullptr;
  bool inEnemyArea_ = false;
  bool inRearArea_ = false;
};

}  // namespace Engine::Components
