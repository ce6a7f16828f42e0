// Casts a ray weapon's beam for as long as its owner shoots.
#pragma once

namespace Engine::Components {
class Shootable;
}

namespace Engine::Strategy::Caster {

class ICaster {
 public:
  virtual ~ICaster() = default;

  virtual void Begin(Components::Shootable& shootable) = 0;
  virtual void End() = 0;
  virtual void Update(Components::Shootable& shootable) = 0;
};

}  // namespace Engine::Strategy::Caster
