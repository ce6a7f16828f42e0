// The gold digger. Its work is done by its Mining; the miner wires its health, gets angry when it
// is hit with no mine to go to, leaves its mine when it dies, and shows the gold it paid in.
#pragma once

#include <cstdint>

#include "Engine/Components/ActionAnimation.h"
#include "Engine/Entities/Entity.h"
#include "stage/core/Vector.h"

namespace stage {
class TextMesh;
}
namespace Engine::Behavior {
class CommonBehavior;
}
namespace Engine::Components {
class Health;
class Mining;
}  // namespace Engine::Components

namespace Engine::Entities {

class Miner final : public EntityOf<Miner> {
 public:
  static constexpr const char* kTypeName = "Miner";

  Miner() = default;
  // A copy shows the same text template; its own parts are wired when it joins a world.
  Miner(const Miner& other) : EntityOf(other), addGoldText_(other.addGoldText_) {}

  // The floating "+{0}" template, set on the unit template; it outlives every miner.
  void SetAddGoldText(const stage::TextMesh* text) { addGoldText_ = text; }
  // The floating text over the miner, for a positive amount.
  void ShowGoldSpawn(std::int32_t golds) const;

  // Leaves its mine first, so that a mine never lists a dead miner.
  bool KillMe() override;
  // Developer command, with no caller in the game: loops one of its animations (Working, Thrown,
  // Die1, Go out, Go back).
  void ShowAnimation(Components::ActionAnimation action);
  void MoveToDefensePosition(stage::Vector3 position) override { defensePosition_ = position; }
  [[nodiscard]] stage::Vector3 DefensePosition() const { return defensePosition_; }

 protected:
  void OnCreate() override;

 private:
  void Init();
  void TakeDamage(float amount);

  const stage::TextMesh* addGoldText_ = nullptr;
  stage::Vector3 defensePosition_{};
  // Parts of the same object: they live as long as the miner.
  Components::Health* health_ = nullptr;
  Components::Mining* mining_ = nullptr;
  Behavior::CommonBehavior* commonBehavior_ = nullptr;
};

}  // namespace Engine::Entities
