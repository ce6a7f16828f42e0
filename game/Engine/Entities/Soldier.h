// The base of every fighter. So far it carries what the battle's ambience listens to: the moment
// its weapon begins a shot, relayed from the weapon it holds when it joins a world.
#pragma once

#include "Engine/Entities/Entity.h"
#include "stage/base/Event.h"

namespace Engine::Entities {

class Soldier : public EntityOf<Soldier> {
 public:
  static constexpr const char* kTypeName = "Soldier";

  Soldier() = default;
  // A copy is heard by nobody: listeners subscribe to each soldier they follow.
  Soldier(const Soldier& other) : EntityOf(other) {}

  stage::Event<> EventShootBegan;

 protected:
  void OnCreate() override;

 private:
  void Init();

  stage::ScopedConnection weaponShootBegan_;
};

}  // namespace Engine::Entities
