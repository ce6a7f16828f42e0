// The battle's timed booster effects, carried by the booster entity and advanced every battle
// step, so their durations follow the battle's speed and stop while it is paused.
#pragma once

#include "Engine/Components/EntityComponent.h"
#include "Engine/Strategy/Booster/TimedBoosters.h"

namespace Engine::Components {

class Boostable final : public stage::ComponentOf<Boostable, EntityComponent> {
 public:
  static constexpr const char* kTypeName = "Boostable";

  Boostable() = default;
  // A copy starts with no effects; its owner wires its callbacks anew.
  Boostable(const Boostable& other) : ComponentOf(other) {}

  [[nodiscard]] Strategy::Booster::TimedBoosters& Boosters() { return boosters_; }

 protected:
  void OnCreate() override;

 private:
  Strategy::Booster::TimedBoosters boosters_;
};

}  // namespace Engine::Components
